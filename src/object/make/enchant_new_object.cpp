/*
 * Decides how good a new object turns out and gives it what that quality brings. The creature and
 * the dungeon set two percentages, and these with the requested modes give a degree of quality,
 * which in turn sets how many tries at a fixed artifact are made. A fixed artifact is completed as
 * one; any other object may get an ego or become a random artifact, and then receives its curses.
 */
#include <algorithm>

#include "core/random.h"
#include "magic/power/mutation.h"
#include "model/creature.h"
#include "model/object_kind.h"
#include "model/options.h"
#include "model/sval.h"
#include "object/artifact/fixed_artifact.h"
#include "object/artifact/random_artifact.h"
#include "object/make/bonus.h"
#include "object/make/ego.h"
#include "object/make/make_object.h"
#include "world/current_dungeon.h"

namespace {

/// The degrees of quality; the bad ones are their negatives.
namespace quality {
constexpr int average = 0;
constexpr int good = 1;
constexpr int great = 2;
constexpr int special = 3;
} // namespace quality

/// In percent.
struct QualityChances {
    int good;
    int great;
};

bool is_cheat(const creature_record& creature) {
    return creature.personality == Personality::munchikin;
}

bool has_good_luck(const creature_record& creature) {
    return creature_has_mutation(creature, Trait::mut_white_aura);
}

// Level 50 under dungeon limits of 75 and 20 gives 60 for good, and 40 cut to 20 for great; a
// munchkin keeps the 40. The auras count after the limits and may pass them. With both auras only
// the white one matters.
QualityChances quality_chances(const creature_record& creature, int level) {
    const Dungeon& dungeon = current_dungeon();
    const int good = std::min(level + 10, dungeon.w_value_3);
    const int great = is_cheat(creature) ? 2 * good / 3 : std::min(2 * good / 3, dungeon.w_value_4);

    if (has_good_luck(creature)) return {good + 5, great + 2};
    if (creature_has_mutation(creature, Trait::mut_black_aura)) return {good - 5, great - 2};
    return {good, great};
}

int roll_uncursed_quality(QualityChances chances, MakeModes mode) {
    if (mode.has(MakeMode::good) || percent_chance(chances.good)) {
        if (!mode.has(MakeMode::great) && !percent_chance(chances.great)) return quality::good;
        return mode.has(MakeMode::special) ? quality::special : quality::great;
    }
    // The same chance is rolled a second time, now for a bad object. With a good chance of 60, 60
    // percent come out good or better, 24 percent (60 of the remaining 40) bad and 16 percent
    // average.
    if (!percent_chance(chances.good) || mode.has(MakeMode::never_bad)) return quality::average;
    return percent_chance(chances.great) ? -quality::great : -quality::good;
}

int roll_quality(QualityChances chances, MakeModes mode) {
    const int power = roll_uncursed_quality(chances, mode);
    if (!mode.has(MakeMode::cursed)) return power;
    // The result is below zero in every case: 2 becomes -2, 0 becomes -1 and -1 becomes -2.
    return power > 0 ? -power : power - 1;
}

int artifact_roll_count(int power, MakeModes mode) {
    // Tested first, so the ban wins over the modes that would give four rolls.
    if (mode.has(MakeMode::no_fixed_artifact)) return 0;
    if (mode.has(MakeMode::great | MakeMode::special)) return 4;
    return power >= quality::great ? 1 : 0;
}

void roll_for_fixed_artifact(object_record& object, const creature_record& creature, int rolls) {
    for (int roll = 0; roll < rolls && !object.is_fixed_artifact(); ++roll) {
        // Good luck gives each failed roll one more try, one time in 77. The loop condition ends
        // the rolls at the first success, and skips them for an object that already is a fixed
        // artifact.
        if (!try_make_fixed_artifact(object) && has_good_luck(creature) && one_in(77)) try_make_fixed_artifact(object);
    }
}

void enchant_ordinary_object(object_record& object, creature_record& creature, int level, int power) {
    if (power >= quality::great) apply_ego_type(object, level, choose_ego_for_slot(ego_slot_for_tval(object.tval)));
    if (power == quality::special) create_artifact(creature, object, false);

    if (object.is(Tval::soft_armour, sval::soft_armour::swimsuit) && creature.personality == Personality::sexy) {
        object.extra_flags |= stat_flags;
        object.pval = 3;
    }

    // Asks the object and not `power`, since the draw may give ego 0 and `apply_ego_type` may take
    // an ego away again.
    if (object.is_ego()) {
        finish_ego_item(object);
    } else if (object.exists()) {
        const ObjectKind& kind = k_info[object.kind];
        if (kind.cost == 0) object.ident |= Ident::broken;
        apply_generation_curses(object, kind.gen_flags);
    }
}

} // namespace

void enchant_new_object(object_record& object, creature_record& creature, int level, MakeModes mode) {
    // A creature of level 30 adds 0 to 24. The limit comes afterwards so that the sum cannot pass
    // it.
    if (is_cheat(creature)) level += random_below(creature.level / 2 + 10);
    level = std::min(level, max_object_level);
    if (object.tval == Tval::chest) object.xtra3 = std::max(level, 0);

    const int power = roll_quality(quality_chances(creature, level), mode);
    roll_for_fixed_artifact(object, creature, artifact_roll_count(power, mode));
    if (object.is_fixed_artifact()) {
        complete_fixed_artifact(object, creature);
    } else {
        enchant_ordinary_object(object, creature, level, power);
    }
    if (cheat_peek && (object.is_fixed_artifact() || object.is_ego())) announce_special_object(object);
}
