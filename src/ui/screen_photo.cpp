/*
 * Saves the terminal's contents to the user directory as plain text or HTML, and draws a saved
 * text photo back on the screen. The text form is a block of characters and a block of colour
 * letters, each closed by an empty line, and the loader depends on exactly that layout.
 * save_screen_photo_command() switches tiles off before either writer reads the cells, then a
 * scope object switches them back on. html_screen_dump() can also be called on its own, with or
 * without messages, and then leaves the tiles as they are.
 */
#include "ui/screen_photo.h"
#include "game/loop/passes.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "core/colour.h"
#include "core/directories.h"
#include "core/file.h"
#include "core/format.h"
#include "core/key_input.h"
#include "core/message.h"
#include "core/path.h"
#include "core/prompt.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "creature/pending.h"
#include "model/flag_words.h"
#include "object/visual_mappings.h"
#include "term/screen.h"
#include "ui/screen_commands.h"

namespace {

constexpr std::string_view photo_name = "dump.txt";
constexpr std::string_view html_template_name = "htmldump.prf";
constexpr int template_line_size = 2048;
constexpr int longest_html_name = 80;
/// Walls stored as this byte are drawn as a block.
constexpr std::uint8_t wall_byte = 127;

// Saving and loading share this one path, so a new photo replaces the one before.
std::string photo_path() {
    return build_file_path(user_dir, photo_name);
}

void report_unopened(const std::string& path) {
    show_message_formatted("ファイル %s を開けませんでした。", path_as_text(path));
    show_message();
}

/// A photo shows the letters of the map, so tiles are switched off while it is taken and come back afterwards.
class TextSymbolsForPhoto {
public:
    // Does nothing when tiles are already off, and the destructor then does nothing either.
    explicit TextSymbolsForPhoto(creature_record& creature) : creature_(creature), had_tiles_(graphics_mode_active) {
        if (had_tiles_) switch_to(false);
    }
    ~TextSymbolsForPhoto() {
        if (had_tiles_) switch_to(true);
    }
    TextSymbolsForPhoto(const TextSymbolsForPhoto&) = delete;
    TextSymbolsForPhoto& operator=(const TextSymbolsForPhoto&) = delete;

private:
    void switch_to(bool tiles) {
        // The flag is set before the mappings are reset and the screen is marked.
        // process_all_pending() comes last, so the repaint is requested and processed before any
        // cell is read.
        graphics_mode_active = tiles;
        reset_visual_mappings();
        redraw_word |= whole_main_screen;
        process_all_pending(creature_);
    }
    creature_record& creature_;
    bool had_tiles_;
};

/// The columns that a photo covers: all but the last.
int photo_width() {
    return term_get_size().width - 1;
}

TermCell cell_at(int x, int y) {
    // A position that yields no cell is treated as a default cell, so callers need no test of
    // their own.
    return term_read_cell(x, y).value_or(TermCell{});
}

void write_text_photo(File& file) {
    const int height = term_get_size().height;
    for (int y = 0; y < height; ++y) {
        std::string line;
        for (int x = 0; x < photo_width(); ++x) line += static_cast<char>(cell_at(x, y).character);
        file.write_line(line);
    }
    // This empty line ends the character block; the loader takes it as the sign that the colours
    // follow.
    file.write_line();
    for (int y = 0; y < height; ++y) {
        std::string line;
        // Writes one letter per cell, so a letter's position in its line is the column it belongs
        // to. put_photo_colours() turns the letters back into colours.
        for (int x = 0; x < photo_width(); ++x) line += colour_letters[static_cast<int>(cell_at(x, y).colour())];
        file.write_line(line);
    }
    file.write_line();
}

void take_text_photo() {
    const std::string path = photo_path();
    File file = open_file_by_name(path, "w");
    // The file is opened before the screen is saved, so a failure is reported without any screen
    // to restore.
    if (!file) return report_unopened(path);
    const SavedScreen saved;
    write_text_photo(file);
    // Closed before the player is told that the photo has been written.
    file.close();
    show_message("画面(記念撮影)をファイルに書き出しました。");
    show_message();
}

/// The lines between the first line that begins with `start` and the next that begins with `end`.
void copy_template_section(const std::string& template_path, std::string_view start, std::string_view end, File& out) {
    // Opened anew for each section, so the header and footer may stand in either order in the
    // template.
    File file = open_file_by_name(template_path, "r");
    bool inside = false;
    while (const auto line = read_text_line(file, template_line_size)) {
        if (!inside) {
            // The marker line itself is not copied. Without a start marker nothing is written, and
            // without an end marker everything to the end of the file is.
            inside = line->starts_with(start);
            continue;
        }
        if (line->starts_with(end)) return;
        out.write_line(*line);
    }
}

std::string html_cell(const TermCell& cell) {
    switch (cell.character) {
    case 31: return ".";
    // These three characters have a meaning in HTML and would be taken for markup if written as
    // they are.
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    // The whole attribute, not only its colour.
    case wall_byte: return cell.attr == index_of(Colour::light_white) ? "%" : "#";
    default: return std::string(1, static_cast<char>(cell.character));
    }
}

void write_html_rows(File& file) {
    const int height = term_get_size().height;
    // Empty until the first cell, and an empty value equals no colour, so the first cell always
    // opens a tag. It is kept across rows, so a run of one colour may span several lines.
    std::optional<Colour> tag_colour;
    for (int y = 0; y < height; ++y) {
        if (y > 0) file.write("\n");
        for (int x = 0; x < photo_width(); ++x) {
            const TermCell cell = cell_at(x, y);
            if (cell.colour() != tag_colour) {
                const ColourEntry& entry = colour_table[static_cast<int>(cell.colour())];
                // Closes the previous tag, if there is one, before opening the next. Red 255,
                // green 128 and blue 0 give #ff8000.
                file.print("%s<font color=\"#%02x%02x%02x\">", tag_colour ? "</font>" : "", entry.red, entry.green,
                           entry.blue);
                tag_colour = cell.colour();
            }
            file.write(html_cell(cell));
        }
    }
    // Closes the tag of the last run, which the loop leaves open.
    file.write("</font>");
}

void write_html_dump(File& file) {
    const std::string template_path = build_file_path(user_dir, html_template_name);
    // Checked once for both ends of the page, so the header and the footer come from the same
    // source.
    const bool has_template = file_exists(template_path);
    if (has_template) {
        copy_template_section(template_path, "HEADER_START:", "HEADER_END:", file);
    } else {
        file.write("<html>\n<body text=\"#ffffff\" bgcolor=\"#000000\">\n<pre>");
    }
    write_html_rows(file);
    if (has_template) {
        copy_template_section(template_path, "FOOTER_START:", "FOOTER_END:", file);
    } else {
        file.write("</pre>\n</body>\n</html>\n");
    }
    file.write("\n");
}

void ask_html_dump_file() {
    const auto name = ask_for_text("ファイル名: ", "", longest_html_name);
    if (!name) return;
    const std::string path = build_confined_path(user_dir, *name);
    show_message();
    // An empty name, or one that would leave the folder, is refused like a file that cannot be opened: the player
    // is told which file that would have been.
    if (path.empty()) return report_unopened(build_file_path(user_dir, *name));
    html_screen_dump(path, true);
}

/// A line as it was written, without its line feed: the photo holds bytes that the text reader would drop.
std::optional<std::string> read_photo_line(File& file) {
    std::string line;
    // An int, so that EOF stays distinct from the byte 255.
    int byte = 0;
    while ((byte = std::getc(file.stream())) != EOF && byte != '\n') {
        // The rest of an overlong line is still read but not kept, so the next call begins at the
        // next line.
        if (text_width(line) < max_line_size) line += static_cast<char>(byte);
    }
    // A last line without a line feed is still returned. An empty line comes back as an empty
    // string, and only the end of the file gives no value.
    if (byte == EOF && line.empty()) return std::nullopt;
    return line;
}

/// Whole characters, so that the halves of a double-byte one stay together.
void put_photo_characters(int y, std::string_view line) {
    // The width of a character advances both the byte position and the column: after a double-byte
    // character at 4, the next one starts at 6.
    for (int x = 0; x < text_width(line);) {
        const std::string_view character = character_at(line, x);
        term_write_string(x, y, text_width(character), Colour::white, character);
        x += text_width(character);
    }
}

/// A letter that names no colour leaves the cell as it was.
void put_photo_colours(int y, std::string_view line) {
    for (int x = 0; x < text_width(line); ++x) {
        const TermCell cell = cell_at(x, y);
        const auto colour = colour_letter_to_index(line[x]);
        // Empty cells are passed over too, so the colour block cannot fill places where the
        // character block wrote nothing.
        if (cell.character == 0 || !colour) continue;
        // Replaces only the colour bits and keeps the others, which requires colour_count to be a
        // power of two. If it were 16, attribute 0x35 with colour 4 would become 0x34.
        const int attribute = (cell.attr & ~(colour_count - 1)) | static_cast<int>(*colour);
        term_set_cell(x, y, attribute, static_cast<char>(cell.character));
    }
}

} // namespace

