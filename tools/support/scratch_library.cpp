#include "support/scratch_library.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

/// A game ends by exiting the process, so temporary folders cannot rely on their owner's destructor alone.
class TemporaryFolders {
public:
    ~TemporaryFolders() {
        while (!creators_.empty()) remove(creators_.begin()->first);
    }

    fs::path create() {
        std::string name = fs::temp_directory_path() / "quellmire-XXXXXX";
        if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot create " + name);
        creators_[name] = getpid();
        return name;
    }

    /// A forked child leaves its parent's folders alone.
    void remove(const fs::path& folder) {
        const auto entry = creators_.extract(folder);
        std::error_code ignored;
        if (entry && entry.mapped() == getpid()) fs::remove_all(entry.key(), ignored);
    }

private:
    std::map<fs::path, pid_t> creators_;
};

TemporaryFolders temporary_folders;

/// The folders into which a game writes; a game played from the build folder leaves its files there.
constexpr std::array written_folders = {"apex", "bone", "data", "info", "save", "user"};

/// What the build puts in the folders a game writes to; the rest there is a player's (savefiles, scores, bones,
/// the reload record, preference files and dumps), as the install leaves it.
bool shipped_in_written_folder(const fs::path& relative) {
    const std::string folder = relative.begin()->string();
    const std::string name = relative.filename().string();
    if (folder == "data") return name.ends_with("_j.raw") && name != "z_info_j.raw";
    return folder == "user" && name == "htmldump.prf";
}

bool shipped(const fs::path& relative) {
    const bool in_written_folder =
        std::ranges::find(written_folders, relative.begin()->string()) != written_folders.end();
    return !in_written_folder || shipped_in_written_folder(relative);
}

/// Files keep their times, by which the caches are judged.
void copy_shipped_files(const fs::path& root, const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) {
        const fs::path target = to / entry.path().filename();
        if (entry.is_directory()) {
            copy_shipped_files(root, entry.path(), target);
        } else if (shipped(fs::relative(entry.path(), root)) &&
                   fs::copy_file(entry.path(), target, fs::copy_options::update_existing)) {
            fs::last_write_time(target, entry.last_write_time());
        }
    }
}

} // namespace

fs::path built_library() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "lib";
}

ScratchLibrary::ScratchLibrary(std::optional<fs::path> kept_folder)
    : folder_(kept_folder ? fs::absolute(*kept_folder) : temporary_folders.create()) {
    copy_shipped_files(built_library(), built_library(), lib());
    for (const char* written_to : written_folders) fs::create_directories(lib() / written_to);
}

ScratchLibrary::~ScratchLibrary() {
    temporary_folders.remove(folder_);
}
