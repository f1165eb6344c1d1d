/*
 * Draws spells and powers as text: a menu to choose from, a side window with what the player's
 * class can use, and a side window for an object kind that also lists the spells of a usable book.
 * Levels and base costs come from the spell tables, while adjusted costs, proficiencies and fail
 * chances are asked of the spell cost functions, so the lists agree with what those report. A
 * spell whose level reaches `spell_row::unusable_level` is shown as illegible and its study state
 * is not looked up. Colours carry that state, with a different set for the menu and the window.
 */
#include "effect/spell/spell_list.h"

#include <array>
#include <numeric>
#include <string>

#include "core/command_state.h"
#include "core/message.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "effect/spell/spell_cost.h"
#include "magic/mind/mind_power.h"
#include "magic/power/sniper.h"
#include "magic/realm/realm_spell.h"
#include "magic/realm/spell_table.h"
#include "model/creature.h"
#include "model/game_run.h"
#include "object/books.h"
#include "object/describe/describe_object.h"
#include "object/make/make_object.h"
#include "object/prompt/item_filter.h"

namespace {

constexpr const char* illegible = "(判読不能)";
constexpr int second_realm_column = 27;

// The order is the index into both colour arrays below, so a new state needs a colour in each at
// the same place.
enum class Study { forgotten, unlearned, untried, tried };

Study study_of(const creature_record& creature, Realm realm, int spell) {
    // Forgotten is tested first because it outranks the other bits: a spell that is both learned
    // and forgotten shows as forgotten.
    if (has_spell_bit(creature, creature.spell_forgotten_bits, realm, spell)) return Study::forgotten;
    if (!has_spell_bit(creature, creature.spell_learned_bits, realm, spell)) return Study::unlearned;
    return has_spell_bit(creature, creature.spell_worked_bits, realm, spell) ? Study::tried : Study::untried;
}

/// Both by `Study`.
constexpr std::array menu_colours = {Colour::yellow, Colour::light_blue, Colour::light_green, Colour::white};
constexpr std::array window_colours = {Colour::orange, Colour::red, Colour::yellow, Colour::white};

Colour menu_colour(const creature_record& creature, Realm realm, int spell, int level) {
    if (casts_without_study(creature)) {
        // These classes have no study state to show, so level decides. Yellow marks a spell within
        // the highest level reached but above the present one, as after a level drain.
        return level > creature.level_highest ? Colour::light_blue
               : level > creature.level       ? Colour::yellow
                                              : Colour::white;
    }
    // The realm check must come first. `has_spell_bit` would answer for a foreign realm with the
    // first realm's bits and colour the spell by an unrelated one.
    return creature.has_realm(realm) ? menu_colours[index_of(study_of(creature, realm, spell))] : Colour::light_blue;
}

// The top depends on the class and realm: a Red-Mage stops at skilled, the first realm goes to
// master and the second only to expert. The menu marks a spell at its top with '!'.
bool is_at_top_rank(const creature_record& creature, Realm realm, int experience) {
    if (creature.class_index == Class::red_mage) return experience >= spell_exp::skilled;
    if (realm == creature.first_realm) return experience >= spell_exp::master;
    return realm == creature.second_realm && experience >= spell_exp::expert;
}

std::string spell_menu_text(creature_record& creature, Realm realm, int spell, const spell_row& row) {
    const std::string name = realm_spell_name(creature, realm, spell);
    // These techniques show the plain cost from the table and have no rank or fail chance, which
    // matches the shorter heading in `print_spell`.
    if (realm == Realm::hissatsu) return format_text("%-25s %2d %4d", name, row.level, row.mana);

    const int experience = spell_skill_exp(creature, realm, spell);
    // The cut drops the closing bracket of the rank name, so one is put back; the result has to
    // fit the `%-4s` field.
    const std::string rank = cut_text(spell_rank_name(experience), 3) + "]";
    return format_text("%-25s%c%-4s %2d %4d %3d%% %s", name, is_at_top_rank(creature, realm, experience) ? '!' : ' ',
                       rank, row.level, adjusted_spell_mana_cost(creature, realm, spell, row.mana),
                       realm_spell_fail_chance(creature, realm, spell),
                       dispatch_realm_spell(creature, realm, spell, spell_mode::info).value_or(""));
}

std::string menu_prefix(int line, std::optional<int> selected) {
    // Each prefix takes five columns, so the names line up under the heading that `print_spell`
    // puts at `column + 5`. The letter follows the line in the menu, not the spell's number.
    if (command_from_menu && selected) return line == *selected ? "  》 " : "     ";
    return format_text("  %c) ", 'a' + line);
}

void list_mind_power(const creature_record& player, int number, const mind_power_record& power) {
    int chance = base_fail_chance(player, power.fail, power.level);
    Colour colour = Colour::white;
    // These two classes pay with hit points. A cost they cannot meet adds a flat 100, whereas
    // others add 5 for each missing point of mana: a cost of 12 with 9 mana left adds 15.
    // `bounded_fail_chance` later caps the figure shown at 95.
    if (is_one_of(player.class_index, Class::berserker, Class::ninja)) {
        if (power.cost > player.hp) {
            chance += 100;
            colour = Colour::red;
        }
    } else if (power.cost > player.mana) {
        chance += 5 * (power.cost - player.mana);
        colour = Colour::orange;
    }
    put_text_at(1, number + 2, colour,
                format_text("  %c) %-30s%2d %4d %3d%%%s", 'a' + number, power.name, power.level, power.cost,
                            bounded_fail_chance(player, chance), mind_power_info(player, number)));
}

void list_mind_powers(const creature_record& player, std::span<const mind_power_record> powers) {
    put_text_at_default(6, 1, "名前");
    put_text_at_default(36, 1, "Lv   MP 失率 効果");
    // Stops at the first power above the player's level, so the powers must be sorted by level or
    // later ones within reach would be left out.
    for (int number = 0; number < std::ssize(powers) && powers[number].level <= player.level; ++number)
        list_mind_power(player, number, powers[number]);
}

void list_realm(creature_record& player, Realm realm, int column) {
    if (realm == Realm::none) return;
    for (int spell = 0; spell < spells_per_realm; ++spell) {
        const bool legible = realm_spell_row(player.class_index, realm, spell).level < spell_row::unusable_level;
        const Colour colour = legible ? window_colours[index_of(study_of(player, realm, spell))] : Colour::light_dark;
        const std::string name = legible ? realm_spell_name(player, realm, spell) : illegible;
        // The label takes 5 columns and the name is cut to 20, which ends at 25 and keeps the
        // first realm clear of the second at column 27. The letters give the book and the place in
        // it.
        put_text_at(column, spell, colour,
                    format_text("%c/%c) %-20.20s", 'a' + spell / spells_per_book, 'a' + spell % spells_per_book, name));
    }
}

} // namespace

