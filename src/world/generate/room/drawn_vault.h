#pragma once

/// Lays one of the hand-drawn vaults of `v_info`; false when it finds none or no space.
bool build_vault_from_table();
