/*
 * Opens, lays out and closes the text files that hold spoilers. The functions work on one File: it
 * is opened by name, filled with titles and wrapped lists, then closed, and the player is told at
 * the close whether the writing worked.
 */
#include "debug/spoilers/spoiler_file.h"

#include <cstdio>

#include "core/directories.h"
#include "core/message.h"
#include "core/path.h"
#include "core/text.h"

namespace {

constexpr int list_line_width = 75;
constexpr std::string_view list_indent = "    ";
constexpr std::string_view continued_indent = "      ";
constexpr std::string_view separator = ", ";

} // namespace

File open_spoiler_file(std::string_view name, const SpoilerMessages& messages) {
    File file = open_file_by_name(build_file_path(user_dir, name), "w");
    if (!file) show_message(messages.cannot_create);
    return file;
}

void close_spoiler_file(File& file, const SpoilerMessages& messages) {
    // The error state is read before close() gives up the stream. Success needs both: no failed
    // write earlier and a close that succeeds.
    const bool sound = std::ferror(file.stream()) == 0;
    show_message(file.close() && sound ? messages.created : messages.cannot_close);
}

void write_underlined_title(File& file, std::string_view title) {
    file.print("%s\n", title);
    file.write(std::string(title.size(), '-'));
    file.write("\n");
}

void write_wrapped_list(File& file, std::string_view header, std::span<const std::string> items) {
    if (items.empty()) return;
    std::string line(list_indent);
    if (!header.empty()) line += std::string(header) + " ";
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string item = items[i] + (i + 1 < items.size() ? std::string(separator) : std::string());
        // An item is measured with its separator: a 70-wide line takes "Orc, " (5), but an item of
        // 6 wraps. Items are never split.
        if (text_width(line) + text_width(item) <= list_line_width) {
            line += item;
            continue;
        }
        // With no separator at its end the line holds just the indent and header, so the item
        // moves below it, indented deeper.
        if (line.ends_with(separator)) {
            line.resize(line.size() - separator.size());
            file.print("%s\n", line);
            line = std::string(list_indent) + item;
        } else {
            file.print("%s\n", line);
            line = std::string(continued_indent) + item;
        }
    }
    file.print("%s\n", line);
}
