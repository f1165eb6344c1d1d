/*
 * Carries out the single command lines of preference files. process_pref_command hands a line to
 * carry_out, which picks a handler by the first letter; the handler splits the text after the
 * colon into fields, checks them and writes to global tables. A malformed line leaves by a thrown
 * ParseError, which the entry point turns into false. pending_action_text ties lines together: an
 * "A:" line fills it, and the "P:" and "C:" lines after it bind keys to that action.
 */
#include <algorithm>

#include "core/key_text.h"
#include "core/keymaps.h"
#include "core/macros.h"
#include "core/message.h"
#include "core/string_pool.h"
#include "creature/birth/history.h"
#include "data/fields.h"
#include "data/parse_error.h"
#include "data/pref_file.h"
#include "data/scanner.h"
#include "effect/projection/drawing.h"
#include "effect/projection/effect_names.h"
#include "model/creature.h"
#include "model/game_run.h"
#include "model/object_kind.h"
#include "model/option_table.h"
#include "model/species.h"
#include "model/terrain.h"
#include "term/cell.h"
#include "world/map/appearance.h"

namespace {

using Fields = std::vector<std::string>;

constexpr std::size_t max_trigger_modifiers = 12;

// A field that does not begin with a number counts as 0, which store_look takes as "unchanged".
// The prefix sets the base: "0x1F" gives 31, "010" gives 8 and "10" gives 10.
int number_of(std::string_view field) {
    return Scanner(field).try_number(Scanner::any_base).value_or(0);
}

/// The numbers of a line that must have exactly `Count` fields.
template <std::size_t Count>
std::array<int, Count> numbers_of(std::string_view text) {
    const Fields fields = split_fields(text, Count, Quotes::protect);
    require(fields.size() == Count);
    std::array<int, Count> numbers{};
    std::ranges::transform(fields, numbers.begin(), number_of);
    return numbers;
}

/// A 0 leaves a value as it is, except that a text character may be given colour 0.
void store_look(Colour& colour, char& symbol, int new_colour, int new_symbol) {
    // Beside colour 0, a symbol without picture_bit sets the colour to 0, while one with the bit
    // keeps the old colour. Symbol 0 does not count as text, so a pair of zeros changes nothing.
    const bool is_text = new_symbol != 0 && (new_symbol & TermCell::picture_bit) == 0;
    if (new_colour != 0 || is_text) colour = static_cast<Colour>(new_colour);
    if (new_symbol != 0) symbol = static_cast<char>(new_symbol);
}

template <typename Row>
void set_shown_look(InfoTable<Row>& table, std::string_view text) {
    const auto [number, colour, symbol] = numbers_of<3>(text);
    Row& row = table[checked_index(number, table.count())];
    store_look(row.current_colour, row.current_symbol, colour, symbol);
}

/// One look for all light states, one followed by "LIT" to derive the others, or all three.
void set_feature_looks(std::string_view text) {
    constexpr std::size_t one_look = 3;
    constexpr std::size_t derived_looks = 4;
    constexpr std::size_t three_looks = 7;
    const Fields fields = split_fields(text, three_looks, Quotes::protect);
    require(is_one_of(fields.size(), one_look, three_looks) ||
            (fields.size() == derived_looks && fields.back() == "LIT"));

    Feature& feature = f_info[checked_index(number_of(fields[0]), f_info.count())];
    FeatureColours& colours = feature.current_colour;
    FeatureSymbols& symbols = feature.current_symbol;
    // Fields 1 and 2 hold the first look, 3 and 4 the second, 5 and 6 the third. With 3 or 4
    // fields only light 0 passes the test, so "LIT" is not read as a number.
    for (std::size_t light = 0; 2 * light + 2 < fields.size(); ++light) {
        store_look(colours[light], symbols[light], number_of(fields[2 * light + 1]), number_of(fields[2 * light + 2]));
    }
    if (fields.size() == three_looks) return;
    // The element is copied first because fill takes its value by reference, and this one lies in
    // the array being filled.
    colours.fill(Colour(colours[lighting::normal]));
    symbols.fill(char(symbols[lighting::normal]));
    if (fields.size() == derived_looks) fill_feature_light_variants(colours, symbols);
}

// Goes through the kinds from 1 on and changes those of this tval; finding none is no error. It
// sets colour and symbol, not the current_ pair of "K:" lines, and colour 0 keeps the old colour
// even beside a text symbol.
void set_default_looks_of_tval(std::string_view text) {
    const auto [tval, colour, symbol] = numbers_of<3>(text);
    for (int number = 1; number < k_info.count(); ++number) {
        ObjectKind& kind = k_info[number];
        if (index_of(kind.tval) != tval) continue;
        if (colour != 0) kind.colour = static_cast<Colour>(colour);
        if (symbol != 0) kind.symbol = static_cast<char>(symbol);
    }
}

/// These indexes wrap around instead of failing.
template <typename Table>
auto& wrapped_entry(Table& table, int index) {
    // The cast keeps the remainder from being negative: in the 128 entries of tval_colours, 130
    // lands on 2 and -1 on 127.
    return table[static_cast<unsigned>(index) % table.size()];
}

void set_tval_colour(std::string_view text) {
    const auto [tval, colour] = numbers_of<2>(text);
    if (colour != 0) wrapped_entry(tval_colours, tval) = static_cast<Colour>(colour);
}

// Zeros are stored here like other numbers; they do not mean "unchanged" as in store_look.
void set_bolt_look(std::string_view text) {
    const auto [index, colour, symbol] = numbers_of<3>(text);
    wrapped_entry(misc_symbol_colours, index) = static_cast<Colour>(colour);
    wrapped_entry(misc_symbol_chars, index) = static_cast<char>(symbol);
}

void set_colour(std::string_view text) {
    const auto [index, simple_index, red, green, blue] = numbers_of<5>(text);
    ColourEntry& entry = wrapped_entry(colour_table, index);
    std::tie(entry.simple_index, entry.red, entry.green, entry.blue) = std::tie(simple_index, red, green, blue);
}

void set_effect_colours(std::string_view text) {
    Scanner scanner(text);
    const std::string_view name = scanner.take_until(':');
    const std::optional<effect_type> effect = find_effect_type(name);
    // take_until gives back the whole text when it finds no colon, so a name equal to the text
    // means that the colours are missing.
    require(name != text && effect.has_value());
    effect_colour_strings[*effect] = add_shared_string(scanner.rest());
}

void set_keymap(std::string_view text) {
    const Fields fields = split_fields(text, 2, Quotes::protect);
    require(fields.size() == 2);
    Keymap& keymap = keymap_table[checked_index(number_of(fields[0]), keymap_mode_count)];
    const std::string keys = decode_key_text(fields[1]);
    // The key text must decode to exactly one character because it indexes the keymap; the
    // unsigned cast keeps bytes above 127 from becoming negative indexes.
    require(keys.size() == 1);
    keymap[static_cast<unsigned char>(keys[0])] = pending_action_text;
}

/// The template, the letters of the modifiers and a name for each of them.
void set_trigger_template(const Fields& fields) {
    // The old template goes, together with its triggers, before the new one is checked, so a line
    // with an empty first field serves as a reset.
    if (!trigger_template.empty()) {
        trigger_template.clear();
        trigger_modifier_chars.clear();
        trigger_modifier_names.clear();
        trigger_definitions.clear();
    }
    if (fields[0].empty()) return;
    const std::string letters = fields[1].substr(0, max_trigger_modifiers);
    // One name belongs to each letter: the letters "SC" need two names, so four fields in all.
    require(fields.size() == letters.size() + 2);
    trigger_template = fields[0];
    trigger_modifier_chars = letters;
    trigger_modifier_names.assign(fields.begin() + 2, fields.end());
}

std::string without_backslashes(std::string_view text) {
    std::string plain;
    bool escaped = false;
    // A backslash is dropped and the character after it is kept, even if that is another
    // backslash, so two in a row give one.
    for (const std::string_view character : characters_of(text)) {
        escaped = !escaped && character == "\\";
        if (!escaped) plain += character;
    }
    return plain;
}

/// The name, the key code and perhaps another code for the shifted key.
void add_trigger(const Fields& fields) {
    if (trigger_definitions.size() >= max_trigger_keys) {
        show_message("マクロトリガーの設定が多すぎます!");
        throw ParseError::buffer_full;
    }
    // With two fields back() is the plain key code again, so the shifted key gets the same code.
    trigger_definitions.push_back({without_backslashes(fields[0]), fields[1], fields.back()});
}

// The number of fields tells the two kinds apart: four or more make a template, two or three a
// trigger. A template therefore needs at least two modifiers. Fewer than two fields are passed
// over without an error.
void define_trigger(std::string_view text) {
    const Fields fields = split_fields(text, max_trigger_modifiers + 2);
    if (fields.size() >= 4) {
        set_trigger_template(fields);
    } else if (fields.size() >= 2) {
        add_trigger(fields);
    }
}

void complain(const char* format, std::string_view line) {
    show_message_formatted(format, line);
    show_message();
}

// Both refusals below only show a message and return, so the line still counts as carried out and
// the file is read on. Rows without a variable are not found by name.
void switch_option(std::string_view line, bool on) {
    const std::string_view name = line.substr(2);
    const auto option = std::ranges::find_if(
        option_table, [name](const option_record& row) { return row.variable != nullptr && row.name == name; });
    if (option == option_table.end()) return complain("オプションの名前が正しくありません： %s", line);

    const bool birth_is_over = player_creature.is_playing || quiet_update;
    if (option->page == OptionPage::birth && birth_is_over && !wizard_mode) {
        return complain("初期オプションは変更できません! '%s'", line);
    }
    set_option(*option, on);
}

void carry_out(std::string_view line) {
    require(line.size() >= 2 && line[1] == ':');
    const std::string_view text = line.substr(2);
    switch (line[0]) {
    case 'A': pending_action_text = decode_key_text(text); break;
    case 'P': add_macro(decode_key_text(text), pending_action_text); break;
    case 'C': set_keymap(text); break;
    case 'T': define_trigger(text); break;
    case 'H': append_history_profile_line(text); break;
    case 'E': set_tval_colour(text); break;
    case 'F': set_feature_looks(text); break;
    case 'K': set_shown_look(k_info, text); break;
    case 'R': set_shown_look(species_info, text); break;
    case 'U': set_default_looks_of_tval(text); break;
    case 'S': set_bolt_look(text); break;
    case 'V': set_colour(text); break;
    case 'Z': set_effect_colours(text); break;
    // Options get the whole line, since their messages quote it.
    case 'X': switch_option(line, false); break;
    case 'Y': switch_option(line, true); break;
    default: throw ParseError::unknown_directive;
    }
}

} // namespace

bool process_pref_command(std::string_view line) {
    return catch_parse_error([line] { carry_out(line); }) == ParseError::none;
}
