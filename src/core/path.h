#pragma once

#include <string>
#include <string_view>

// A path is in the host's encoding. A name is game text, and becomes part of a path only through these functions.

inline constexpr char path_separator = '/';

/// The path of a file that the program itself names. A name that begins with "~" or the separator stands alone.
std::string build_file_path(std::string_view directory, std::string_view name);

/// The path for a name that was typed or read from a file. A name that would leave the directory gives the empty
/// path, which cannot be opened or created.
std::string build_confined_path(std::string_view directory, std::string_view name);

/// A path as game text, to be shown.
std::string path_as_text(std::string_view path);

/// Whether a plain file is there.
bool file_exists(const std::string& path);
bool directory_exists(const std::string& path);
/// Whether both paths lead to one existing file.
bool is_same_file(const std::string& a, const std::string& b);

/// A file that is not there is no error.
void delete_file_by_name(const std::string& path);
/// True on success.
[[nodiscard]] bool rename_file_by_name(const std::string& from, const std::string& to);
