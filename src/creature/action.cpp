/*
 * Switches a creature from one action to another. The switch closes the old action with its
 * message and resets the state that belongs to it, stores the new action, then announces it and
 * requests the recalculation and redrawing that follow. Asking for the action already under way
 * does nothing.
 */
#include "creature/action.h"

#include "core/message.h"
#include "magic/monster_power/learned_power.h"
#include "magic/realm/song.h"
#include "model/player_turn.h"

namespace {

const char* start_message(Action action) {
    switch (action) {
    case Action::searching: return "注意深く歩き始めた。";
    case Action::learning: return "学習を始めた。";
    case Action::fishing: return "水面に糸を垂らした．．．";
    case Action::fast_walking: return "足が羽のように軽くなった。";
    // Null means a silent start; the caller tests for it before showing a message.
    default: return nullptr;
    }
}

void leave_action(creature_record& creature) {
    switch (creature.action) {
    case Action::none:
    case Action::fishing: break;
    case Action::searching:
        show_message("探索をやめた。");
        redraw_word |= Redraw::speed;
        break;
    case Action::resting: resting_count = 0; break;
    case Action::learning:
        show_message("学習をやめた。");
        new_power_highlight = false;
        break;
    case Action::stance:
        show_message("構えをといた。");
        // The bits go with the action: left set, they would still mark a stance after the action
        // had changed.
        creature.defence_bits.clear(DefenceBit::any_stance);
        break;
    case Action::form:
        show_message("型を崩した。");
        creature.defence_bits.clear(DefenceBit::any_form);
        creature.update_word |= Update::monsters;
        redraw_word |= Redraw::effects;
        break;
    case Action::singing: show_message("歌うのをやめた。"); break;
    case Action::fast_walking: show_message("足が重くなった。"); break;
    case Action::chanting: show_message("呪文の詠唱を中断した。"); break;
    }
}

} // namespace

void set_creature_action(creature_record& creature, Action action) {
    const Action previous = creature.action;
    if (action == previous) return;

    // Must run while `action` still holds the old value, which selects what to undo.
    leave_action(creature);
    creature.action = action;
    // Only now: `end_song` comes back here if it finds the creature still singing.
    if (previous == Action::singing) end_song(creature);

    if (const char* message = start_message(action)) show_message(message);
    if (action == Action::searching) redraw_word |= Redraw::speed;
    creature.update_word |= Update::bonuses;
    redraw_word |= Redraw::action;
}
