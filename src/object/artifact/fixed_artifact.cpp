/*
 * Turns objects into fixed artifacts, by random choice or by number, and records in the artifact
 * table which ones are made. The two random makers walk that table from 1 upward and settle on the
 * first artifact that passes its rolls. Neither marks it as made: complete_fixed_artifact does
 * that, reading the number left in `name1`, and copies the table values. Making by number skips
 * the rolls and the `made` flag, and copies the values itself. The release functions clear `made`,
 * so that the artifact can turn up again.
 */
#include "object/artifact/fixed_artifact.h"

#include "core/random.h"
#include "model/artifact.h"
#include "model/artifact_id.h"
#include "model/creature.h"
#include "model/grid.h"
#include "model/location.h"
#include "model/object_kind.h"
#include "monster/equipment_curse.h"
#include "object/artifact/random_ability.h"
#include "object/artifact/random_artifact.h"
#include "object/drop.h"
#include "object/knowledge.h"
#include "object/make/kind_choice.h"
#include "object/make/make_object.h"

namespace {

bool can_turn_up_at_random(const Artifact& artifact) {
    return !artifact.name.empty() && !artifact.made && !artifact.gen_flags.has(GenerationFlag::questitem);
}

/// The chance shrinks by `steepness` for each level that `level` lies below `depth`.
bool passes_depth_roll(int level, int depth, int steepness) {
    // Level 30 at depth 25 with steepness 2 passes once in 2 * 5 = 10. Where the depth suffices no
    // dice are thrown, so one_in gets a positive number.
    return level <= depth || one_in(steepness * (level - depth));
}

bool passes_rolls(const Artifact& artifact) {
    return passes_depth_roll(artifact.level, current_level, 2) && one_in(artifact.rarity);
}

void name_as_artifact(object_record& object, int artifact) {
    object.name1 = artifact;
    apply_fixed_artifact_specials(player_creature, object, artifact);
}

bool suits_warrior_mask(const creature_record& creature) {
    return is_one_of(creature.class_index, Class::warrior, Class::archer, Class::cavalry, Class::berserker);
}

void curse_warrior_mask(object_record& object) {
    object.extra_flags |= {ObjectFlag::aggravate, ObjectFlag::foul_curse};
    object.cursed |= CURSED | HEAVY_CURSE;
    object.cursed |= random_curse_flag(object, CurseSeverity::heavy);
}

void add_random_powers(object_record& object, GenerationFlags flags) {
    if (flags.has(GenerationFlag::xtra_res_or_power)) {
        // The choice adds one of the two flags, so an artifact that already has the other by
        // itself gets both powers.
        flags |= one_in(2) ? GenerationFlag::xtra_power : GenerationFlag::xtra_h_res;
    }
    if (flags.has(GenerationFlag::xtra_power)) add_random_ability(object);
    if (flags.has(GenerationFlag::xtra_h_res)) add_random_high_resist(object);
}

} // namespace

bool make_instant_artifact(object_record& object) {
    if (current_level == 0 || kind_hook != nullptr) return false;

    for (int number = 1; number < a_info.count(); ++number) {
        const Artifact& artifact = a_info[number];
        if (!can_turn_up_at_random(artifact) || !artifact.gen_flags.has(GenerationFlag::insta_art)) continue;
        if (!passes_rolls(artifact)) continue;

        const int kind = find_object_kind(artifact.tval, artifact.sval);
        // The base kind has a roll of its own, steeper and against object_generation_level instead
        // of current_level.
        if (kind == 0 || !passes_depth_roll(k_info[kind].level, object_generation_level, 5)) continue;

        object = make_plain_object(kind);
        name_as_artifact(object, number);
        return true;
    }
    return false;
}

bool try_make_fixed_artifact(object_record& object) {
    if (current_level == 0 || object.number != 1) return false;

    for (int number = 1; number < a_info.count(); ++number) {
        const Artifact& artifact = a_info[number];
        // Artifacts with insta_art are left to make_instant_artifact, so the two makers never
        // compete for one.
        if (!can_turn_up_at_random(artifact) || artifact.gen_flags.has(GenerationFlag::insta_art)) continue;
        if (!object.is(artifact.tval, artifact.sval) || !passes_rolls(artifact)) continue;

        name_as_artifact(object, number);
        return true;
    }
    return false;
}

void complete_fixed_artifact(object_record& object, const creature_record& creature) {
    const Artifact& artifact = a_info[object.name1];
    mark_artifact_made(object.name1, creature);
    copy_combat_values(object, artifact);
    set_size_and_weight(object, artifact.size, artifact.weight);
    if (artifact.cost == 0) object.ident |= Ident::broken;
    apply_generation_curses(object, artifact.gen_flags);
}

void apply_fixed_artifact_specials(const creature_record& creature, object_record& object, int artifact) {
    // A copy, so flags added below last for this object only and the table stays as it is.
    GenerationFlags powers = a_info[artifact].gen_flags;
    switch (artifact) {
    case artifact_id::warrior_mask:
        // An unsuited class gets the curse instead of powers; returning here skips
        // add_random_powers, even for flags set in the table.
        if (!suits_warrior_mask(creature)) return curse_warrior_mask(object);
        powers |= GenerationFlag::xtra_power | GenerationFlag::xtra_h_res;
        break;
    case artifact_id::samurai_sword:
        if (creature.class_index == Class::samurai) break;
        object.extra_flags.set(ObjectFlag::no_magic);
        object.cursed |= HEAVY_CURSE;
        break;
    case artifact_id::monk_gear:
        if (creature.class_index == Class::monk) object.extra_flags.set(ObjectFlag::blows);
        break;
    case artifact_id::fickle_scythe: give_random_power_artifact_flags(object); break;
    case artifact_id::maiden_cloak:
        if (creature.sex != Sex::female) object.extra_flags.set(ObjectFlag::aggravate);
        break;
    default: break;
    }
    add_random_powers(object, powers);
}

bool make_fixed_artifact_object(object_record& object, int artifact) {
    // The object is touched only after the checks here and on its kind, so a false result leaves
    // it as it was.
    if (!a_info.contains(artifact) || a_info[artifact].name.empty()) return false;
    const Artifact& row = a_info[artifact];
    const int kind = find_object_kind(row.tval, row.sval);
    if (kind == 0) return false;

    object = make_plain_object(kind);
    copy_combat_values(object, row);
    object.size = row.size;
    object.wgt = row.weight;
    object.xtra1 = row.extra1;
    object.xtra2 = row.extra2;
    object.xtra3 = row.extra3;
    object.xtra4 = row.extra4;
    object.xtra5 = row.extra5;
    apply_generation_curses(object, row.gen_flags);
    // The specials come after make_plain_object because they add flags and curses that its
    // overwriting of the object would wipe out.
    name_as_artifact(object, artifact);
    return true;
}

bool drop_fixed_artifact_near(int artifact, Pos pos) {
    object_record object;
    return make_fixed_artifact_object(object, artifact) && drop_object_near(object, never_breaks, pos) != 0;
}

void mark_artifact_made(int artifact, const creature_record& creature) {
    a_info[artifact].made = true;
    // The floor is noted only when it is ready; otherwise the old number stays.
    if (floor_ready) a_info[artifact].floor_id = creature.standing_floor_id;
}

void release_fixed_artifact(const object_record& object) {
    if (object.is_fixed_artifact()) a_info[object.name1].made = false;
}

void release_unknown_artifact(const object_record& object) {
    // A known artifact stays marked as made and so does not turn up at random again.
    if (!is_object_known(object)) release_fixed_artifact(object);
}
