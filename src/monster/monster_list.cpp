/*
 * Manages the slots of the monster list: handing them out, deleting monsters, moving them and
 * clearing the floor. Slot 0 stands for no monster, and used slots lie from 1 to monster_list_end
 * - 1. Deleting wipes a slot in place and leaves a hole, which compact_monster_list closes by
 * moving the last monster into it. Indices and pointers to a monster are kept in many places,
 * among them map cells, held objects, targets, the mount and the timed lists, so deletion and
 * moving must update them together.
 */
#include "monster/monster_list.h"

#include <algorithm>
#include <initializer_list>

#include "core/message.h"
#include "core/random.h"
#include "creature/kinds.h"
#include "creature/traits.h"
#include "model/species_id.h"
#include "model/target.h"
#include "monster/pet/riding.h"
#include "monster/species_rules.h"
#include "monster/turn/timed_lists.h"
#include "object/object_list.h"
#include "save/play_record.h"
#include "world/compaction_pass.h"
#include "world/disturb.h"
#include "world/map/drawing.h"

namespace {

/// Makes whatever aims at or rides the monster of slot `from` refer to `to`, which is 0 for nothing.
void redirect_references(int from, int to) {
    // The slot in from must not be 0, or a target that is unset would suddenly point at a monster.
    if (target_index == from) target_index = to;
    if (pet_target_index == from) pet_target_index = to;
    if (riding_target_index == from) riding_target_index = to;
    if (player_creature.mount_index == from) player_creature.mount_index = to;
    if (tracked_monster == from) track_monster_health(to);
}

// Must agree with the monsters that survives_compaction spares on each pass, because
// thin_out_monsters relies on this count to finish.
bool is_safe_from_compaction(const creature_record& monster) {
    return is_player_mount(monster) || species_info[monster.species].is_unique();
}

/// The chance to outlive a pass that neither level nor distance spares: certain for a unique, and for a quest
/// monster until the last resort.
int saving_chance(const creature_record& monster, const CompactionPass& pass) {
    constexpr int certain = 100;
    const Species& species = species_of(monster);
    if (species.is_unique()) return certain;
    // Quest monsters count as expendable, because this protection ends once the pass stops keeping
    // the precious.
    if (species.has(Trait::quest_monster) && pass.keeps_the_precious()) return certain;
    return CompactionPass::survival_percent;
}

bool survives_compaction(const creature_record& monster, const CompactionPass& pass) {
    if (pass.spares_level(species_of(monster).level) || is_player_mount(monster)) return true;
    if (pass.spares_distance(monster.player_distance)) return true;
    return percent_chance(saving_chance(monster, pass));
}

void thin_out_monsters(int wanted) {
    int expendable = 0;
    for (const creature_record& monster : living_monsters()) expendable += !is_safe_from_compaction(monster);

    // Limited to what can be removed, or the loop would wait forever for monsters that are spared:
    // with 64 wanted and 10 expendable, it aims for 10.
    int left = std::min(wanted, expendable);
    for (CompactionPass pass; left > 0; pass.relax()) {
        // A pass runs through the whole list even after the goal is met, so more than the wanted
        // number may go. Deleting does not shift other slots, so the walk can continue.
        for (creature_record& monster : living_monsters()) {
            if (survives_compaction(monster, pass)) continue;
            // Recorded first, while the monster's data still exists.
            record_named_pet_event(PetEvent::compacted, monster);
            delete_monster_record(monster);
            --left;
        }
    }
}

/// The halves cannot come back once the whole has been slain.
void bury_twins_with_their_joined_form() {
    if (!species_info.contains(species_id::second_twin)) return;
    if (species_info[species_id::joined_twins].max_alive != 0) return;

    for (const int twin : {species_id::first_twin, species_id::second_twin}) {
        Species& species = species_info[twin];
        // A half already marked as gone is skipped, so clearing later floors does not count its
        // death again.
        if (species.max_alive == 0) continue;
        species.max_alive = 0;
        ++species.lore.deaths;
        ++species.lore.kills;
        if (species.lore.total_kills < SpeciesLore::max_count) ++species.lore.total_kills;
    }
}

} // namespace

