#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A text file as the pager sees it.
struct ViewedFile {
    std::string name; ///< Without its tag.
    std::string path;
    std::string caption;
    /// The lines to show, which leaves out the control lines.
    std::vector<std::string> lines;
    /// The file that each letter opens.
    std::map<int, std::string> links;
    /// The line after the anchor that the name's tag asked for.
    std::optional<int> tagged_line;
};

/// Finds and reads a file for `show_text_file`. Tells the player when there is none.
std::optional<ViewedFile> load_viewed_file(std::string_view name, std::optional<std::string_view> caption);

/// Copies the file into the user directory, under a heading. False when that cannot be done.
bool save_viewed_file_copy(const ViewedFile& viewed, std::string_view copy_name);
