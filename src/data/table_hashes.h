#pragma once

#include <string>

/// The checksums of the nine edit files that a character dump vouches for, as 18 hexadecimal digits.
std::string format_table_hashes();
