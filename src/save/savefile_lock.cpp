#include "save/savefile_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>

#include "core/file_descriptor.h"

namespace {

/// The claim is a lock on a file beside the savefile, which a save never replaces.
std::string claim_path_of(const std::string& path) {
    return path + ".lock";
}

std::string claimed_path;
FileDescriptor claim;

} // namespace

bool claim_savefile(const std::string& path) {
    if (claim && path == claimed_path) return true;
    FileDescriptor file(::open(claim_path_of(path).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
    if (!file) return true;
    if (::flock(file.number(), LOCK_EX | LOCK_NB) != 0) return errno != EWOULDBLOCK;
    claim = std::move(file);
    claimed_path = path;
    return true;
}
