#pragma once

#include <cstdint>

#include "model/creature.h"
#include "monster/turn/timed_lists.h"

// The steps that the setters of the timed effects share.

using TimedCounter = std::int16_t creature_record::*;

/// When a setter asks for the bar of status effects to be redrawn.
enum class BarRedraw { always, when_noticed, never };

/// An effect that is simply on or off.
struct TimedEffect {
    using Test = bool (*)(const creature_record&);
    using Step = void (*)(creature_record&);

    TimedCounter counter = nullptr;
    /// In these two, "%s" stands for the creature.
    const char* start_message = nullptr;
    const char* end_message = nullptr;
    bool told_unseen = false; ///< The messages skip the sighting test.

    // What a noticed change asks for. The map brings the map windows with it.
    BarRedraw bar = BarRedraw::always;
    Flags<Update> updates = Update::bonuses;
    Flags<Redraw> redraws{};

    Test pinned = nullptr;      ///< While this holds, the counter is 1 whatever is asked.
    Test quiet = nullptr;       ///< Something else gives the same effect, so its coming and going is not noticed.
    Test quiet_start = nullptr; ///< The same for the start alone.
    Step on_start = nullptr;
    Step on_end = nullptr;
};

int clamp_timed_turns(int turns);

/// The setter of a plain effect. Without `force` a running effect is never shortened.
bool set_timed_effect(const TimedEffect& effect, creature_record& creature, int turns, bool force);

/// If the new counter starts or ends the effect, tells so and carries out what follows. True when that is noticed.
bool announce_timed_change(const TimedEffect& effect, creature_record& creature, int turns);

/// Keeps a monster's place in a timed list in step with a counter that is about to be set. True when that changed.
bool update_timed_list(monster_timed_kind kind, TimedCounter counter, creature_record& monster, int turns);

/// The silent setter for a monster's counter that has a timed list. True when the effect started or ended.
bool set_monster_counter(monster_timed_kind kind, TimedCounter counter, creature_record& monster, int turns);

/// Interrupts the player, if the options ask for that when a status changes.
void disturb_for_status_change();

/// The end of a noticed change: disturbs the player, and recalculates and redraws at once.
void finish_status_change(creature_record& creature, Flags<Update> updates, Flags<Redraw> redraws);

/// Delays the creature's next action by about one turn.
void lose_a_turn(creature_record& creature);
