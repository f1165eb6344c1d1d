/*
 * Keeps the hex chants of a player going, charges for them and ends them. The running chants are
 * bits of one word, one bit per spell, with a separate count that must be kept in step with it.
 * Each upkeep brings back paused chants, takes the mana, trains the spells and then dispatches
 * every running chant; lack of mana or anti-magic ends them all instead. Stopping goes through the
 * spell's own stop mode before its bit is cleared. The barrier tests at the end only read this
 * state and roll against a level.
 */
#include "magic/realm/chant.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/format.h"
#include "core/key_input.h"
#include "core/keys.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/random.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "core/wide_arithmetic.h"
#include "creature/action.h"
#include "effect/spell/spell_cost.h"
#include "game/exact_points.h"
#include "magic/realm/realm_spell.h"
#include "magic/realm/spell_table.h"
#include "model/creature.h"
#include "model/flag_words.h"
#include "model/species.h"
#include "monster/monster_list.h"
#include "world/map/drawing.h"

namespace {

/// From this level a chanter may choose which chant to stop.
constexpr int choosing_level = 35;

// Only the first realm counts; the other functions use this as their guard before they touch chant
// state.
bool chants_hexes(const creature_record& creature) {
    return creature.first_realm == Realm::hex;
}

// Returns a copy in rising spell order, so later changes to the word do not disturb a loop over
// it. The same order gives the letters of the stop menu.
std::vector<int> running_chants(const creature_record& chanter) {
    std::vector<int> chants;
    for (int spell = 0; spell < spells_per_realm; ++spell) {
        if ((chanter.chant_word() >> spell & 1) != 0) chants.push_back(spell);
    }
    return chants;
}

// Starting or ending a chant can change bonuses, hit points and mana, so they are marked here for
// recalculation and redrawing.
void request_chant_updates(creature_record& chanter) {
    chanter.update_word |= Update::bonuses | Update::hit_points | Update::mana | Update::spells;
    redraw_word |= Redraw::hit_points | Redraw::mana | Redraw::extras;
}

/// A third of the chants' costs, exact to the fraction, and one point for each chant beyond the first.
ExactPoints chant_cost(const creature_record& chanter) {
    ExactPoints total = 0;
    for (const int spell : running_chants(chanter)) {
        const int base = realm_spell_row(chanter.class_index, Realm::hex, spell).mana;
        total += adjusted_spell_mana_cost(chanter, Realm::hex, spell, base);
    }
    // The sum is in whole points and is scaled by `one_point` before the division, which keeps the
    // fraction. Two chants costing 10 and 15 come to 25 / 3, about 8.33, plus 1 for the second
    // chant: about 9.33 points.
    const auto third = divide_64(static_cast<std::uint64_t>(total * one_point), 3);
    return static_cast<ExactPoints>(third) + (chanter.chant_count() - 1) * one_point;
}

void take_up_paused_chants(creature_record& chanter) {
    show_message("詠唱を再開した。");
    redraw_word |= Redraw::map | Redraw::action | Redraw::effects;
    chanter.update_word |= Update::bonuses | Update::hit_points | Update::monsters;
    window_word |= Window::overhead | Window::dungeon_view;
    chanter.action = Action::chanting;
    request_map_redraw();
}

void practise_chants(creature_record& chanter) {
    for (const int spell : running_chants(chanter)) {
        const int level = realm_spell_row(chanter.class_index, Realm::hex, spell).level;
        // A reference, so the gain lands in the chanter's own record. The gain is worked out from
        // the proficiency before the addition.
        std::int16_t& proficiency = chanter.spell_proficiency[spell];
        proficiency = static_cast<std::int16_t>(proficiency + upkeep_practice_gain(chanter, proficiency, level));
    }
}

// The spell's stop mode runs while its bit is still set; only then do the word and the count
// change, together. The action is left alone and no update is requested, so the caller must do
// that.
void stop_one_chant(creature_record& chanter, int spell) {
    dispatch_realm_spell(chanter, Realm::hex, spell, spell_mode::stop);
    chanter.set_chant(Hex{static_cast<std::uint8_t>(spell)}, false);
    --chanter.chant_count();
}

void draw_stop_menu(const std::vector<int>& chants, creature_record& chanter) {
    clear_line_and_put_text(20, 1, "     名前");
    for (std::size_t entry = 0; entry < chants.size(); ++entry) {
        clear_line_and_put_text(20, static_cast<int>(entry) + 2,
                                format_text("%c)  %s", 'a' + static_cast<int>(entry),
                                            realm_spell_name(chanter, Realm::hex, chants[entry])));
    }
}

/// True when a chant was stopped.
bool choose_chant_to_stop(creature_record& chanter) {
    const std::vector<int> chants = running_chants(chanter);
    // The last letter comes from the count while the entries come from the word, which is why a
    // key is checked against both. Three chants offer a to c, and 'b' picks `chants[1]`.
    const int last = 'a' + chanter.chant_count() - 1;
    const std::string prompt = format_text("どの呪文の詠唱を中断しますか？(呪文 %c-%c, 'l'全て, ESC)", 'a', last);
    const SavedScreen screen;
    while (true) {
        draw_stop_menu(chants, chanter);
        const std::optional<int> answer = ask_for_key(prompt);
        if (!answer || is_one_of(*answer, 'z', 'Z')) return false;
        const int key = is_upper(*answer) ? to_lower(*answer) : *answer;
        // Tested before the entry letters, so 'l' always means all. Any key that fits nothing
        // brings the menu round again.
        if (key == 'l') {
            stop_all_chants(chanter);
            return true;
        }
        if (key >= 'a' && key <= last && key - 'a' < static_cast<int>(chants.size())) {
            stop_one_chant(chanter, chants[key - 'a']);
            return true;
        }
    }
}

/// The power of a barrier against a creature of `level`.
bool barrier_holds(const creature_record& chanter, Hex barrier, int level) {
    // The roll is made only when the barrier is being chanted, so otherwise no random number is
    // used up.
    if (!chants_hexes(chanter) || !chanter.chants(barrier)) return false;
    // The roll runs from 1 to `level`. A chanter of level 20 has power 30: against level 40 the
    // barrier holds 30 times in 40, and against level 30 or less it always holds.
    return chanter.level * 3 / 2 >= 1 + random_below(level);
}

} // namespace

