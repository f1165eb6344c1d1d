/*
 * Evaluates the bracketed prefix expressions of preference and map files to a string. `Evaluator`
 * walks the text once by recursive descent: `term` reads either a token or a call, and `call`
 * gathers its operands through `term` again before `apply` works out the result. The position in
 * `rest_` and the last `terminator_` are shared by all levels of the recursion. The two entry
 * points differ only in their `Dialect`, which supplies the variables and the treatment of empty
 * operands in comparisons.
 */
#include "data/condition.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "core/format.h"
#include "core/table_lookup.h"
#include "core/text.h"
#include "creature/class_table.h"
#include "data/front_end_names.h"
#include "data/realm_names.h"
#include "game/quest_abandon.h"
#include "model/creature.h"
#include "model/game_run.h"
#include "model/location.h"
#include "model/quest.h"
#include "model/race_info.h"

namespace {

// Neither marker is "0", so a condition that comes out as one of them counts as true.
constexpr const char* unknown_value = "?o?o?";
constexpr const char* unclosed_value = "?x?x?";

using Values = std::vector<std::string>;

std::string truth(bool holds) {
    return holds ? "1" : "0";
}

/// The player's name as a single token.
std::string player_token() {
    std::string token;
    for (const std::string_view character : characters_of(player_creature.name)) {
        // These characters would end a token in an expression, so a file has to write the name "A
        // [B]" as "A__B_".
        token += is_one_of(character, " ", "[", "]") ? "_" : character;
    }
    return token;
}

std::string shared_variable(std::string_view name) {
    const creature_record& player = player_creature;
    if (name == "SYS") return system_name;
    if (name == "GRAF") return graf_name;
    if (name == "MONOCHROME") return monochrome_display ? "ON" : "OFF";
    if (name == "RACE") return race_info.contains(index_of(player.race1)) ? race_info[player.race1].e_name : "";
    if (name == "CLASS") return is_real(player.class_index) ? class_table[player.class_index].e_name : "";
    if (name == "REALM1") return realm_english_names(player.first_realm);
    if (name == "REALM2") return realm_english_names(player.second_realm);
    if (name == "PLAYER") return player_token();
    return unknown_value;
}

std::string pref_variable(std::string_view name) {
    if (name == "KEYBOARD") return keyboard_name;
    // `EQU` compares text, so level 5 is matched by "05" here, but by "5" in a map file. Likewise
    // 1234 gold is "000001234".
    if (name == "LEVEL") return format_text("%02d", player_creature.level);
    if (name == "AUTOREGISTER") return truth(player_creature.autoregister_state);
    if (name == "MONEY") return format_text("%09d", player_creature.gold);
    return shared_variable(name);
}

// Splits names such as "QUEST12" into stem and number; no value means that the stem does not
// match.
std::optional<int> numbered_variable(std::string_view name, std::string_view stem) {
    if (!name.starts_with(stem)) return std::nullopt;
    return leading_number(name.substr(stem.size()));
}

std::string map_variable(std::string_view name) {
    if (name == "TOWN") return std::to_string(current_town);
    if (name == "LEVEL") return std::to_string(player_creature.level);
    if (name == "QUEST_NUMBER") return std::to_string(current_quest);
    if (name == "LEAVING_QUEST") return std::to_string(last_quest_left);
    if (name == "VARIANT") return "QUELLMIRE";
    if (name == "WILDERNESS") return "NORMAL";
    // "QUEST_NUMBER" begins with this stem as well, so it has to be matched before this point.
    if (const auto quest = numbered_variable(name, "QUEST")) {
        return std::to_string(quest_list.contains(*quest) ? index_of(quest_list[*quest].status) : 0);
    }
    // Not a fresh roll: while `town_seed` stays the same, every "RANDOM4" gives the same value,
    // such as 2 for a seed of 10. A bound of 0 or less gives 0, which avoids a division by zero.
    if (const auto bound = numbered_variable(name, "RANDOM"))
        return std::to_string(*bound > 0 ? town_seed % *bound : 0);
    return shared_variable(name);
}

/// What sets the two kinds of file apart.
struct Dialect {
    std::string (*variable)(std::string_view name);
    /// In a comparison an empty operand is never compared with the one before it; this says whether the next one is
    /// compared with it, as 0.
    bool empty_operand_counts;
};

// Holds only a view, so the text must outlive it.
class Evaluator {
public:
    Evaluator(std::string_view text, Dialect dialect) : rest_(text), dialect_(dialect) {}

