#pragma once

#include <cstdint>
#include <string>
#include <string_view>

void note_table_hash(std::string_view table, std::uint8_t hash);

/// The checksums of the nine edit files that a character dump vouches for, as 18 hexadecimal digits.
std::string format_table_hashes();
