/*
 * Carries out spells that belong to no single realm, as thin calls into the effect, detection and
 * timer code, with no state kept between casts. The bool each cast returns tells the caller
 * whether the spell went ahead. Casts that ask the player something, such as the level teleport
 * and the identify spells, can return false; those that act at once return true even if nothing
 * came of it. Clairvoyance builds on the telepathy cast.
 */
#include "magic/realm/realm_boons.h"

#include "core/message.h"
#include "core/prompt.h"
#include "core/random.h"
#include "creature/healing.h"
#include "creature/hunger.h"
#include "creature/timed_effects.h"
#include "effect/aim.h"
#include "effect/area/destruction.h"
#include "effect/area/in_view.h"
#include "effect/detection.h"
#include "effect/item/curses.h"
#include "effect/item/identify.h"
#include "effect/self_knowledge/self_knowledge.h"
#include "effect/teleport/jump.h"
#include "effect/teleport/level_teleport.h"
#include "effect/teleport/recall.h"
#include "magic/realm/timed_spell.h"
#include "magic/realm/trump.h"
#include "world/sight/mapping.h"

bool cast_heroism(creature_record& caster) {
    set_timed_hero(caster, random_below(25) + 26);
    heal_hit_points(caster, 10);
    set_timed_afraid(caster, 0);
    return true;
}

// The count of lifted curses only decides whether the message appears. The cast returns true even
// when nothing was lifted.
bool cast_lift_curses(creature_record& caster, bool heavy_too) {
    if (lift_curses_from_equipment(caster, heavy_too) > 0) show_message("誰かに見守られているような気がする。");
    return true;
}

bool cast_level_teleport(creature_record& caster) {
    // The question comes first, so a refusal returns before anything has happened and the cast is
    // reported as not made.
    if (!ask_yes_no("本当に他の階にテレポートしますか？")) return false;
    teleport_through_floor(caster);
    return true;
}

bool cast_dimension_door(creature_record& caster) {
    show_message("次元の扉が開いた。目的地を選んで下さい。");
    return step_through_to_chosen_grid(caster);
}

bool cast_recall(creature_record& caster) {
    return start_recall_with_random_delay(caster);
}

// This only schedules the change; the level is not rebuilt inside this call.
bool cast_alter_reality(creature_record& caster) {
    schedule_reality_shift(caster);
    return true;
}

bool cast_living_trump(creature_record& caster) {
    become_living_trump(caster);
    return true;
}

bool cast_detect_monsters(creature_record& caster) {
    reveal_monsters(caster, default_detection_range);
    return true;
}

bool cast_detect_evil(creature_record& caster) {
    reveal_evil_monsters(caster);
    return true;
}

bool cast_detect_nonliving(creature_record& caster) {
    reveal_nonliving_monsters(caster);
    return true;
}

bool cast_detect_everything(creature_record& caster) {
    reveal_all_nearby(caster, default_detection_range);
    return true;
}

bool cast_magic_mapping(creature_record& caster) {
    map_surroundings(caster, default_detection_range);
    return true;
}

bool cast_identify(creature_record& caster) {
    return identify_chosen_item(caster);
}

bool cast_full_identify(creature_record& caster) {
    return fully_identify_chosen_item(caster);
}

bool cast_self_knowledge(creature_record& caster) {
    show_self_knowledge_report(caster);
    return true;
}

bool cast_satisfy_hunger(creature_record& caster) {
    // Sets the food level outright instead of adding to it, one point under the gorged threshold.
    set_food_level(caster, food_level::gorged - 1);
    return true;
}

bool cast_cure_poison(creature_record& caster) {
    set_timed_poisoned(caster, 0);
    return true;
}

bool cast_telepathy(creature_record& caster) {
    // With a base of 25 and a die of 30 this comes to 26 to 55 turns. Spell tables build their
    // duration text from the same two constants.
    set_timed_telepathy(caster, spell_duration(telepathy_base, telepathy_sides));
    return true;
}

bool cast_clairvoyance(creature_record& caster) {
    light_whole_level(caster, false);
    // A caster who already has telepathy, from whatever source, gets no new timer.
    if (!caster.telepathy) cast_telepathy(caster);
    return true;
}

// The caster goes unused, since the beam starts from the player; the parameter keeps the signature
// that aimed spells share. The beam carries zero damage, as its work is done on grids and objects.
void destroy_doors(creature_record&, int direction) {
    aim_bolt_from_player(direction, PROJ_BEAM | PROJ_AFFECT_GRIDS | PROJ_AFFECT_OBJECTS, GF_KILL_DOOR, 0);
}

bool cast_banish_all(creature_record& caster) {
    // The strength grows with level: 120 at level 30.
    project_all_in_view(GF_AWAY_ALL, 4 * caster.level);
    return true;
}

bool cast_charm_all(creature_record& caster) {
    project_all_in_view(GF_CHARM, 2 * caster.level);
    return true;
}

bool cast_destruction(creature_record& caster) {
    obliterate_area(caster, caster.pos(), 13 + random_below(4));
    return true;
}
