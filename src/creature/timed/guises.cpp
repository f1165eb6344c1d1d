// Changed shapes, and hiding in shadows.

#include "creature/sighting.h"
#include "creature/timed/protocol.h"
#include "creature/timed_effects.h"
#include "model/grid.h"

namespace {

void end_shape(creature_record& creature) {
    show_if_sighted(creature, "変身が解けた。");
    const bool was_demon = creature.shape_kind == Shape::demon;
    // Cleared before the fire resistance is reset, because the demon shape pins that counter at 1.
    // With the shape gone the 0 can take hold, unless race and level pin it as well.
    creature.shape_kind = Shape::none;
    if (was_demon) set_timed_resist_fire(creature, 0, true);
}

} // namespace

bool set_timed_transformation(creature_record& creature, int turns, Shape kind, bool force) {
    if (creature.is_dead) return false;
    turns = clamp_timed_turns(turns);

    const bool running = creature.timed_shape > 0;
    // A different kind replaces the running shape whatever turns it has left. For the same kind
    // with 20 turns left, 10 is refused without force, while 30 is stored but still returns false,
    // since nothing noticeable changed.
    const bool new_shape = turns > 0 && (!running || kind != creature.shape_kind);
    const bool ends = turns == 0 && running;
    if (new_shape) {
        show_if_sighted(creature, "自分の体が変わってゆくのを感じた。");
        creature.shape_kind = kind;
    } else if (ends) {
        end_shape(creature);
    } else if (!force && creature.timed_shape > turns) {
        return false;
    }

    creature.timed_shape = turns;
    if (!new_shape && !ends) return false;
    finish_status_change(creature, Update::bonuses | Update::hit_points, Redraw::basic | Redraw::effects);
    return true;
}

bool set_timed_shadow(creature_record& creature, bool on) {
    if (creature.is_dead || on == creature.defence_bits.has(DefenceBit::shadow)) return false;

    if (on) {
        const bool thin = cell_at(creature.pos()).info.has(CellInfo::monster_lit);
        show_if_sighted(creature, thin ? "敵の目から薄い影の中に覆い隠された。" : "敵の目から影の中に覆い隠された！");
        // Both light states start out equal, taken from the cell in which the creature hides.
        creature.in_monster_light = creature.in_monster_light_before = thin;
    } else {
        show_if_sighted(creature, "再び敵の目にさらされるようになった。");
    }
    creature.defence_bits.set(DefenceBit::shadow, on);
    // The shadow is a flag without a counter, and its change asks for the bar and a disturbance
    // but for no recalculation.
    redraw_word |= Redraw::effects;
    disturb_for_status_change();
    return true;
}
