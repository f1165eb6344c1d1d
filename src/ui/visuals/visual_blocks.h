#pragma once

#include <string>
#include <string_view>

// The looks that the editors write into a preference file, each as a marked block that the file's R, K, F and V
// lines read back. Each is false when the file could not be written.

bool write_species_looks(const std::string& path);
bool write_kind_looks(const std::string& path);
bool write_feature_looks(const std::string& path);
bool write_colour_table(const std::string& path);

/// The name of a kind as the blocks and the editor give it: a flavoured kind by an object's description.
std::string kind_look_name(int kind);

/// The name of one of the sixteen colours; `beyond` for the others.
const char* colour_name(int index, const char* beyond);