// With `announce` false the dump runs silently: a file that cannot be opened just ends the call,
// and neither messages nor a saved screen are involved.
void html_screen_dump(const std::string& path, bool announce) {
    File file = open_file_by_name(path, "w");
    if (!file) {
        if (announce) report_unopened(path);
        return;
    }
    // Optional, so that the screen is saved only for an announced dump and yet stays saved until
    // the function returns.
    std::optional<SavedScreen> saved;
    if (announce) {
        show_message();
        saved.emplace();
    }
    write_html_dump(file);
    file.close();
    if (announce) {
        show_message("画面(記念撮影)をファイルに書き出しました。");
        show_message();
    }
}

void save_screen_photo_command(creature_record& creature) {
    erase_row(0);
    put_text_at_default(0, 0, "記念撮影しますか？ [(y)es/(h)tml/(n)o] ");
    const int key = read_key();
    const bool text = key == 'y' || key == 'Y';
    const bool html = key == 'h' || key == 'H';
    if (!text && !html) {
        erase_row(0);
        return;
    }
    // Created only after the player has agreed, so declining causes no repaint. It lives to the
    // end of the function, so the tiles return after the photo and the redraw are done.
    const TextSymbolsForPhoto symbols(creature);
    if (html) {
        ask_html_dump_file();
        redraw_command(creature);
    } else {
        take_text_photo();
    }
}

