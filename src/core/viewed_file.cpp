/*
 * Loads a text file for the pager and writes a copy of it to the user directory. Loading splits a
 * "#tag" off the name, tries a list of places in order and reads the first file that opens. Lines
 * that begin with the control mark stay out of the shown text: they fill the table of links or
 * record where the tag points. Copying reads the stored path again instead of the loaded lines, so
 * the copy holds the control lines too.
 */
#include "core/viewed_file.h"

#include "core/directories.h"
#include "core/file.h"
#include "core/game_hooks.h"
#include "core/message.h"
#include "core/path.h"
#include "core/text.h"

namespace {

constexpr std::string_view control_line_mark = "***** ";
constexpr int max_link_size = 31;

struct Place {
    std::string path;
    std::string caption;
};

/// Where to look, in order.
std::vector<Place> places_for(const std::string& name, std::optional<std::string_view> caption) {
    const std::string spoiler_caption = format_text("スポイラー・ファイル'%s'", name);
    std::vector<Place> places = {
        {build_confined_path(help_dir, name), format_text("ヘルプ・ファイル'%s'", name)},
        {build_confined_path(info_dir, name), spoiler_caption},
        {build_confined_path(lib_dir, name), spoiler_caption},
    };
    // With a caption, the name is also tried as a path just as it stands, ahead of the three
    // directories, which get a confined path.
    if (caption) places.insert(places.begin(), {name, std::string(*caption)});
    return places;
}

/// `control` is what follows the mark: a link, "[a] name", or an anchor, "<tag>".
void read_control_line(ViewedFile& viewed, std::string_view control, std::optional<std::string_view> tag) {
    constexpr std::size_t link_start = std::string_view("[a] ").size();
    // The length test comes first, so the bytes read after it exist. "[b] notes.txt" stores
    // "notes.txt" under 'b'.
    if (control.size() >= link_start && control[0] == '[' && is_letter(control[1]) && control.substr(2, 2) == "] ") {
        viewed.links[control[1]] = cut_text(control.substr(link_start), max_link_size);
    } else if (control.starts_with('<') && control.ends_with('>') && control.substr(1, control.size() - 2) == tag) {
        // The anchor itself is not stored, so after 12 shown lines this is 12, the index of the
        // next one. It equals the line count when nothing follows.
        viewed.tagged_line = static_cast<int>(viewed.lines.size());
    }
}

void read_lines(ViewedFile& viewed, File& file, std::optional<std::string_view> tag) {
    while (auto line = read_text_line(file)) {
        if (line->starts_with(control_line_mark)) {
            read_control_line(viewed, std::string_view(*line).substr(control_line_mark.size()), tag);
        } else {
            viewed.lines.push_back(std::move(*line));
        }
    }
    // Waits for the end of the file, so a later empty link also removes an earlier one with the
    // same letter.
    std::erase_if(viewed.links, [](const auto& link) { return link.second.empty(); });
}

} // namespace

std::optional<ViewedFile> load_viewed_file(std::string_view name, std::optional<std::string_view> caption) {
    // A host path may have a "#" of its own.
    const bool is_whole_path = caption && file_exists(std::string(name));
    const std::size_t hash = is_whole_path ? std::string_view::npos : name.find('#');
    const auto tag = hash != std::string_view::npos ? std::optional(name.substr(hash + 1)) : std::nullopt;

    ViewedFile viewed{.name = std::string(name.substr(0, hash))};
    for (const Place& place : places_for(viewed.name, caption)) {
        File file = open_file_by_name(place.path, "r");
        if (!file) continue;
        viewed.path = place.path;
        viewed.caption = place.caption;
        read_lines(viewed, file, tag);
        return viewed;
    }
    show_message_formatted("'%s'をオープンできません。", caption ? path_as_text(viewed.name) : viewed.name);
    show_message();
    return std::nullopt;
}

bool save_viewed_file_copy(const ViewedFile& viewed, std::string_view copy_name) {
    const std::string copy_path = build_confined_path(user_dir, copy_name);
    File original = open_file_by_name(viewed.path, "r");
    // Tested before the open for writing, which would empty the original if both paths meant one
    // file.
    if (!original || is_same_file(viewed.path, copy_path)) return false;

    File copy = open_file_by_name(copy_path, "w");
    copy.print("%s: %s\n\n\n", game_hooks.player_name(), viewed.caption);
    while (const auto line = read_text_line(original)) copy.write_line(*line);
    return copy.close();
}
