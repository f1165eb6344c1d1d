#pragma once

#include <filesystem>
#include <optional>

/// A copy of the built `lib/` that a game may write to.
class ScratchLibrary {
public:
    /// Without a folder the copy is temporary and goes away with this object or the process. A folder that is
    /// given is kept, with whatever savefiles an earlier run left in it.
    explicit ScratchLibrary(std::optional<std::filesystem::path> kept_folder = std::nullopt);
    ~ScratchLibrary();

    ScratchLibrary(const ScratchLibrary&) = delete;
    ScratchLibrary& operator=(const ScratchLibrary&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path lib() const { return folder_ / "lib"; }

private:
    std::filesystem::path folder_;
};

/// The `lib/` that the build put beside the running program.
std::filesystem::path built_library();
