/*
 * Gathers the flags of an object from its kind, artifact, ego, own extras and added essence. One
 * function gives the full set, another what the player may know, and a third what goes beyond the
 * object's kind, artifact and ego. They share the helpers for egos and essences, so a change there
 * reaches all three.
 */
#include "object/object_flags.h"

#include "model/artifact.h"
#include "model/ego.h"
#include "model/ego_id.h"
#include "model/object_kind.h"
#include "object/knowledge.h"
#include "object/predicates.h"
#include "object/smith/added_essence.h"

namespace {

using enum ObjectFlag;

// `flags` is a copy, so the caller's set stays as it was.
ObjectFlags without(ObjectFlags flags, const ObjectFlags& removed) {
    for (std::size_t word = 0; word < flags.words.size(); ++word) flags.words[word] &= ~removed.words[word];
    return flags;
}

/// What an ego light gives only while it burns.
ObjectFlags flags_needing_fuel(int ego) {
    switch (ego) {
    case ego_id::light_fire_aura: return {sh_fire};
    case ego_id::light_infravision: return {infra};
    case ego_id::light_true_sight: return {res_blind, see_invis};
    default: return {};
    }
}

void add_ego_flags(ObjectFlags& flags, const object_record& object) {
    if (!object.is_ego()) return;
    flags |= e_info[object.name2].flags;
    // Clears the flags from all that was gathered so far, not just from the ego's share. Flags
    // joined afterwards, such as the extras, are kept.
    if (is_fuelled_light(object) && object.xtra4 == 0) flags = without(flags, flags_needing_fuel(object.name2));
}

ObjectFlags essence_flags(const object_record& object) {
    // Must come first, since `xtra3` has other uses: `enchant_new_object` keeps a chest's level
    // there.
    if (!has_added_essence(object)) return {};
    // Up to the flag count `xtra3` is a flag number plus one, so 5 means flag 4. The special
    // essences below must therefore have larger numbers, or they would be read as plain flags.
    if (object.xtra3 <= object_flag_count) return {static_cast<ObjectFlag>(object.xtra3 - 1)};

    switch (object.xtra3) {
    case added_essence::activate_resist_acid: return {res_acid};
    case added_essence::activate_resist_lightning: return {res_elec};
    case added_essence::activate_resist_fire: return {res_fire};
    case added_essence::activate_resist_cold: return {res_cold};
    case added_essence::fire_aura: return {res_fire, sh_fire};
    case added_essence::lightning_aura: return {res_elec, sh_elec};
    case added_essence::cold_aura: return {res_cold, sh_cold};
    case added_essence::all_resistances: return {res_acid, res_elec, res_fire, res_cold};
    default: return {};
    }
}

bool has_activated_essence(const object_record& object) {
    using namespace added_essence;
    return has_added_essence(object) &&
           is_one_of(object.xtra3, earthquake, activate_resist_acid, activate_resist_lightning, activate_resist_fire,
                     activate_resist_cold);
}

} // namespace

ObjectFlags object_flag_words(const object_record& object) {
    // A fixed artifact's flags replace those of its kind, while an ego's are added to them.
    ObjectFlags flags = object.is_fixed_artifact() ? a_info[object.name1].flags : k_info[object.kind].flags;
    add_ego_flags(flags, object);
    if (has_activated_essence(object)) flags.set(activate);
    return flags | object.extra_flags | essence_flags(object);
}

ObjectFlags known_object_flag_words(const object_record& object) {
    if (!is_kind_aware(object)) return {};

    ObjectFlags flags = k_info[object.kind].flags;
    // Knowledge opens the sources in steps: an aware kind shows its own flags, a known object its
    // ego's, and a fully known one the artifact's and the extras. Until then a fixed artifact
    // shows the flags of its kind.
    if (is_object_known(object)) add_ego_flags(flags, object);
    if (object.is_fully_known()) {
        if (object.is_fixed_artifact()) flags = a_info[object.name1].flags;
        flags |= object.extra_flags;
    }
    return flags | essence_flags(object);
}

ObjectFlags unusual_object_flags(const object_record& object) {
    ObjectFlags usual = k_info[object.kind].flags;
    if (object.is_fixed_artifact()) {
        usual |= a_info[object.name1].flags;
    } else if (object.is_ego()) {
        usual |= e_info[object.name2].flags;
    }
    // What remains comes from the extras, an essence or its activation. A flag that a burnt-out
    // ego light lacks is not reported, since flags are only taken away here.
    return without(object_flag_words(object), usual);
}
