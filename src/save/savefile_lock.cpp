#include "save/savefile_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>

#include "core/file_descriptor.h"

namespace {

std::string claimed_path;
FileDescriptor claim;

/// The claim is a lock on a hidden file beside the savefile, which a save never replaces and a list of savefiles
/// does not show.
FileDescriptor open_claim_file(const std::string& path) {
    const std::filesystem::path savefile(path);
    const std::filesystem::path claim_file = savefile.parent_path() / ("." + savefile.filename().string() + ".lock");
    return FileDescriptor(::open(claim_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
}

bool held_here(const std::string& path) {
    return claim && path == claimed_path;
}

/// False only when another open file, of this process or another, holds the lock.
bool try_to_lock(const FileDescriptor& file) {
    return ::flock(file.number(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

} // namespace

bool claim_savefile(const std::string& path) {
    if (held_here(path)) return true;
    FileDescriptor file = open_claim_file(path);
    if (!file) return true;
    if (!try_to_lock(file)) return false;
    claim = std::move(file);
    claimed_path = path;
    return true;
}
