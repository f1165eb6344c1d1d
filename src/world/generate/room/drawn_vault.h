#pragma once

#include "model/pos.h"

struct Vault;

/// Up to three quarter turns, and then a mirroring from left to right.
struct VaultTransform {
    int quarter_turns = 0;
    bool mirrored = false;
};

Pos transform_vault_coords(VaultTransform transform, Pos pos);

/// Lays the plan of a vault around `centre`: first its terrain, then what lives and lies there.
void lay_vault_map(Pos centre, const Vault& vault, VaultTransform transform);

/// Lays one of the hand-drawn vaults of `v_info`; false when it finds none or no space.
bool build_vault_from_table();