// Appends while there is room and searches for holes only when the list is at its limit. Returns 0
// when no slot is left, which the caller must test. The live count is raised at once, so the
// caller has to put a monster into the slot.
int pop_monster_slot() {
    if (monster_list_end < max_m_idx) {
        ++live_monster_count;
        return monster_list_end++;
    }
    for (int index = 1; index < monster_list_end; ++index) {
        if (monster_exists(monster_list[index])) continue;
        ++live_monster_count;
        return index;
    }
    if (floor_ready) show_message("モンスターが多すぎる！");
    return 0;
}

void delete_monster_record(creature_record& monster) {
    if (!monster_exists(monster)) return;
    // Kept aside, because the position is needed for the redraw after the record has been wiped.
    const Pos pos = monster.pos();

    std::uint8_t& alive_count = species_info[true_species_of(monster)].alive_count;
    // The count is unsigned and would wrap to 255 if lowered from 0.
    if (alive_count > 0) --alive_count;
    if (creature_has_trait(Trait::breeds, monster)) --breeder_count;
    if (monster.is_pet()) --pet_count;
    if (has_light_trait(monster) || has_darkness_trait(monster)) player_creature.update_word |= Update::monster_light;

    // Not through the timed-effect setters, which leave a dead monster alone.
    for (auto& list : monster_timed_lists) std::erase(list, &monster);
    // The counters, lists, references and held objects are settled before the wipe, as they are
    // found through the monster's own fields.
    redirect_references(monster.list_index, 0);
    cell_at(pos).monster_index = 0;
    for (const object_record& object : objects_held_by(monster)) free_object_slot(object_index(object));

    wipe_creature(monster);
    --live_monster_count;
    redraw_grid(player_creature, pos);
}

void delete_monster_at(Pos pos) {
    if (!is_inner_grid(pos)) return;
    if (creature_record* monster = monster_at(pos)) delete_monster_record(*monster);
}

// The destination must be an empty slot, since its record is overwritten.
void move_monster_slot(int from, int to) {
    if (from == to) return;
    creature_record& source = monster_list[from];
    creature_record& destination = monster_list[to];

    // The mount has a health bar of its own.
    const bool tracks_mount = tracked_monster == from && player_creature.mount_index == from;
    cell_at(source.pos()).monster_index = to;
    for (object_record& object : objects_held_by(source)) object.holder = to;
    redirect_references(from, to);
    if (tracks_mount) track_monster_health(0);
    if (source.is_pet()) {
        for (creature_record& monster : living_monsters()) {
            if (monster.parent_index == from) monster.parent_index = to;
        }
    }
    // These lists hold pointers to slots, not indices, so redirect_references does not cover them.
    for (auto& list : monster_timed_lists) std::ranges::replace(list, &source, &destination);

    destination = std::move(source);
    // The moved record still carries its old index, so it is set anew after the move.
    destination.list_index = to;
    wipe_creature(source);
}

void compact_monster_list(int slots_to_free) {
    if (slots_to_free != 0) {
        show_message("モンスター情報を圧縮しています...");
        thin_out_monsters(slots_to_free);
    }
    // Going downwards keeps the slots above the current one filled. With slots 1 to 5 and holes at
    // 2 and 5, the hole at 5 is cut off by a move onto itself, then monster 4 moves to 2, leaving
    // 1 to 3 in use. With slots_to_free at 0, closing holes is the whole work.
    for (int index = monster_list_end - 1; index >= 1; --index) {
        if (monster_exists(monster_list[index])) continue;
        move_monster_slot(monster_list_end - 1, index);
        --monster_list_end;
    }
}

void clear_monster_list() {
    bury_twins_with_their_joined_form();
    for (creature_record& monster : living_monsters_last_first()) {
        cell_at(monster.pos()).monster_index = 0;
        wipe_creature(monster);
    }
    // The counts are reset wholesale, since the loop above wipes records directly without
    // delete_monster_record.
    for (Species& species : species_info) species.alive_count = 0;
    for (auto& list : monster_timed_lists) list.clear();

    monster_list_end = 1;
    live_monster_count = breeder_count = pet_count = 0;
    pet_target_index = riding_target_index = 0;
    target_index = 0;
    track_monster_health(0);
}
