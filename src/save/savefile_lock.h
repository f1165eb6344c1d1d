#pragma once

#include <string>

/// Claims the savefile at `path` for this copy of the game, giving up the one it held before. False while another
/// copy that is running holds it: two copies playing one character would each save over the other's play. The claim
/// ends with the process, however it ends. Where no claim can be made at all, as in a folder that cannot be written,
/// the savefile counts as free: its save will fail and say so.
bool claim_savefile(const std::string& path);
