#pragma once

#include <functional>
#include <optional>
#include <string_view>

class File;

/// As a start line: open at the end, with the paging keys reversed.
inline constexpr int last_page = -1;

/// The full-screen pager. `name` is looked up in the help, info and library folders and may end in "#" and a tag.
/// With a caption it is first tried as a host path. The caller saves the screen if it needs it again.
/// False when the player asked to leave every viewer.
bool show_text_file(bool show_version, std::string_view name, std::optional<std::string_view> caption = std::nullopt,
                    int start_line = 0);

/// Lets `write` fill a temporary file, shows that in the pager and deletes it. Says so when it cannot be created.
void show_report(std::string_view caption, const std::function<void(File&)>& write, bool show_version = true);

/// The help command.
void show_help();

/// Draws a line with its colour markup, and with `highlighted_word` (in lower case; empty for none) in yellow.
void draw_marked_up_line(std::string_view text, int row, std::string_view highlighted_word = {});
