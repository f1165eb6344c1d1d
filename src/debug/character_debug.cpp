/*
 * Lets the debug commands rewrite the player's figures, cure the player and reroll a creature's
 * hit points. debug_edit_character runs the edit functions in order, each of which returns false
 * when its question is cancelled, and that ends the chain. debug_cure_all restores what was
 * drained and ends the timed ailments through a table of setters. Changes that show on screen or
 * feed other values are flagged in update_word, redraw_word and window_word. Only
 * reroll_life_rating processes that pending work at once.
 */
#include "debug/character_debug.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/format.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/text.h"
#include "creature/body.h"
#include "creature/experience.h"
#include "creature/hunger.h"
#include "creature/pending.h"
#include "creature/stats.h"
#include "creature/timed_effects.h"
#include "creature/traits.h"
#include "debug/life_rating.h"
#include "effect/spell/spell_cost.h"
#include "model/class_skills.h"
#include "model/creature.h"
#include "model/flag_words.h"

namespace {

constexpr int max_proficiency = 8000;
constexpr int highest_divine_rank = 30;
/// The food level that a cure leaves: just short of full.
constexpr int cured_food_level = 14999;

// Stats confirmed before a cancelled question stay changed, as each is written before the next is
// asked.
bool edit_stats(creature_record& player) {
    for (int index = 0; index < stat_count; ++index) {
        const auto stat = static_cast<Stat>(index);
        const int limit = player.stat_limit[stat];
        const auto value =
            ask_for_number(format_text("%s (3-%d): ", stat_labels[stat], limit), player.stat_undrained[stat], 3);
        if (!value) return false;
        // Both values are set, so a drain on the stat disappears with the edit. With a limit of
        // 118, an answer of 200 is stored as 118 and an answer of 1 as 3.
        player.stat_undrained[stat] = player.stat_current[stat] =
            static_cast<std::int16_t>(std::clamp(*value, 3, limit));
    }
    return true;
}

// Gives each proficiency the same value, cut to its own cap. For 8000 and a class cap of 4000 the
// weapon gets 4000, while a cap of 0 leaves it at 0.
void set_every_proficiency(creature_record& player, int value) {
    const ClassSkills& skills = s_info[player.class_index];
    for (std::size_t group = 0; group < player.weapon_proficiency.size(); ++group) {
        for (std::size_t sval = 0; sval < player.weapon_proficiency[group].size(); ++sval)
            player.weapon_proficiency[group][sval] =
                static_cast<std::int16_t>(std::min<int>(value, skills.weapon_max[group][sval]));
    }
    for (std::size_t skill = 0; skill < player.skill_proficiency.size(); ++skill)
        player.skill_proficiency[skill] = static_cast<std::int16_t>(std::min<int>(value, skills.skill_max[skill]));
    for (std::size_t slot = 0; slot < player.spell_proficiency.size(); ++slot) {
        // Slots below spells_per_realm may reach master, and those from there on stop at expert.
        const int cap = slot < spells_per_realm ? spell_exp::master : spell_exp::expert;
        player.spell_proficiency[slot] = static_cast<std::int16_t>(std::min(value, cap));
    }
}

bool edit_proficiency(creature_record& player) {
    const auto answer = ask_for_number("熟練度: ", max_proficiency, 9);
    if (!answer) return false;
    set_every_proficiency(player, std::clamp<int>(static_cast<std::int16_t>(*answer), 0, max_proficiency));
    return true;
}

bool edit_gold(creature_record& player) {
    const auto value = ask_for_number("Gold: ", player.gold, 9);
    if (!value) return false;
    player.gold = std::max(*value, 0);
    return true;
}

bool edit_experience(creature_record& player) {
    const auto value = ask_for_number("Experience: ", player.exp, 9);
    if (!value) return false;
    // The answer is dropped for an android, but true is returned so that the questions after this
    // one still come.
    if (creature_has_trait(Trait::form_android, player)) return true;
    player.exp = player.exp_max = std::max(*value, 0);
    // The level follows from the experience, so it has to be checked after both totals are
    // written.
    check_experience_level(player);
    return true;
}

// The rank is held between -1 and highest_divine_rank. The level check runs afterwards, as it does
// for experience.
bool edit_divine_rank(creature_record& player) {
    const auto value = ask_for_number("Devine Rank: ", player.divine_rank, 2);
    if (!value) return false;
    player.divine_rank = static_cast<std::int16_t>(std::clamp(*value, -1, highest_divine_rank));
    check_experience_level(player);
    return true;
}

// Edits just the first word of the authority bits, as one number; the other words stay as they
// are.
bool edit_authority(creature_record& player) {
    const auto value = ask_for_number("Authority: ", static_cast<int>(player.authority_bits[0]), 2);
    if (!value) return false;
    player.authority_bits[0] = static_cast<std::uint32_t>(*value);
    return true;
}

void restore_stats(creature_record& player) {
    for (int index = 0; index < stat_count; ++index) {
        const auto stat = static_cast<Stat>(index);
        // Stats that are not drained are skipped, so an undamaged player causes no recalculation
        // or redraw.
        if (player.stat_current[stat] == player.stat_undrained[stat]) continue;
        player.stat_current[stat] = player.stat_undrained[stat];
        player.update_word |= Update::bonuses;
        redraw_word |= Redraw::stats;
    }
}

void restore_vitals(creature_record& player) {
    if (player.hp < player.max_hp) {
        player.hp = player.max_hp;
        // The fraction is the part of a point not yet gained. It is cleared so that nothing is
        // carried beyond the maximum.
        player.hp_fraction = 0;
        redraw_word |= Redraw::hit_points;
        window_word |= Window::character;
    }
    if (player.mana < player.max_mana) {
        player.mana = player.max_mana;
        player.mana_fraction = 0;
        redraw_word |= Redraw::mana;
        window_word |= Window::spells | Window::character;
    }
}

// Setters that take just a creature and a duration fit this table. set_timed_slow has a third
// parameter, so debug_cure_all calls it by itself.
constexpr bool (*ailment_setters[])(creature_record&, int) = {
    set_timed_blind,     set_timed_confused,      set_timed_poisoned, set_timed_afraid,
    set_timed_paralyzed, set_timed_hallucination, set_timed_stun,     set_timed_cut,
};

} // namespace