void load_screen_photo_command() {
    const std::string path = photo_path();
    File file = open_file_by_name(path, "r");
    if (!file) {
        show_message_formatted("%s を開くことができませんでした。", path_as_text(path));
        show_message();
        return;
    }
    show_message();
    const SavedScreen saved;
    term_clear_all();
    const auto [width, height] = term_get_size();
    // An empty line and the end of the file both end a block. The file is captured by reference,
    // so the second loop continues where the first one stopped.
    const auto next_row = [&file]() -> std::optional<std::string> {
        auto line = read_photo_line(file);
        if (!line || line->empty()) return std::nullopt;
        return line;
    };
    for (int y = 0; const auto line = next_row(); ++y) {
        // Lines below the bottom of a smaller screen are read but not drawn; stopping early would
        // make the colour loop start among the characters. The cut to width - 1 matches the
        // columns that a photo covers.
        if (y < height) put_photo_characters(y, std::string_view(*line).substr(0, width - 1));
    }
    for (int y = 0; const auto line = next_row(); ++y) {
        if (y < height) put_photo_colours(y, std::string_view(*line).substr(0, width - 1));
    }
    file.close();
    // Written after both blocks, so it covers the top row of the loaded photo.
    put_text_at_default(0, 0, "ファイルに書き出された画面(記念撮影)をロードしました。");
    discard_keys_pending = true;
    read_key();
    show_message();
}
