/*
 * Reads a trait list word by word and stores each trait's three numbers at the trait's position in
 * `creature_flag_info`. A later entry for the same trait overwrites an earlier one. A bad entry
 * abandons the line, but the entries before it are already stored.
 */
#include "data/edit/trait_list.h"

#include <algorithm>

#include "data/fields.h"
#include "data/parse_error.h"
#include "data/scanner.h"
#include "model/trait_info.h"

namespace {

struct TraitLevels {
    int gain = 1;
    int lose = 61;
    int chance = 100;
};

void set_trait_levels(trait_level_table& table, std::string_view name, TraitLevels levels) {
    const auto found = std::ranges::find(creature_flag_info, name, &TraitInfo::symbol_name);
    const auto number = found - creature_flag_info.begin();
    require(!name.empty() && found != creature_flag_info.end() && number < trait_level_table::size);
    table.gain[number] = levels.gain;
    table.lose[number] = levels.lose;
    table.chance[number] = levels.chance;
}

// "BREATHES_FIRE[50%]:10:30" gives gain 10, lose 30 and chance 50; a plain "FLIES" keeps 1, 61 and
// 100.
void parse_trait_entry(trait_level_table& table, std::string_view entry) {
    TraitLevels levels;
    Scanner scanner(entry);
    Scanner head(scanner.take_until(':'));
    if (head.rest() != entry) levels.gain = scanner.number();
    if (scanner.accept(":")) levels.lose = scanner.try_number().value_or(levels.lose);

    // Measured before `take_until` shortens the rest: a name shorter than this means that a '['
    // follows it.
    const std::size_t whole_length = head.rest().size();
    const std::string_view name = head.take_until('[');
    if (name.size() < whole_length) levels.chance = head.number();
    set_trait_levels(table, name, levels);
}

} // namespace

void parse_trait_list(trait_level_table& table, std::string_view list) {
    for (const std::string_view entry : split_flag_words(list)) {
        // Words that begin with "1_IN_" and a number are passed over, not looked up as traits.
        if (!number_after(entry, "1_IN_")) parse_trait_entry(table, entry);
    }
}
