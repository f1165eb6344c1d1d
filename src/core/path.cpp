/*
 * Builds host paths from directories and game-text names, and wraps a few file operations.
 * Directories are already in the host's encoding, so only the name is converted. The queries pass
 * an error code, so a failed lookup gives false instead of throwing.
 */
#include "core/path.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "core/encoding.h"
#include "core/text.h"

namespace {

std::string join_path(std::string_view directory, std::string_view name) {
    std::string path(directory);
    // An empty directory gets no separator, which would turn a relative name into an absolute one.
    if (!path.empty() && !path.ends_with(path_separator)) path += path_separator;
    return path + cp932_to_utf8(name);
}

bool stays_in_directory(std::string_view name) {
    if (name.empty() || name.starts_with(path_separator) || contains_char(name, '\0')) return false;
    // The conversion decides what the host sees: a stray lead byte must not hide a separator.
    const std::filesystem::path path = cp932_to_utf8(name);
    // Whole components are compared: "a/../b" is refused, while "a..b" is allowed.
    return std::find(path.begin(), path.end(), "..") == path.end();
}

} // namespace

std::string build_file_path(std::string_view directory, std::string_view name) {
    const bool stands_alone = name.starts_with('~') || name.starts_with(path_separator);
    return join_path(stands_alone ? "" : directory, name);
}

std::string build_confined_path(std::string_view directory, std::string_view name) {
    return stays_in_directory(name) ? join_path(directory, name) : "";
}

std::string path_as_text(std::string_view path) {
    return utf8_to_cp932(path);
}

bool file_exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool directory_exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

bool is_same_file(const std::string& a, const std::string& b) {
    std::error_code error;
    return std::filesystem::equivalent(a, b, error);
}

void delete_file_by_name(const std::string& path) {
    // On POSIX, `std::remove` would also delete an empty directory.
    if (!directory_exists(path)) std::remove(path.c_str());
}

bool rename_file_by_name(const std::string& from, const std::string& to) {
    // On POSIX, an existing file at `to` is replaced.
    return std::rename(from.c_str(), to.c_str()) == 0;
}
