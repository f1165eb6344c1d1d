#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The steps of writing a file and putting it in place of the old one.
enum class SaveStep { created, half_written, written, old_kept, replaced, finished };

/// Called at each step; a false answer makes that step fail. Tests use it to stop a save part way.
inline bool (*save_step_hook)(SaveStep step) = nullptr;

/// The whole file; nothing when it cannot be read.
std::optional<std::vector<std::uint8_t>> read_whole_file(const std::string& path);

enum class Durability { scratch, on_disk };

/// Creates the file exclusively with mode 0644 and writes all of `bytes`; `on_disk` waits until the disk holds
/// them. A file that could not be written whole is removed.
bool write_new_file(const std::string& path, std::string_view bytes, Durability durability);

/// Puts the file `new_path` in place of `path` in one step. The old file stays under its own name and under
/// `old_path` until then; a missing old file is no error.
bool replace_file(const std::string& path, const std::string& new_path, const std::string& old_path);
