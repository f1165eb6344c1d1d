/*
 * Applies an effect to the pile of objects on a grid, one object at a time, and reports whether
 * the player noticed. Identification, chest disarming and raising the dead have paths of their
 * own; other effects are first judged by harm_to, which yields a Harm, and then carried out by
 * destroy. Judging changes nothing, so messages and removal stay together in destroy. The pile is
 * copied before the first object is touched, because acting on it can change the list.
 */
#include "effect/projection/on_objects.h"

#include <vector>

#include "core/message.h"
#include "core/random.h"
#include "effect/item/identify.h"
#include "effect/item/item_harm.h"
#include "game/command/chests.h"
#include "model/creature.h"
#include "model/object.h"
#include "model/object_flag.h"
#include "model/object_list.h"
#include "model/placement_mode.h"
#include "model/sval.h"
#include "model/tval.h"
#include "monster/creature_handle.h"
#include "monster/placement/summoning.h"
#include "object/describe/describe_object.h"
#include "object/knowledge.h"
#include "object/object_flags.h"
#include "object/object_list.h"
#include "object/pickup/auto_pickup.h"
#include "world/sight/view.h"

namespace {

constexpr const char* melts = "融けてしまった！";
constexpr const char* breaks = "壊れてしまった！";
constexpr const char* burns = "燃えてしまった！";
constexpr const char* shatters = "砕け散ってしまった！";

/// What an effect would do to an object.
struct Harm {
    const char* note = nullptr; ///< Null when the effect does not harm such an object.
    // Set when the effect would harm this kind of object but the object itself is protected. It
    // still has a note then, so a watching player is told that it was unaffected.
    bool spared = false;

    explicit operator bool() const { return note != nullptr; }
};

// An object the element cannot harm gives an empty Harm and stays silent, whatever its flags say.
Harm element_harm(const object_record& object, DestructionTest harms, const char* note, ObjectFlag protection) {
    return harms(object) ? Harm{note, object_has_flag(object, protection)} : Harm{};
}

Harm harm_to(const object_record& object, effect_type effect) {
    switch (effect) {
    case GF_ACID: return element_harm(object, object_harmed_by_acid, melts, ObjectFlag::ignore_acid);
    case GF_ELEC: return element_harm(object, object_harmed_by_lightning, breaks, ObjectFlag::ignore_elec);
    case GF_FIRE: return element_harm(object, object_harmed_by_fire, burns, ObjectFlag::ignore_fire);
    case GF_COLD: return element_harm(object, object_harmed_by_cold, shatters, ObjectFlag::ignore_cold);
    // One element is chosen and only its protection counts. An object harmed by both lightning and
    // fire is judged as GF_ELEC, so ignore_fire does not save it from plasma; GF_METEOR prefers
    // cold to fire in the same way.
    case GF_PLASMA: return harm_to(object, object_harmed_by_lightning(object) ? GF_ELEC : GF_FIRE);
    case GF_METEOR: return harm_to(object, object_harmed_by_cold(object) ? GF_COLD : GF_FIRE);
    case GF_ICE:
    case GF_SHARDS:
    case GF_FORCE:
    // These four borrow the cold test but not ignore_cold, so here only an artifact name saves an
    // object that cold would harm.
    case GF_SOUND: return object_harmed_by_cold(object) ? Harm{shatters} : Harm{};
    case GF_MANA:
    case GF_SEEKER:
    case GF_SUPER_RAY: return {breaks};
    case GF_DISINTEGRATE: return {"蒸発してしまった！"};
    case GF_CHAOS:
        return {breaks, object_has_flag(object, ObjectFlag::res_chaos) || object.is(Tval::scroll, sval::scroll::chaos)};
    case GF_HOLY_FIRE:
    case GF_HELL_FIRE: return object.is_cursed() ? Harm{breaks} : Harm{};
    default: return {};
    }
}

// Being in view is not enough: the object must also carry the seen mark.
bool player_watches(const object_record& object) {
    return grid_in_view(object.pos()) && object.marks.has(ObjectMark::seen);
}

/// True when the player saw it. Without a note, the object goes silently.
bool destroy(object_record& object, Harm harm) {
    const bool watched = player_watches(object);
    // An artifact name protects from every effect that comes through here, even where harm_to did
    // not mark the object as spared.
    const bool survives = harm.spared || has_artifact_name(object);
    if (watched && survives) show_message_formatted("%sは影響を受けない！", short_object_name(object));
    if (watched && !survives && harm) show_message_formatted("%sは%s", short_object_name(object), harm.note);
    // The slot is freed last because the messages above still need the object's name.
    if (!survives) free_object_slot(object_index(object));
    return watched;
}

// A positive pval is negated, so 12 becomes -12, and a chest already at zero or below is left
// alone on a second pass. The change happens unseen too; only the return value depends on the
// player watching.
bool disarm_chest(object_record& object) {
    if (object.tval != Tval::chest || object.pval <= 0) return false;
    object.pval = -object.pval;
    mark_identified(object);
    if (!player_watches(object)) return false;
    show_message("カチッと音がした！");
    return true;
}

bool animate_remains(const CreatureHandle& caster, object_record& object) {
    if (object.tval != Tval::corpse) return false;
    // A copy is needed because destroy can free the slot while the position, species and count are
    // still wanted for the summoning.
    const object_record remains = object;
    const int rising_chance = remains.sval == sval::corpse::corpse ? 80 : 60;
    int risen = 0;
    // Each unit of the stack rolls for itself, at 80 percent for a corpse and 60 for other
    // remains. Three corpses may therefore yield two risen creatures.
    for (int unit = 0; unit < remains.number; ++unit) risen += percent_chance(rising_chance);

    // The remains go first, since whatever rises may set off a rune on their grid.
    const bool noticed = destroy(object, risen < remains.number ? Harm{"灰になった。"} : Harm{});
    // What rises is a pet when the player is the caster or there is no caster; another creature's
    // casting uses the plain mode.
    const placement_mode mode = caster && !caster.is_player() ? placement_mode{} : Placement::pet;
    for (; risen > 0; --risen) summon_named_species(caster.get(), remains.pos(), remains.pval, mode);
    return noticed;
}

// Identification comes before the pickup rules, so they see the object as identified. It returns
// false, so it does not count as noticed by itself.
bool affect_object(const CreatureHandle& caster, object_record& object, effect_type effect) {
    if (effect == GF_IDENTIFY) {
        identify_object(player_creature, object);
        apply_pickup_rules_to_item(player_creature, floor_item(object), false);
        return false;
    }
    if (effect == GF_KILL_TRAP || effect == GF_KILL_DOOR) return disarm_chest(object);
    if (effect == GF_ANIM_DEAD) return animate_remains(caster, object);
    const Harm harm = harm_to(object, effect);
    return harm && destroy(object, harm);
}

} // namespace

bool project_on_objects(creature_record* caster, Pos pos, effect_type effect) {
    // Acting on one object can take others off the pile.
    std::vector<object_record*> pile;
    for (object_record& object : objects_at(pos)) pile.push_back(&object);

    const CreatureHandle handle = caster;
    bool noticed = false;
    for (object_record* object : pile) {
        // An earlier object may have removed or moved this one since the copy was made, so both
        // its existence and its grid are checked.
        if (object->exists() && object->pos() == pos) noticed |= affect_object(handle, *object, effect);
    }
    return noticed;
}
