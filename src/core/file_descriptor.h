#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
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

/// The first bytes of a file, mapped into memory as this process's own copy: a write to them never reaches the file.
/// A large file is read so without a buffer of its size being filled and copied into piece by piece.
class MappedBytes {
public:
    MappedBytes(char* start, std::size_t size) : start_(start), size_(size) {}
    MappedBytes(MappedBytes&& other) noexcept
        : start_(std::exchange(other.start_, nullptr)), size_(std::exchange(other.size_, 0)) {}
    MappedBytes& operator=(MappedBytes&&) = delete;
    ~MappedBytes();

    std::span<char> bytes() const { return {start_, size_}; }

private:
    char* start_ = nullptr;
    std::size_t size_ = 0;
};

/// The first `size` bytes of the file; nothing when the file is shorter or cannot be mapped.
std::optional<MappedBytes> map_file_start(const FileDescriptor& file, std::size_t size);
