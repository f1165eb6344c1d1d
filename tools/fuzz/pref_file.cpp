// A preference file of the user folder, read as the game reads one while a character plays. A damaged line stops
// the reading and is reported with its number, counted from 0, and its text: a line that the file holds there and
// that the interpreter refuses, and that leaves nothing of itself. A file that reads to its end reports nothing.
// The lines carried out before the stop stay in effect, and nothing else does: the look, keymap, macro and option
// lines before it, carried out again in order from where the reading started, give the looks, keymaps, macros,
// options and special keys that the reading left. A line may take its values from what an earlier one set (three
// fields of a terrain's look copy its standard look to the others, and a 0 keeps what was there), so they are
// carried out from the start, not over what was left.

#include "data/pref_file.h"
#include "core/directories.h"
#include "core/file.h"
#include "core/format.h"
#include "core/key_text.h"
#include "core/keymaps.h"
#include "core/macros.h"
#include "core/message_log.h"
#include "core/path.h"
#include "core/random.h"
#include "core/text.h"
#include "data/condition.h"
#include "data/conditional_file.h"
#include "fuzz/fuzz_target.h"
#include "model/game_run.h"
#include "model/object_kind.h"
#include "model/option_table.h"
#include "model/species.h"
#include "model/terrain.h"
#include "support/quick_game.h"

#include <tuple>

namespace {

/// The longest piece in which the log keeps a message.
constexpr int longest_logged_piece = 80;

/// The messages logged, oldest first, as one text; long ones are logged in pieces.
std::string logged_messages() {
    std::string text;
    for (int age = message_count() - 1; age >= 0; --age) text += get_recent_message(age);
    return text;
}

/// The line of the file by its number, counted from 0, as the interpreter reads its lines.
std::optional<std::string> line_of_file(const std::string& path, int number) {
    File file = open_file_by_name(path, "r");
    for (int at = 0; const auto line = read_text_line(file); ++at) {
        if (at == number) return line;
    }
    return std::nullopt;
}

/// Sets a value back, writing it only where it changed: the reading runs in a fork, where the first write to a
/// page of the tables copies that page, and writing every row copied them all and took most of an input's time.
template <typename Value>
void put_back_value(Value& now, const Value& before) {
    if (!(now == before)) now = before;
}

template <typename Colours, typename Symbols>
void put_back_look(Colours& colour, Symbols& symbol, const std::pair<Colours, Symbols>& before) {
    put_back_value(colour, before.first);
    put_back_value(symbol, before.second);
}

/// A colour and a character, as a kind or a species is shown.
using Look = std::pair<Colour, char>;

/// The default look of a kind (for a kind whose flavour is not known) and the look it is shown with.
struct KindLooks {
    Look default_look;
    Look shown;
    friend bool operator==(const KindLooks&, const KindLooks&) = default;
};

/// What the look and keymap lines set.
struct Looks {
    std::array<Keymap, keymap_mode_count> keymaps = keymap_table;
    std::string pending_action = pending_action_text;
    std::array<ColourEntry, 256> colours = colour_table;
    std::array<Colour, 128> tval_colours = ::tval_colours;
    std::array<Colour, 256> bolt_colours = misc_symbol_colours;
    std::array<char, 256> bolt_symbols = misc_symbol_chars;
    std::vector<std::pair<FeatureColours, FeatureSymbols>> features;
    std::vector<KindLooks> kinds;
    std::vector<Look> species;

    Looks() {
        for (const Feature& feature : f_info) features.emplace_back(feature.current_colour, feature.current_symbol);
        for (const ObjectKind& kind : k_info) {
            kinds.push_back({{kind.colour, kind.symbol}, {kind.current_colour, kind.current_symbol}});
        }
        for (const Species& row : species_info) species.emplace_back(row.current_colour, row.current_symbol);
    }

    void put_back() const {
        put_back_value(keymap_table, keymaps);
        put_back_value(pending_action_text, pending_action);
        put_back_value(colour_table, colours);
        put_back_value(::tval_colours, tval_colours);
        put_back_value(misc_symbol_colours, bolt_colours);
        put_back_value(misc_symbol_chars, bolt_symbols);
        for (std::size_t at = 0; Feature & feature : f_info) {
            put_back_look(feature.current_colour, feature.current_symbol, features[at++]);
        }
        for (std::size_t at = 0; ObjectKind & kind : k_info) {
            put_back_look(kind.colour, kind.symbol, kinds[at].default_look);
            put_back_look(kind.current_colour, kind.current_symbol, kinds[at++].shown);
        }
        for (std::size_t at = 0; Species & row : species_info) {
            put_back_look(row.current_colour, row.current_symbol, species[at++]);
        }
    }
    friend bool operator==(const Looks&, const Looks&) = default;
};

/// A special key's name and the key codes that it stands for, as the trigger lines define them.
using TriggerTexts = std::tuple<std::string, std::string, std::string>;

std::vector<TriggerTexts> trigger_texts() {
    std::vector<TriggerTexts> texts;
    for (const TriggerKey& key : trigger_definitions) texts.emplace_back(key.name, key.key_code, key.shifted_key_code);
    return texts;
}

/// The special keys by which the actions and the keys of keymaps are spelt.
struct Spelling {
    std::string template_text = trigger_template;
    std::string modifier_chars = trigger_modifier_chars;
    std::vector<std::string> modifier_names = trigger_modifier_names;
    std::vector<TriggerTexts> definitions = trigger_texts();

