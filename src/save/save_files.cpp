/*
 * Reads and writes whole files so that an interrupted save leaves a usable one behind. New content
 * is first written under a new name by `write_new_file`, then put in place by `replace_file`.
 * `save_step_hook` is asked between the steps and can stop the work at any of them.
 */
#include "save/save_files.h"

#include <cstdio>
#include <unistd.h>

#include "core/file.h"
#include "core/file_descriptor.h"
#include "core/path.h"

namespace {

// Without a hook every step goes ahead.
bool step_allowed(SaveStep step) {
    return save_step_hook == nullptr || save_step_hook(step);
}

// Written in two halves so that the hook can stop in between. The stream is flushed before
// `fsync`, which only covers data already handed to the system.
bool write_and_sync(File& file, std::string_view bytes, Durability durability) {
    const bool durable = durability == Durability::on_disk;
    const std::size_t half = bytes.size() / 2;
    file.write(bytes.substr(0, half));
    if (std::fflush(file.stream()) != 0 || (durable && !step_allowed(SaveStep::half_written))) return false;
    file.write(bytes.substr(half));
    if (std::fflush(file.stream()) != 0 || std::ferror(file.stream()) != 0) return false;
    return !durable || ::fsync(::fileno(file.stream())) == 0;
}

} // namespace

// An empty file gives an empty vector; only a failure to open or read gives no value.
std::optional<std::vector<std::uint8_t>> read_whole_file(const std::string& path) {
    File file = open_file_by_name(path, "rb");
    if (!file) return std::nullopt;
    const std::string bytes = file.read_rest();
    if (std::ferror(file.stream()) != 0) return std::nullopt;
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

// If creation fails, it returns before the deletion below, so a file it did not create is never
// removed.
bool write_new_file(const std::string& path, std::string_view bytes, Durability durability) {
    const bool durable = durability == Durability::on_disk;
    FileDescriptor created = create_file_exclusive(path, 0644);
    if (!created) return false;
    created.close();
    bool written = !durable || step_allowed(SaveStep::created);
    if (written) {
        File file = open_file_by_name(path, "wb");
        written = file && write_and_sync(file, bytes, durability);
        // Closing comes first in the expression so that it happens even after a failed write; its
        // own failure counts too.
        written = file.close() && written;
    }
    written = written && (!durable || step_allowed(SaveStep::written));
    if (!written) delete_file_by_name(path);
    return written;
}

// The old name is cleared first because `link` fails on an existing name. `path` always names a
// complete file: the old one until the rename, the new one after it. False can therefore also mean
// that the new file is already in place.
bool replace_file(const std::string& path, const std::string& new_path, const std::string& old_path) {
    delete_file_by_name(old_path);
    // A second name for the old file. Where links cannot be made, the rename alone still replaces it in one step.
    [[maybe_unused]] const int linked = ::link(path.c_str(), old_path.c_str());
    if (!step_allowed(SaveStep::old_kept)) return false;
    if (!rename_file_by_name(new_path, path) || !step_allowed(SaveStep::replaced)) return false;
    delete_file_by_name(old_path);
    return step_allowed(SaveStep::finished);
}