void print_spell(creature_record& creature, Realm realm, std::span<const int> spells, std::optional<int> selected,
                 int row, int column) {
    // Returns before anything is drawn, so a wrong realm leaves the screen as it was; the warning
    // appears only in wizard mode.
    if (!is_magic_realm(realm) && !is_technique_realm(realm)) {
        if (wizard_mode) show_message("警告！ print_spell が領域なしに呼ばれた");
        return;
    }

    erase_row(row, column);
    put_text_at_default(column + 5, row, "名前");
    put_text_at_default(column + 29, row, realm == Realm::hissatsu ? "  Lv   MP" : "熟練度 Lv   MP 失率 効果");

    int line = 0;
    for (const int spell : spells) {
        const spell_row entry = realm_spell_row(creature.class_index, realm, spell);
        const bool legible = entry.level < spell_row::unusable_level;
        const std::string text =
            legible ? spell_menu_text(creature, realm, spell, entry) : format_text("%-30s", illegible);
        const Colour colour = legible ? menu_colour(creature, realm, spell, entry.level) : Colour::light_dark;
        clear_line_and_put_text(column, row + 1 + line, colour, menu_prefix(line, selected) + text);
        ++line;
    }
    // Blanks the row under the last spell, so the menu is set off from whatever was on the screen
    // below it.
    erase_row(row + 1 + line, column);
}

void draw_spell_list_window() {
    creature_record& player = player_creature;
    erase_rows_from(0);
    // The branches exclude each other: a class with mind powers never gets realm lists here. For
    // the classes that cast without study the window stays blank, since there is no learned set to
    // show.
    if (const auto powers = mind_powers_of(player.class_index); !powers.empty()) {
        list_mind_powers(player, powers);
    } else if (player.class_index == Class::sniper) {
        list_sniper_techniques(player);
    } else if (!casts_without_study(player)) {
        list_realm(player, player.first_realm, 0);
        list_realm(player, player.second_realm, second_realm_column);
    }
}

void show_kind_in_window(creature_record& creature, int kind) {
    erase_rows_from(0);
    if (kind == 0) return;

    const object_record object = make_plain_object(kind);
    put_text_at_default(0, 0,
                        describe_object(object, ObjectDesc::name_only | ObjectDesc::no_count | ObjectDesc::as_known));
    if (!is_book_tval(object.tval) || !book_usable_by_class(object.tval, creature, object.sval)) return;

    std::array<int, spells_per_book> spells{};
    // A book's `sval` fixes its spells: 0 starts at spell 0, 1 at `spells_per_book`, and so on in
    // unbroken runs.
    std::iota(spells.begin(), spells.end(), object.sval * spells_per_book);
    print_spell(creature, realm_of_book(object.tval), spells, std::nullopt, 2, 0);
}