void reroll_life_rating(creature_record& creature, bool show) {
    roll_creature_hp_table(creature);
    // Read from the new table, so it must follow the roll. The division rounds down: with a hit
    // die of 10 the divisor is 702, so a last entry of 351 gives 70200 / 702 = 100, and one of 400
    // gives 113.
    const int rating = creature.hp_table.back() * 200 / (64 * creature.hit_die + 62);
    creature.update_word |= Update::hit_points;
    redraw_word |= Redraw::hit_points;
    window_word |= Window::character;
    // Runs before the message, so that the new hit points are already worked out when the player
    // reads it.
    process_all_pending(creature);
    if (show) {
        show_message_formatted("現在の体力ランクは %d/100 です。", rating);
        creature.knowledge_bits |= Knowledge::life_rating;
    } else {
        show_message("体力ランクが変わった。");
        // What the player knew was the old rating, so the knowledge is withdrawn when the new one
        // is not shown.
        creature.knowledge_bits.clear(Knowledge::life_rating);
    }
}

void debug_edit_character() {
    creature_record& player = player_creature;
    for (auto edit : {edit_stats, edit_proficiency, edit_gold, edit_experience, edit_divine_rank, edit_authority}) {
        // A cancelled question ends the whole edit, but the values set by earlier questions
        // remain.
        if (!edit(player)) return;
    }
}

void debug_cure_all() {
    creature_record& player = player_creature;
    restore_stats(player);
    restore_experience_level(player);
    restore_vitals(player);
    // A duration of 0 ends the effect.
    for (auto set_ailment : ailment_setters) set_ailment(player, 0);
    set_timed_slow(player, 0, false);
    set_food_level(player, cured_food_level);
}