    void put_back() const {
        trigger_template = template_text;
        trigger_modifier_chars = modifier_chars;
        trigger_modifier_names = modifier_names;
        trigger_definitions.clear();
        for (const auto& [name, key_code, shifted_key_code] : definitions) {
            trigger_definitions.push_back({name, key_code, shifted_key_code});
        }
    }
    friend bool operator==(const Spelling&, const Spelling&) = default;
};

/// The lines that set looks, keymaps, macros or options, the actions that the keymaps and macros take and the
/// special keys that spell them.
bool sets_looks(std::string_view line) {
    return line.size() >= 2 && line[1] == ':' &&
           std::string_view("ACEFKPRSTUVXY").find(line[0]) != std::string_view::npos;
}

/// The look, keymap, macro and option lines that the reading carried out, in order: the lines that take effect before
/// the one at which it stopped. Nothing when the file includes another, whose lines would have to be followed too (and
/// whose own bad line may be the one reported first).
std::optional<std::vector<std::string>> look_lines_carried_out(const std::string& path, std::optional<int> stop) {
    std::vector<std::string> lines;
    bool stopped = false;
    ConditionalFile file(path, evaluate_pref_expression);
    while (const auto line = file.next_line()) {
        if (line->starts_with('%')) return std::nullopt;
        stopped = stopped || file.line_number() == stop;
        if (!stopped && sets_looks(*line)) lines.push_back(*line);
    }
    return lines;
}

/// The macros, oldest first, and the options as the option lines leave them.
struct MacrosAndOptions {
    std::vector<std::pair<std::string, std::string>> macros;
    std::vector<bool> options;
    std::array<std::uint32_t, option_word_count> option_words = option_bit_words;

    MacrosAndOptions() {
        for (const Macro& macro : macro_table()) macros.emplace_back(macro.pattern, macro.action);
        for (const option_record& row : option_table) options.push_back(row.variable != nullptr && *row.variable);
    }

    void put_back() const {
        clear_macros();
        for (const auto& [pattern, action] : macros) add_macro(pattern, action);
        for (std::size_t at = 0; const option_record& row : option_table) {
            if (row.variable != nullptr) *row.variable = options[at];
            ++at;
        }
        option_bit_words = option_words;
    }
    friend bool operator==(const MacrosAndOptions&, const MacrosAndOptions&) = default;
};

/// What the look, keymap, macro and option lines set, and the spelling of special keys that they define.
struct Effects {
    Spelling spelling;
    Looks looks;
    MacrosAndOptions macros_and_options;

    void put_back() const {
        spelling.put_back();
        looks.put_back();
        macros_and_options.put_back();
    }
    friend bool operator==(const Effects&, const Effects&) = default;
};

/// The lines carried out again start from what the reading started from.
void check_lines_took_effect(const std::string& path, std::optional<int> stop, const Effects& before_reading) {
    const auto lines = look_lines_carried_out(path, stop);
    if (!lines) return;
    const Effects after_reading;
    before_reading.put_back();
    for (const std::string& line : *lines) {
        if (!process_pref_command(line)) fuzz_fault(format_text("'%s', carried out once, is refused again", line));
    }
    // A refused template line has already let go of the special keys defined before it, as in the reading.
    if (stop) process_pref_command(*line_of_file(path, *stop));
    if (!(Effects() == after_reading)) {
        fuzz_fault("the lines carried out before the end of the reading, carried out again from its start, give "
                   "other looks, keymaps, macros, options or special keys");
    }
}

/// Checks the report of a bad line, and gives the number of the line at which the reading stopped.
std::optional<int> check_the_report(const std::string& path, PrefResult result, const std::string& said) {
    const std::string report = format_text("ファイル'%s'の", path_as_text(path));
    const auto at = find_substring_sjis(said, report);
    if (result != PrefResult::bad_line) {
        if (at) fuzz_fault("a file that was read to its end reported a bad line");
        return std::nullopt;
    }
    if (!at) fuzz_fault("a bad line stopped the file without a report");
    const std::string_view rest = std::string_view(said).substr(*at + report.size());
    if (rest.empty() || !is_digit(rest.front())) fuzz_fault("the report gives no line number");
    const int number = leading_number(rest);
    const auto line = line_of_file(path, number);
    if (!line) fuzz_fault(format_text("the report names line %d, beyond the file", number));
    const Looks before;
    if (process_pref_command(*line)) fuzz_fault(format_text("line %d, reported as bad, is a good line", number));
    if (!(Looks() == before)) fuzz_fault(format_text("line %d, refused, changed a look or a keymap", number));

    const std::string quoted = format_text("('%s'を解析中)", *line);
    // The log keeps a long message in pieces and folds a piece that repeats the one before it, so only a text
    // that fits one piece is compared.
    if (text_width(quoted) <= longest_logged_piece && !string_ends_with(rest, quoted)) {
        fuzz_fault(format_text("the report does not show line %d", number));
    }
    return number;
}

} // namespace

int main(int argc, char** argv) {
    // A character is playing, as when the game reads the files of the user folder, so that messages are logged.
    return run_fuzz_target(argc, argv,
                           {.set_up =
                                [](const auto&) {
                                    seed_random(1);
                                    begin_quick_game();
                                    character_ready = true;
                                },
                            .read =
                                [](const std::string&, const std::string& bytes) {
                                    const std::string path = build_file_path(user_dir, "fuzzed.prf");
                                    replace_file(path, bytes);
                                    clear_message_log();
                                    const Effects before_reading;
                                    const PrefResult result = run_pref_file(path);
                                    const auto stop = check_the_report(path, result, logged_messages());
                                    check_lines_took_effect(path, stop, before_reading);
                                },
                            // A file may make Escape a macro of nothing; Return and space still end a wait.
                            .answers = {"\x1b", "\r", " "}});
}
