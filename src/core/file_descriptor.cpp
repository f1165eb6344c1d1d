/*
 * Gives owned POSIX descriptors, exact-size block transfers and private memory mappings. Both
 * block functions run through transfer_in_pieces, which repeats the system call until every byte
 * is moved or the call fails. Failure to open shows as a descriptor that tests false, and
 * transfers and mappings on it fail in turn.
 */
#include "core/file_descriptor.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t max_piece_size = 16384;

template <typename Byte, typename Transfer>
bool transfer_in_pieces(const FileDescriptor& file, Byte* bytes, std::size_t size, Transfer transfer) {
    if (!file) return false;
    while (size > 0) {
        // The call may move less than asked, so the loop goes on from what was done. 40000 bytes
        // take at least three calls: 16384, 16384 and 7232.
        const ssize_t done = transfer(file.number(), bytes, std::min(size, max_piece_size));
        if (done < 0 && errno == EINTR) continue;
        // Zero from a read means the end of the file: a file that is too short is a failure,
        // though the buffer is then partly filled.
        if (done <= 0) return false;
        bytes += done;
        size -= done;
    }
    return true;
}

} // namespace

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    // Taking the number before closing keeps a self-move harmless: close() then finds -1, and the
    // number is put back.
    const int number = std::exchange(other.number_, -1);
    close();
    number_ = number;
    return *this;
}

bool FileDescriptor::seek(std::int64_t offset) const {
    return lseek(number_, offset, SEEK_SET) >= 0;
}

bool FileDescriptor::close() {
    // The number is forgotten even if closing fails, so a second call cannot close a descriptor
    // that has since reused it.
    return number_ >= 0 && ::close(std::exchange(number_, -1)) == 0;
}

FileDescriptor open_file_descriptor(const std::string& path, FileAccess access) {
    const int flags = access == FileAccess::read ? O_RDONLY : access == FileAccess::write ? O_WRONLY : O_RDWR;
    return FileDescriptor(open(path.c_str(), flags | O_CLOEXEC));
}

FileDescriptor create_file_exclusive(const std::string& path, int permissions) {
    return FileDescriptor(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions));
}

bool read_block(const FileDescriptor& file, void* buffer, std::size_t size) {
    return transfer_in_pieces(file, static_cast<char*>(buffer), size, read);
}

bool write_block(const FileDescriptor& file, const void* data, std::size_t size) {
    return transfer_in_pieces(file, static_cast<const char*>(data), size, write);
}

MappedBytes::~MappedBytes() {
    if (start_ != nullptr) munmap(start_, size_);
}

std::optional<MappedBytes> map_file_start(const FileDescriptor& file, std::size_t size) {
    struct stat status {};
    // mmap refuses an empty range, and touching a page wholly past the end of the file would raise
    // SIGBUS, so the size is checked first.
    if (!file || size == 0 || fstat(file.number(), &status) != 0 || static_cast<std::uint64_t>(status.st_size) < size) {
        return std::nullopt;
    }
    void* start = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE, file.number(), 0);
    if (start == MAP_FAILED) return std::nullopt;
    return MappedBytes(static_cast<char*>(start), size);
}
