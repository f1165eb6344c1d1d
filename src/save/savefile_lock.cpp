#include "save/savefile_lock.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/file_descriptor.h"

namespace {

std::string claimed_path;
FileDescriptor claim;
/// The process that made the claim: a copy forked from it shares the lock, and must not undo it.
pid_t claimant = 0;

/// The claim is a lock on a hidden file beside the savefile, which a save never replaces and a list of savefiles
/// does not show.
std::filesystem::path claim_file_of(const std::string& path) {
    const std::filesystem::path savefile(path);
    return savefile.parent_path() / ("." + savefile.filename().string() + ".lock");
}

FileDescriptor open_claim_file(const std::filesystem::path& claim_file) {
    return FileDescriptor(::open(claim_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
}

bool held_here(const std::string& path) {
    return claim && path == claimed_path;
}

/// False only when another open file, of this process or another, holds the lock.
bool try_to_lock(const FileDescriptor& file) {
    return ::flock(file.number(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

/// Whether the locked file is still the one the folder holds: a copy letting go of a name it never saved removes
/// the file, and a lock taken on it in that moment claims nothing.
bool still_in_folder(const FileDescriptor& file, const std::filesystem::path& claim_file) {
    struct stat opened {};
    struct stat named {};
    if (::fstat(file.number(), &opened) != 0) return true;
    if (::stat(claim_file.c_str(), &named) != 0) return false;
    return opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

/// Lets go of the claim held. A claim on a name that has no savefile, as when a character is quit or renamed before
/// its first save, takes its file away with it; the lock is still held while the file goes.
void give_up_claim() {
    if (!claim) return;
    std::error_code unknown;
    if (claimant == ::getpid() && !std::filesystem::exists(claimed_path, unknown) && !unknown) {
        std::filesystem::remove(claim_file_of(claimed_path), unknown);
    }
    claim = FileDescriptor();
    claimed_path.clear();
}

} // namespace

bool claim_savefile(const std::string& path) {
    if (held_here(path)) return true;
    const std::filesystem::path claim_file = claim_file_of(path);
    constexpr int tries = 8;
    for (int attempt = 0; attempt < tries; ++attempt) {
        FileDescriptor file = open_claim_file(claim_file);
        if (!file) return true;
        if (!try_to_lock(file)) return false;
        if (!still_in_folder(file, claim_file)) continue;
        give_up_claim();
        static const bool exit_hook_set = std::atexit(give_up_claim) == 0;
        static_cast<void>(exit_hook_set);
        claim = std::move(file);
        claimed_path = path;
        claimant = ::getpid();
        return true;
    }
    // Other copies take the name and give it up again as fast as it is tried: it counts as theirs.
    return false;
}