    std::string term() {
        while (!rest_.empty() && is_space(rest_[0])) rest_.remove_prefix(1);
        const std::string value = rest_.starts_with('[') ? call() : token();
        // Exactly one character after the term is consumed and remembered. After a nested call
        // this is the character behind its "]", which tells the outer call whether its own list
        // goes on.
        terminator_ = rest_.empty() ? '\0' : rest_[0];
        if (!rest_.empty()) rest_.remove_prefix(1);
        return value;
    }

private:
    std::string token() {
        std::string text;
        // Steps by whole characters, so only the first byte of each is tested as a possible end.
        while (!rest_.empty() && is_token_character(rest_[0])) {
            const std::string_view character = character_at(rest_, 0);
            text += character;
            rest_.remove_prefix(character.size());
        }
        return text.starts_with('$') ? dialect_.variable(std::string_view(text).substr(1)) : text;
    }

    static bool is_token_character(char byte) {
        return is_lead_byte(byte) || (is_printable(byte) && !is_one_of(byte, ' ', '[', ']'));
    }

    std::string call() {
        rest_.remove_prefix(1);
        const std::string function = term();
        Values operands;
        while (!function.empty() && !rest_.empty() && terminator_ != ']') operands.push_back(term());
        // Running out of text leaves another terminator than "]". A blank before the bracket, as
        // in "[LEQ 1 2 ]", yields one more, empty operand.
        return terminator_ == ']' ? apply(function, operands) : unclosed_value;
    }

    std::string apply(std::string_view function, const Values& operands) const {
        const auto count = [&](std::string_view value) { return std::ranges::count(operands, value); };
        // True when some operand is neither empty nor "0"; without operands it is false.
        if (function == "IOR") return truth(count("") + count("0") < std::ssize(operands));
        // Only "0" fails, so empty operands pass and an empty list is true.
        if (function == "AND") return truth(count("0") == 0);
        if (function == "NOT") return truth(count("1") == 0);
        // The first operand counts itself, so more than one means that a later one equals it:
        // "[EQU $CLASS Mage Priest]" holds for either class.
        if (function == "EQU") return truth(!operands.empty() && count(operands[0]) > 1);
        if (function == "LEQ") return truth(is_ordered(operands, std::less_equal()));
        if (function == "GEQ") return truth(is_ordered(operands, std::greater_equal()));
        return unknown_value;
    }

    template <typename Order>
    bool is_ordered(const Values& operands, Order in_order) const {
        std::optional<int> previous;
        for (const std::string& operand : operands) {
            const int number = leading_number(operand);
            // With operands 5, empty and 3, `LEQ` holds in a preference file, where 3 is compared
            // with 0, but fails in a map file, where it is compared with 5.
            if (!operand.empty() && previous && !in_order(*previous, number)) return false;
            if (!operand.empty() || dialect_.empty_operand_counts) previous = number;
        }
        return true;
    }

    std::string_view rest_;
    Dialect dialect_;
    char terminator_ = '\0'; ///< The character that ended the last term.
};

} // namespace

std::string evaluate_pref_expression(std::string_view text) {
    return Evaluator(text, {.variable = pref_variable, .empty_operand_counts = true}).term();
}

std::string evaluate_map_expression(std::string_view text) {
    return Evaluator(text, {.variable = map_variable, .empty_operand_counts = false}).term();
}
