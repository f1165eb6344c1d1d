/*
 * Gives a test a uniquely named folder on disk, with helpers to write and read files in it by
 * name, and ties its life to the object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/file.h"
#include "core/path.h"

/// An empty folder that is removed, with its contents, at the end of the scope.
class TemporaryFolder {
public:
    TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "quellmire-XXXXXX") {
        // mkdtemp() replaces the six X in the string's own buffer, so path_ holds the real name
        // afterwards.
        if (mkdtemp(path_.data()) == nullptr) std::abort();
    }
    ~TemporaryFolder() { std::filesystem::remove_all(path_); }
    // Two owners of one path would each remove the folder.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string path_of(std::string_view name) const { return build_file_path(path_, name); }

    /// Gives the file's path.
    std::string write(std::string_view name, std::string_view contents) const {
        open_file_by_name(path_of(name), "w").write(contents);
        return path_of(name);
    }
    std::string read(std::string_view name) const { return open_file_by_name(path_of(name), "r").read_rest(); }

private:
    std::string path_;
};
