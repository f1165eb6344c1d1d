#pragma once

#include "model/pos.h"

/// Builds one of the eight kinds of generated vault; false when there is no space.
bool build_random_vault();

enum class VaultKind { bubbles, rooms, cave, maze, checkerboard, castle, target, elemental };

void build_vault_of_kind(VaultKind kind, Pos centre, int height, int width);
