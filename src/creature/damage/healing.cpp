/*
 * Gives back lost hit points up to the maximum, and changes a creature's wounds into lighter or
 * new ones.
 */
#include "creature/healing.h"

#include "core/random.h"
#include "creature/damage.h"
#include "creature/sighting.h"
#include "creature/timed_effects.h"
#include "monster/creature_handle.h"

namespace {

const char* healing_message(int amount) {
    if (amount < 5) return "少し気分が良くなった。";
    if (amount < 15) return "気分が良くなった。";
    if (amount < 35) return "とても気分が良くなった。";
    return "ひじょうに気分が良くなった。";
}

} // namespace

bool heal_hit_points(creature_record& creature, int amount) {
    if (creature.hp >= creature.max_hp) return false;

    creature.hp += amount;
    if (creature.hp >= creature.max_hp) {
        creature.hp = creature.max_hp;
        creature.hp_fraction = 0;
    }
    redraw_word |= Redraw::hit_points;
    window_word |= Window::character;
    show_if_sighted(creature, healing_message(amount));
    return true;
}

void change_wounds(creature_record& creature) {
    const int change = roll_dice(creature.level, 5);
    const bool for_the_worse = one_in(5);
    // An unhurt creature is left alone unless the one-in-five bad turn came up.
    if (creature.timed_cut == 0 && creature.hp == creature.max_hp && !for_the_worse) return;

    show_if_sighted(creature, "傷がより軽いものに変化した。");
    heal_hit_points(creature, change);
    if (!for_the_worse) {
        // With a change of 12 the cut shrinks by 6; in the bad case below, 6 hit points are lost
        // and the cut is set to 12.
        set_timed_cut(creature, creature.timed_cut - change / 2);
        return;
    }

    // The damage may kill and delete a monster, so the handle tells whether there is still a body
    // to cut.
    const CreatureHandle survivor(&creature);
    show_if_sighted(creature, "新たな傷ができた！");
    damage_creature(nullptr, creature, DamageKind::direct, change / 2, "変化した傷");
    if (survivor) set_timed_cut(creature, change);
}
