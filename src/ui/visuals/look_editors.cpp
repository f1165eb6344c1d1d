/*
 * Runs the number editors for species, object kinds and terrain through one loop, run_look_editor,
 * which reaches the data only through the functions of a LookTable. Each key is used twice:
 * action_letter turns it into the action, and the raw key then tells ask_number whether to prompt,
 * step down or step up. Changes go directly into the current looks of the shared tables, while the
 * default looks are only read. The cursors live outside the loop, and the terrain functions also
 * read lighting_cursor at each call.
 */
#include "ui/visuals/look_editors.h"

#include <cstdlib>
#include <string>

#include "core/colour.h"
#include "core/format.h"
#include "core/key_input.h"
#include "core/keys.h"
#include "core/prompt.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "model/object_kind.h"
#include "model/species.h"
#include "model/terrain.h"
#include "term/screen.h"
#include "ui/knowledge/browser_screen.h"
#include "ui/visuals/visual_blocks.h"
#include "ui/visuals_menu.h"
#include "world/map/appearance.h"

namespace {

constexpr int look_limit = 256;
// Four characters are enough for the largest look byte in hexadecimal too, as in 0xFF.
constexpr int longest_number = 4;
constexpr int command_row = 15;
constexpr int heading_row = 17;
constexpr int default_row = 19;
constexpr int current_row = 20;
constexpr int key_help_row = 22;
// The cell column is the marker column plus the three characters of "<< ", so that draw_look
// covers the question mark inside the marker.
constexpr int marker_column = 40;
constexpr int cell_column = 43;

// The editors start where they were left.
int species_cursor = 0;
int kind_cursor = 0;
int feature_cursor = 0;
int lighting_cursor = 0;

// The lower bound keeps negative key codes from passing as control keys.
bool is_control_key(int key) {
    return key >= 0 && key < ' ';
}

/// The letter that a key stands for: a control key and an upper-case letter count as the lower-case one.
int action_letter(int key) {
    // Control-N is code 14, and 14 + 97 - 1 gives 110, the letter n.
    if (is_control_key(key)) return key + 'a' - 1;
    return to_lower(key);
}

// With big tiles the marker leaves two columns for the cell instead of one.
const char* sample_marker() {
    return bigtile_active ? "<< ?? >>" : "<< ? >>";
}

// Refusal and cancelling are kept apart because choose_entry asks again after the first and gives
// up after the second.
enum class NumberAnswer { taken, refused, cancelled };

/// A typed number outside the limit is refused and changes nothing.
NumberAnswer ask_number(int key, int& value, int limit) {
    if (is_control_key(key)) {
        // The prompt starts with the present value, so confirming it unchanged yields the same
        // number.
        const auto answer =
            ask_for_text(format_text("Input new number(0-%d): ", limit - 1), format_text("%d", value), longest_number);
        if (!answer) return NumberAnswer::cancelled;
        char* end = nullptr;
        // Base 0 lets the prefix choose the base: 0x1F is read as 31, and 010 as 8.
        const long number = std::strtol(answer->c_str(), &end, 0);
        // An end pointer still at the start means that no digits were read. A number too large for
        // long comes back as the largest long and so fails the limit test.
        if (end == answer->c_str() || number < 0 || number >= limit) return NumberAnswer::refused;
        value = static_cast<int>(number);
        return NumberAnswer::taken;
    }
    // Adding limit - 1 instead of subtracting 1 keeps the left side of the remainder from going
    // negative: with a limit of 256, 0 steps down to 255, and 255 steps up to 0. The limit must be
    // above zero.
    value = is_upper(key) ? (value + limit - 1) % limit : (value + 1) % limit;
    return NumberAnswer::taken;
}

/// What the number editors need of a table of looks.
struct LookTable {
    const char* command_text;
    const char* key_help;
    // Both formats must take exactly two integers, the colour first and then the symbol, since
    // draw_look_line passes them in that order.
    const char* default_format;
    const char* current_format;
    int (*count)();
    // Entries for which this is false are passed over by choose_entry, so the cursor does not come
    // to rest on them.
    bool (*editable)(int entry);
    std::string (*heading)(int entry);
    EditedLook (*default_look)(int entry);
    EditedLook (*current_look)(int entry);
    void (*set_current_look)(int entry, EditedLook look);
    void (*browse)(bool& changed, int entry);
    // A reference to one of the cursors above, which is why a const table can still move it and
    // why the position outlasts the call.
    int& cursor;
};

// Going through an unsigned byte keeps symbols above 127 positive, so that they are shown and
// stepped as 128 to 255.
EditedLook look_of(Colour colour, char symbol) {
    return {static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(symbol)};
}

// The order of the initialisers must follow the fields of LookTable, because several of them share
// a type and a swap would compile.
const LookTable species_table = {
    "モンスターの[色/文字]を変更します",
    "コマンド (n/N/^N/a/A/^A/c/C/^C/v/V/^V): ",
    "初期値  色 / 文字 = %3u / %3u",
    "現在値  色 / 文字 = %3u / %3u",
    [] { return species_info.count(); },
    [](int entry) { return !species_info[entry].name.empty(); },
    [](int entry) { return format_text("モンスター = %d, 名前 = %-40.40s", entry, species_info[entry].name); },
    [](int entry) { return look_of(species_info[entry].colour, species_info[entry].symbol); },
    [](int entry) { return look_of(species_info[entry].current_colour, species_info[entry].current_symbol); },
    [](int entry, EditedLook look) {
        species_info[entry].current_colour = static_cast<Colour>(look.colour);
        species_info[entry].current_symbol = static_cast<char>(look.symbol);
    },
    [](bool& changed, int entry) { known_species_browser(changed, BrowseMode::visual, entry); },
    species_cursor,
};

const LookTable kind_table = {
    "アイテムの[色/文字]を変更します",
    "コマンド (n/N/^N/a/A/^A/c/C/^C/v/V/^V): ",
    "初期値  色 / 文字 = %3d / %3d",
    "現在値  色 / 文字 = %3d / %3d",
    [] { return k_info.count(); },
    [](int entry) { return !k_info[entry].name.empty(); },
    [](int entry) { return format_text("アイテム = %d, 名前 = %-40.40s", entry, kind_look_name(entry)); },
    [](int entry) { return look_of(k_info[entry].colour, k_info[entry].symbol); },
    [](int entry) { return look_of(k_info[entry].current_colour, k_info[entry].current_symbol); },
    [](int entry, EditedLook look) {
        k_info[entry].current_colour = static_cast<Colour>(look.colour);
        k_info[entry].current_symbol = static_cast<char>(look.symbol);
    },
    [](bool& changed, int entry) { known_objects_browser(changed, BrowseMode::visual, entry); },
    kind_cursor,
};

// Only a feature that is its own mimic can be edited. The looks are picked by lighting_cursor when
// the functions are called, so a new lighting changes both displayed lines and the target of the
// next edit.
const LookTable feature_table = {
    "地形の[色/文字]を変更します",
    "コマンド (n/N/^N/a/A/^A/c/C/^C/l/L/^L/d/D/^D/v/V/^V): ",
    "初期値  色 / 文字 = %3d / %3d",
    "現在値  色 / 文字 = %3d / %3d",
    [] { return f_info.count(); },
    [](int entry) { return !f_info[entry].name.empty() && f_info[entry].mimic == entry; },
    [](int entry) {
        return format_text("地形 = %d, 名前 = %s, 明度 = %s", entry, f_info[entry].name,
                           lighting_names[lighting_cursor]);
    },
    [](int entry) { return look_of(f_info[entry].colour[lighting_cursor], f_info[entry].symbol[lighting_cursor]); },
    [](int entry) {
        return look_of(f_info[entry].current_colour[lighting_cursor], f_info[entry].current_symbol[lighting_cursor]);
    },
    [](int entry, EditedLook look) {
        f_info[entry].current_colour[lighting_cursor] = static_cast<Colour>(look.colour);
        f_info[entry].current_symbol[lighting_cursor] = static_cast<char>(look.symbol);
    },
    [](bool& changed, int entry) { feature_symbols_browser(changed, BrowseMode::visual, entry, lighting_cursor); },
    feature_cursor,
};

void draw_look_line(int row, const char* format, EditedLook look) {
    erase_row(row);
    put_text_at_default(10, row, format_text(format, look.colour, look.symbol));
    put_text_at_default(marker_column, row, sample_marker());
    draw_look(cell_column, row, look);
}

// Only these rows are repainted for each key; the menu above and the command line stay as they
// are.
void draw_editor(const LookTable& table) {
    const int entry = table.cursor;
    erase_row(heading_row);
    put_text_at_default(5, heading_row, table.heading(entry));
    draw_look_line(default_row, table.default_format, table.default_look(entry));
    draw_look_line(current_row, table.current_format, table.current_look(entry));
    clear_line_and_put_text(0, key_help_row, table.key_help);
}

// Drawn once before the loop. After a visit to the browser draw_visuals_menu puts the same text
// back on the same row.
void draw_command(const LookTable& table) {
    clear_line_and_put_text(0, command_row, format_text("コマンド: %s", table.command_text));
}

/// Steps or asks until an editable entry is reached; a cancelled prompt goes back to where the editor was.
void choose_entry(const LookTable& table, int key) {
    // Work is done on a copy, so the cursor moves only once an editable entry is found.
    int candidate = table.cursor;
    // Stepping count() times comes round to the starting entry, so the bound ends the search even
    // in a table with nothing to edit. With a control key it limits how often the prompt returns
    // after a refused number or an entry that cannot be edited.
    for (int tries = 0; tries <= table.count(); ++tries) {
        const NumberAnswer answer = ask_number(key, candidate, table.count());
        if (answer == NumberAnswer::cancelled) return;
        if (answer == NumberAnswer::taken && table.editable(candidate)) {
            table.cursor = candidate;
            return;
        }
    }
}

/// Changes the colour or the symbol of the current look; false when the prompt was cancelled.
bool change_look_byte(const LookTable& table, int key, bool colour) {
    // The whole look is read, one byte of it replaced and the whole stored again. After a
    // cancelled prompt the value is unchanged, so the same bytes go back.
    EditedLook look = table.current_look(table.cursor);
    int value = colour ? look.colour : look.symbol;
    // The limit of 256 keeps the value within 0 to 255, so the cast to a byte below loses nothing.
    const bool answered = ask_visual_number(key, value, look_limit);
    (colour ? look.colour : look.symbol) = static_cast<std::uint8_t>(value);
    table.set_current_look(table.cursor, look);
    return answered;
}

bool run_look_editor(const LookTable& table, bool has_lighting) {
    bool changed = false;
    // The cursor may stand on an entry that cannot be edited, such as one without a name. A
    // lower-case n steps forward without a prompt.
    if (!table.editable(table.cursor)) choose_entry(table, 'n');
    draw_command(table);
    while (true) {
        draw_editor(table);
        const int key = read_key();
        if (key == key::escape) break;
        switch (action_letter(key)) {
        case 'n': choose_entry(table, key); break;
        // The call stands to the left of the || so that it still runs when changed is already
        // true; the other way round the second edit would be skipped.
        case 'a': changed = change_look_byte(table, key, true) || changed; break;
        case 'c': changed = change_look_byte(table, key, false) || changed; break;
        case 'l':
            // This only chooses which lighting is shown and edited. No look is altered, so changed
            // is left alone.
            if (has_lighting) ask_visual_number(key, lighting_cursor, lighting::count);
            break;
        case 'd':
            if (has_lighting) {
                Feature& feature = f_info[table.cursor];
                // Passes the current arrays for all lightings, so the defaults in the feature stay
                // untouched.
                fill_feature_light_variants(feature.current_colour, feature.current_symbol);
                changed = true;
            }
            break;
        case 'v':
            // The browser gets changed by reference and can set it. It also takes over the screen,
            // so the menu has to be drawn again before the loop goes on.
            table.browse(changed, table.cursor);
            draw_visuals_menu(table.command_text);
            break;
        default: break;
        }
    }
    return changed;
}

} // namespace

bool ask_visual_number(int key, int& value, int limit) {
    // A refused number also gives true; the value then stays as it was.
    return ask_number(key, value, limit) != NumberAnswer::cancelled;
}

bool edit_species_looks_by_number() {
    return run_look_editor(species_table, false);
}

bool edit_kind_looks_by_number() {
    return run_look_editor(kind_table, false);
}

// Terrain is the only table with looks for each lighting, so the l and d keys work only here.
bool edit_feature_looks_by_number() {
    return run_look_editor(feature_table, true);
}
