#pragma once

#include <cstdint>
#include <span>
#include <string>

/// The whole savefile: clear header, body, sums, trailing monster block and extension block.
std::string write_savefile_body();

/// Reads a savefile's bytes into the game; 0 or the code of the block that failed (Failure notes are shown).
int read_savefile_body(std::span<const std::uint8_t> bytes);
