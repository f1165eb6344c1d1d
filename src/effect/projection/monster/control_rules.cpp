/*
 * Holds the rules by which an effect can turn a monster into the player's pet. control_rule_for
 * hands out the rule for an effect, or null if the effect is not one of control. Each rule works
 * out its power and passes its own resistance test to `tame`, which makes the checks common to all
 * and settles the outcome.
 */
#include <algorithm>
#include <array>
#include <cstdint>

#include "core/message.h"
#include "core/random.h"
#include "core/table_lookup.h"
#include "creature/kinds.h"
#include "effect/projection/monster/hit.h"
#include "model/creature.h"
#include "model/creature_marks.h"
#include "model/location.h"
#include "model/stat.h"
#include "model/trait.h"
#include "monster/pet/relations.h"

namespace {

using CharismaTable = std::array<std::uint8_t, 38>;

constexpr CharismaTable charm_bonus = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2,
                                       2, 3, 3, 3, 3, 3, 4, 4, 5, 6, 6, 7, 7, 8, 8, 8, 9, 9, 9};
constexpr CharismaTable control_bonus = {0,  0,  1,  2,  3,  4,  4,  5,  5,  6,  6,  7,  7,  8,  8,  9,  10, 12, 15,
                                         18, 21, 24, 28, 32, 36, 39, 42, 45, 49, 53, 57, 61, 65, 69, 73, 77, 81, 85};

int charisma_bonus(const MonsterHit& hit, const CharismaTable& table) {
    // Without a caster there is no charisma to count, and the bonus is 0.
    return hit.caster ? entry_or_last(table, hit.caster->stat_index[Stat::charisma]) : 0;
}

/// Those of whom there is only one, or a few, are harder to win over.
int power_against(const MonsterHit& hit, int power) {
    return hit.is_unique() || hit.is_of_the_few() ? power * 2 / 3 : power;
}

/// Makes the monster a pet, unless it cannot be tamed at all or `resists` this effect. A monster that can never be
/// tamed fails at once, before `resists` rolls any save.
template <typename Resists>
void tame(MonsterHit& hit, Resists resists, const char* success) {
    creature_record& monster = *hit.monster;
    // An immune monster, or one in the arena, leaves before the roll at the end and so is never
    // made untameable by the attempt.
    if (hit.is_immune() || in_arena) return hit.refuse(hit_note::no_effect);

    // `resists` stands last so that the checks before it can settle the matter without a random
    // roll.
    if (hit.has(Trait::quest_monster) || monster.monster_flags2.has(MonsterFlag2::never_pet) || resists()) {
        hit.fizzle(hit_note::no_effect);
    } else if (hit.caster && hit.caster->curse_bits.has(CURSE_ANGERS_MONSTERS)) {
        hit.refuse("はあなたに敵意を抱いている！");
    } else {
        hit.note = success;
        make_monster_pet(monster);
        // Success has to leave here, or the new pet could be marked as untameable below.
        return;
    }
    // Each failure that gets this far, whether by resistance or by the caster's curse, has one
    // chance in four to rule out later attempts for good.
    if (one_in(4)) monster.monster_flags2.set(MonsterFlag2::never_pet);
}

void charm(MonsterHit& hit) {
    const int power = power_against(hit, hit.take_power() + charisma_bonus(hit, charm_bonus) - 1);
    const auto resists = [&] {
        // At power 40 the die has 30 sides and the threshold is 6 to 35: monsters up to level 6
        // never resist by level, and those above 35 always do.
        return hit.has(Trait::never_confused) || hit.level() > roll_die(std::max(power - 10, 1)) + 5;
    };
    tame(hit, resists, "は突然友好的になったようだ！");
}

void enslave_if(MonsterHit& hit, bool susceptible) {
    const int power = power_against(hit, hit.take_power());
    // A monster of the wrong kind resists without a save being rolled.
    const auto resists = [&] { return !susceptible || hit.saves_against(power); };
    tame(hit, resists, "は既にあなたの奴隷だ！");
}

void control_living(MonsterHit& hit) {
    // Here a mind that cannot be confused only costs 30 power, whereas `charm` fails against it
    // outright.
    const int firm_mind = hit.has(Trait::never_confused) ? 30 : 0;
    const int power =
        power_against(hit, std::max(hit.take_power() + charisma_bonus(hit, control_bonus) - firm_mind, 1));
    show_message_formatted("%sを見つめた。", hit.name);
    // At power 60 a level 20 monster resists on rolls of 1 to 29, and from level 51 on it always
    // does.
    const auto resists = [&] { return !hit.is_living() || hit.level() + 10 > roll_die(power); };
    tame(hit, resists, "を支配した。");
}

} // namespace

MonsterRule control_rule_for(effect_type effect) {
    switch (effect) {
    case GF_CHARM: return charm;
    case GF_CONTROL_UNDEAD: return [](MonsterHit& hit) { enslave_if(hit, is_undead_species(hit.species())); };
    case GF_CONTROL_DEMON: return [](MonsterHit& hit) { enslave_if(hit, is_demon_species(hit.species())); };
    // With `false` the attempt always fails, yet it can still leave the animal untameable.
    case GF_CONTROL_ANIMAL: return [](MonsterHit& hit) { enslave_if(hit, false); }; // An animal is charmed instead.
    case GF_CONTROL_LIVING: return control_living;
    default: return nullptr;
    }
}