void chant_upkeep() {
    creature_record& chanter = player_creature;
    if (!chants_hexes(chanter) || (chanter.chant_word() == 0 && chanter.paused_chant_word() == 0)) return;

    const bool resuming = chanter.paused_chant_word() != 0;
    // Paused chants return to the running word first, so that the checks below cover them and can
    // end them properly. The count is not touched here, and `chant_cost` reads it as it stands.
    if (resuming) {
        chanter.set_chant_word(chanter.paused_chant_word());
        chanter.set_paused_chant_word(0);
    }
    if (chanter.anti_magic) {
        stop_all_chants(chanter);
        return;
    }

    const ExactPoints cost = chant_cost(chanter);
    // Mana equal to the cost is enough and leaves zero. When it falls short nothing is taken, and
    // every chant ends.
    if (exact_mana(chanter) < cost) {
        stop_all_chants(chanter);
        return;
    }
    set_exact_mana(chanter, exact_mana(chanter) - cost);
    redraw_word |= Redraw::mana;

    // Announced only after the payment, so chants that could not be paid for are never reported as
    // resumed.
    if (resuming) take_up_paused_chants(chanter);
    practise_chants(chanter);
    for (int spell = 0; spell < spells_per_realm; ++spell) {
        // The word is read afresh at each step, because a dispatched spell may end chants; one
        // stopped earlier in the loop then gets no upkeep.
        if (!chants_hexes(chanter) || (chanter.chant_word() >> spell & 1) == 0) continue;
        dispatch_realm_spell(chanter, Realm::hex, spell, spell_mode::upkeep);
    }
}

// Runs the upkeep of the delayed spell by its kind, without looking at the chant word. The turn
// counter is only read here.
void tick_hex_delayed_spell() {
    creature_record& chanter = player_creature;
    if (!chants_hexes(chanter) || chanter.delayed_hex_turns() == 0) return;
    switch (chanter.delayed_hex_kind()) {
    case DelayedHex::endurance:
        dispatch_realm_spell(chanter, Realm::hex, index_of(Hex::endurance), spell_mode::upkeep);
        break;
    case DelayedHex::revenge:
        dispatch_realm_spell(chanter, Realm::hex, index_of(Hex::revenge), spell_mode::upkeep);
        break;
    case DelayedHex::none: break;
    }
}

bool chant_limit_reached() {
    const creature_record& chanter = player_creature;
    // One chant below level 15, two from 15, three from 30 and four from 45; the cap keeps it at
    // four from level 60 on.
    const int limit = std::min(chanter.level / 15 + 1, 4);
    return chanter.chant_count() >= limit;
}

bool command_stop_chant() {
    creature_record& chanter = player_creature;
    if (!chants_hexes(chanter) || chanter.chant_word() == 0) {
        show_message("呪文を詠唱していません。");
        return false;
    }
    // With a single chant there is nothing to choose, and below the choosing level everything
    // stops at once.
    if (chanter.chant_count() == 1 || chanter.level < choosing_level) {
        stop_all_chants(chanter);
        return true;
    }
    const bool stopped = choose_chant_to_stop(chanter);
    // Needed after a single stop, which requests no updates itself. It also runs when the player
    // backs out.
    request_chant_updates(chanter);
    return stopped;
}

// Each running chant gets its stop call before the word and the count are cleared, since the loop
// finds the chants by their bits. The action is reset only if it is chanting, so another action
// goes on. With no chant running it still clears the state and requests the updates.
void stop_all_chants(creature_record& creature) {
    for (int spell = 0; spell < spells_per_realm; ++spell) {
        if (chants_hexes(creature) && (creature.chant_word() >> spell & 1) != 0) {
            dispatch_realm_spell(creature, Realm::hex, spell, spell_mode::stop);
        }
    }
    creature.set_chant_word(0);
    creature.chant_count() = 0;
    if (creature.action == Action::chanting) set_creature_action(creature, Action::none);
    request_chant_updates(creature);
}

// The roll is against the level of the monster's species.
bool hex_barrier_blocks_teleport(const creature_record& monster, const creature_record& chanter) {
    return barrier_holds(chanter, Hex::anti_teleport_barrier, species_info[monster.species].level);
}

bool hex_barrier_blocks_spell(const creature_record& chanter, const creature_record& caster) {
    // The caster's level is doubled, which makes spells harder to block: chanter and caster both
    // at level 30 set 45 against a roll of 1 to 60, so three in four are stopped.
    return barrier_holds(chanter, Hex::anti_magic_barrier, 2 * caster.level);
}

// Takes an index into `monster_list`, which must be valid as it is used unchecked.
bool hex_barrier_blocks_breeding(int monster_index, const creature_record& chanter) {
    return barrier_holds(chanter, Hex::anti_multiplying_barrier,
                         species_info[monster_list[monster_index].species].level);
}
