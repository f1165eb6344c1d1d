/*
 * Carries a timed counter from its old value to a new one in a fixed order. The change is judged
 * and told while the old count still stands, then the count is stored, and then recalculation and
 * redrawing run on the new one. An on-off effect takes this path with messages and follow-up
 * steps, while a monster's counter takes a silent one that keeps a timed list in step.
 */
#include "creature/timed/protocol.h"

#include <algorithm>

#include "core/message.h"
#include "core/random.h"
#include "core/text.h"
#include "creature/pending.h"
#include "creature/sighting.h"
#include "creature/timed_effects.h"
#include "model/options.h"
#include "world/disturb.h"
#include "world/map/drawing.h"

namespace {

// An unset test counts as not holding, so an effect can leave out the tests it does not need.
bool holds(TimedEffect::Test test, const creature_record& creature) {
    return test != nullptr && test(creature);
}

void tell(const TimedEffect& effect, const creature_record& creature, std::string_view message) {
    if (effect.told_unseen) {
        show_message(message);
    } else if (contains_text(message, "%s")) {
        show_named_if_sighted(creature, message);
    } else {
        show_if_sighted(creature, message);
    }
}

} // namespace

int clamp_timed_turns(int turns) {
    return std::clamp(turns, 0, max_timed_turns);
}

bool set_timed_effect(const TimedEffect& effect, creature_record& creature, int turns, bool force) {
    if (creature.is_dead) return false;
    turns = holds(effect.pinned, creature) ? 1 : clamp_timed_turns(turns);
    // With 20 turns left, a new 10 is refused, but 0 goes through, so an effect can be ended
    // without force.
    if (!force && turns > 0 && creature.*effect.counter > turns) return false;

    const bool noticed = announce_timed_change(effect, creature, turns);
    if (effect.bar == BarRedraw::always || (effect.bar == BarRedraw::when_noticed && noticed)) {
        redraw_word |= Redraw::effects;
    }
    creature.*effect.counter = turns;
    if (noticed) finish_status_change(creature, effect.updates, effect.redraws);
    return noticed;
}

bool announce_timed_change(const TimedEffect& effect, creature_record& creature, int turns) {
    const bool starts = turns > 0;
    if (starts == (creature.*effect.counter > 0)) return false;
    // Silence also skips on_start and on_end, and the false makes set_timed_effect leave out its
    // updates. The counter is stored all the same.
    if (holds(effect.quiet, creature) || (starts && holds(effect.quiet_start, creature))) return false;

    tell(effect, creature, starts ? effect.start_message : effect.end_message);
    if (const TimedEffect::Step step = starts ? effect.on_start : effect.on_end) step(creature);
    return true;
}

bool update_timed_list(monster_timed_kind kind, TimedCounter counter, creature_record& monster, int turns) {
    const bool starts = turns > 0;
    if (monster.is_dead || starts == (monster.*counter > 0)) return false;
    if (starts) {
        add_to_monster_timed_list(kind, monster);
    } else {
        remove_from_monster_timed_list(kind, monster);
    }
    return true;
}

bool set_monster_counter(monster_timed_kind kind, TimedCounter counter, creature_record& monster, int turns) {
    if (monster.is_dead) return false;
    // Must come before the store, since a start or an end is found by comparing with the old
    // counter.
    const bool noticed = update_timed_list(kind, counter, monster, turns);
    monster.*counter = clamp_timed_turns(turns);
    return noticed;
}

void disturb_for_status_change() {
    if (disturb_state) disturb_player(player_creature, false);
}

void finish_status_change(creature_record& creature, Flags<Update> updates, Flags<Redraw> redraws) {
    disturb_for_status_change();
    creature.update_word |= updates;
    redraw_word |= redraws;
    if (redraws.has(Redraw::map)) request_map_redraw();
    // Comes last, so that the requests gathered above are part of what it works off.
    process_all_pending(creature);
}

void lose_a_turn(creature_record& creature) {
    // The amount is scattered around 100, so the length of the delay varies.
    creature.energy_to_act += random_normal(100, 25);
}
