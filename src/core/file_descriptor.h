#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

/// An unbuffered binary file that closes itself. It tests false when nothing is open.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int number) : number_(number) {}
    FileDescriptor(FileDescriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    ~FileDescriptor() { close(); }

    explicit operator bool() const { return number_ >= 0; }
    int number() const { return number_; }

    /// Moves to an offset from the start of the file. True on success.
    bool seek(std::int64_t offset) const;
    /// True when a file was open and closed without an error.
    bool close();

private:
    int number_ = -1;
};

enum class FileAccess { read, write, read_write };

/// Opens a file that exists.
FileDescriptor open_file_descriptor(const std::string& path, FileAccess access);
/// Creates a file for writing; fails when it exists.
FileDescriptor create_file_exclusive(const std::string& path, int permissions = 0644);

/// True when all `size` bytes were transferred.
[[nodiscard]] bool read_block(const FileDescriptor& file, void* buffer, std::size_t size);
[[nodiscard]] bool write_block(const FileDescriptor& file, const void* data, std::size_t size);
