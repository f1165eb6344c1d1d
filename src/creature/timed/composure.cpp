/*
 * Ends what a creature keeps up by attention or posture: concentration, chants, learning, stances
 * and forms. Work to be redone is only flagged here: recalculation in the creature's own update
 * word, drawing in the redraw_word that all creatures share.
 */
#include "creature/timed/composure.h"

#include "core/message.h"
#include "creature/sighting.h"
#include "creature/timed_effects.h"
#include "magic/monster_power/learned_power.h"
#include "magic/realm/chant.h"
#include "model/creature.h"
#include "model/player_turn.h"

namespace {

void drop_action(creature_record& creature) {
    creature.action = Action::none;
    redraw_word |= Redraw::action;
}

} // namespace

// Sets flags only; the caller changes the concentration count itself.
void note_concentration_change(creature_record& creature) {
    redraw_word |= Redraw::effects;
    creature.update_word |= Update::bonuses | Update::monsters;
}

// Gives its message even when the count is already 0, which is why break_concentration tests
// first.
void lose_concentration(creature_record& creature) {
    show_message("集中力が途切れてしまった。");
    note_concentration_change(creature);
    creature.concentration = 0;
    concentration_reset_pending = false;
}

void break_concentration(creature_record& creature) {
    if (creature.concentration != 0) lose_concentration(creature);
}

void break_concentration_and_chants(creature_record& creature) {
    break_concentration(creature);
    if (creature.chant_word() != 0) stop_all_chants(creature);
}

void drop_form(creature_record& creature) {
    creature.defence_bits.clear(DefenceBit::any_form);
    creature.update_word |= Update::bonuses | Update::monsters;
    redraw_word |= Redraw::effects;
    drop_action(creature);
}

// An action has one value, so at most one of the three is ended. Learning flags no bonuses, a
// stance flags bonuses, and a form flags monsters too, through drop_form.
void lose_action_to_confusion(creature_record& creature) {
    if (creature.action == Action::learning) {
        show_named_if_sighted(creature, "%sは学習が続けられない！");
        new_power_highlight = false;
        drop_action(creature);
    } else if (creature.action == Action::stance) {
        show_named_if_sighted(creature, "%sの構えがとけた。");
        creature.defence_bits.clear(DefenceBit::any_stance);
        creature.update_word |= Update::bonuses;
        drop_action(creature);
    } else if (creature.action == Action::form) {
        show_named_if_sighted(creature, "%sの型は崩れた。");
        drop_form(creature);
    }
}
