/*
 * Turns a monster into another species of similar level by deleting its record and placing a new
 * one on the same grid. The choice of species comes first, so a failed choice leaves the monster
 * untouched. Once the old record is gone, a copy of it supplies the attitude, the pet name, the
 * parent and the objects for the successor, or the whole monster if the successor finds no place.
 */
#include "effect/polymorph.h"

#include "core/random.h"
#include "model/location.h"
#include "model/object_list.h"
#include "model/species.h"
#include "model/species_id.h"
#include "model/target.h"
#include "monster/monster_list.h"
#include "monster/pet/riding.h"
#include "monster/placement/placement.h"
#include "monster/placement/species_choice.h"
#include "monster/turn/timed_lists.h"
#include "object/object_list.h"
#include "world/disturb.h"

namespace {

int roll_level_leeway() {
    // The result runs from 1 (a dividend below the divisor) to 21 (20 / 1 + 1), with small values
    // far more common.
    const int dividend = roll_die(20);
    return dividend / roll_die(9) + 1;
}

placement_mode attitude_of(const creature_record& monster) {
    placement_mode mode;
    mode.set(Placement::friendly, monster.is_friendly());
    mode.set(Placement::pet, monster.is_pet());
    // A monster that has become untameable stays so in its new shape.
    mode.set(Placement::never_pet, monster.monster_flags2.has(MonsterFlag2::never_pet));
    return mode;
}

creature_record* place_successor(const creature_record& former, int species) {
    if (!place_monster_with_escorts(nullptr, former.pos(), species, attitude_of(former))) return nullptr;
    creature_record& successor = monster_list[last_placed_monster];
    successor.pet_name_index = former.pet_name_index;
    successor.parent_index = former.parent_index;
    return &successor;
}

creature_record* put_back(const creature_record& former) {
    const placement_mode mode = attitude_of(former) | Placement::no_disguise_roll | Placement::ignore_terrain;
    if (!place_monster_with_escorts(nullptr, former.pos(), former.species, mode)) return nullptr;
    creature_record* const restored = &monster_list[last_placed_monster];

    // The copy overwrites the whole record, including the index, but the monster may now sit in
    // another slot. The new index has to be saved first and written back, and the timed lists
    // rebuilt for the timers that came with the copy.
    const std::int16_t slot = restored->list_index;
    *restored = former;
    restored->list_index = slot;
    rebuild_monster_timed_lists();
    return restored;
}

/// Without an heir the objects are lost.
void bequeath_objects(int first_object, creature_record* heir) {
    // The heir takes over the head of the chain, and each object must then name the heir's slot as
    // its holder.
    if (heir != nullptr) heir->held_objects = first_object;
    for (object_record& object : Pile(first_object)) {
        if (heir != nullptr) {
            object.holder = heir->list_index;
        } else {
            free_object_slot(object_index(object));
        }
    }
}

} // namespace

int pick_polymorph_species(int species) {
    const Species& old = species_info[species];
    if (old.is_unique() || old.has(Trait::quest_monster)) return species;

    const int low = old.level - roll_level_leeway();
    // The two leeways are rolled apart, so the window is seldom even: level 30 with rolls of 3 and
    // 5 accepts 27 to 35. After 1000 draws outside it the old species is returned, which the
    // caller takes as failure.
    const int high = old.level + roll_level_leeway();
    for (int draw = 0; draw < 1000; ++draw) {
        const int drawn = choose_species_by_level((old.level + current_level) / 2 + 5);
        if (drawn == species_id::none) break;
        const Species& candidate = species_info[drawn];
        if (!candidate.is_unique() && candidate.level >= low && candidate.level <= high) return drawn;
    }
    return species;
}

bool polymorph_creature(creature_record*, Pos pos) {
    creature_record* monster = monster_at(pos);
    if (monster == nullptr || in_arena || in_monster_battle) return false;
    if (is_player_mount(*monster) || monster->monster_flags2.has(MonsterFlag2::disguised)) return false;
    const int species = pick_polymorph_species(monster->species);
    if (species == monster->species) return false;

    // This must be a copy, since the deletion below wipes the record that `monster` points to. It
    // still holds the head of the object chain, which is cleared in the original so that the
    // deletion finds no objects there.
    const creature_record former = *monster;
    const bool was_target = target_index == former.list_index;
    const bool was_tracked = tracked_monster == former.list_index;
    monster->held_objects = 0;
    delete_monster_record(*monster);

    creature_record* const successor = place_successor(former, species);
    creature_record* const heir = successor != nullptr ? successor : put_back(former);
    bequeath_objects(former.held_objects, heir);

    // Target and health tracking follow the monster to its new slot, even if it was only put back;
    // 0 stands for no monster.
    const int slot = heir != nullptr ? heir->list_index : 0;
    if (was_target) target_index = slot;
    if (was_tracked) track_monster_health(slot);
    return successor != nullptr;
}
