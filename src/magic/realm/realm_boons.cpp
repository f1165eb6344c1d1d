#include "magic/realm/realm_boons.h"

#include "core/message.h"
#include "core/random.h"
#include "creature/healing.h"
#include "creature/timed_effects.h"
#include "effect/item/curses.h"

bool cast_heroism(creature_record& caster) {
    set_timed_hero(caster, random_below(25) + 26);
    heal_hit_points(caster, 10);
    set_timed_afraid(caster, 0);
    return true;
}

bool cast_lift_curses(creature_record& caster, bool heavy_too) {
    if (lift_curses_from_equipment(caster, heavy_too) > 0) show_message("誰かに見守られているような気がする。");
    return true;
}
