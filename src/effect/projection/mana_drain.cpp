/*
 * Turns drained mana into hit points for the caster and asks for the matching display to be
 * redrawn; a caster at full health gets neither healing nor a message.
 */
#include "effect/projection/mana_drain.h"

#include <algorithm>

#include "core/message.h"
#include "model/creature.h"
#include "model/flag_words.h"
#include "monster/describe.h"
#include "world/disturb.h"

void feed_on_drained_mana(creature_record& caster, int mana, bool visible) {
    if (caster.hp >= caster.max_hp) return;
    // At 90 of 100 hit points, 5 mana would give 30 but heals only 10.
    caster.hp = std::min(caster.hp + 6 * mana, caster.max_hp);
    if (&caster == &player_creature) {
        redraw_word |= Redraw::hit_points;
    } else {
        redraw_health_bars_of(caster.list_index);
    }
    if (visible) show_message_formatted("%^sは気分が良さそうだ。", describe_creature(caster));
}
