/*
 * Turns a broken potion into a burst around its grid. The potion's sval is looked up in a table
 * that gives effect, radius, dice and offence; a potion without an entry launches nothing, though
 * a few of those still give offence.
 */
#include "effect/item/potion_shatter.h"

#include <algorithm>

#include "core/random.h"
#include "effect/projection/projection.h"
#include "model/object_kind.h"
#include "model/sval.h"

namespace {

// One potion's burst. The damage is `dice` rolls of `sides`, and `offends` is what the caller gets
// back.
struct Splash {
    int potion;
    effect_type effect;
    int radius;
    int dice;
    int sides;
    bool offends;
};

using namespace sval::potion;

// One-sided dice make a fixed amount: 5 dice of 1 side give 5, while 6 dice of 3 sides give 6 to
// 18. A potion should appear once, as the lookup stops at the first match.
constexpr Splash splashes[] = {
    {slowness, GF_OLD_SLOW, 2, 5, 1, true},
    {poison, GF_POIS, 2, 3, 1, true},
    {blindness, GF_DARK, 2, 0, 0, true},
    {booze, GF_OLD_CONF, 2, 0, 0, true},
    {sval::potion::sleep, GF_OLD_SLEEP, 2, 0, 0, true},
    {ruination, GF_SHARDS, 2, 25, 25, true},
    {detonation, GF_SHARDS, 2, 25, 25, true},
    {death, GF_DEATH_RAY, 1, 0, 0, true}, // Its power comes from its level.
    {speed, GF_OLD_SPEED, 2, 0, 0, false},
    {cure_light_wounds, GF_OLD_HEAL, 2, 2, 3, false},
    {cure_serious_wounds, GF_OLD_HEAL, 2, 4, 3, false},
    {cure_critical_wounds, GF_OLD_HEAL, 2, 6, 3, false},
    {curing, GF_OLD_HEAL, 2, 6, 3, false},
    {healing, GF_OLD_HEAL, 2, 10, 10, false},
    {great_healing, GF_OLD_HEAL, 1, 50, 50, false},
    {life, GF_STAR_HEAL, 1, 50, 50, false},
    {restore_mana, GF_MANA, 1, 10, 10, false},
    {restore_experience, GF_STAR_HEAL, 1, 0, 0, false},
};

// The range test relies on the svals from lose_strength to lose_charisma being consecutive.
bool offends_without_effect(int potion) {
    return is_one_of(potion, water, sweet_juice, murky_juice, salt_water, lose_memories) ||
           (potion >= lose_strength && potion <= lose_charisma);
}

} // namespace

// Only the sval is looked at, so `kind` must be that of a potion.
bool potion_shatter_effect(int kind, Pos pos) {
    const int potion = k_info[kind].sval;
    const Splash* splash = std::ranges::find(splashes, potion, &Splash::potion);
    if (splash == std::end(splashes)) return offends_without_effect(potion);

    // Death ignores its dice: a kind of level 50 would do 500.
    const int damage = potion == death ? 10 * k_info[kind].level : roll_dice(splash->dice, splash->sides);
    launch_projection(nullptr, splash->radius, pos, damage, splash->effect,
                      PROJ_NO_TRACK | PROJ_AFFECT_OBJECTS | PROJ_AFFECT_CREATURES);
    return splash->offends;
}
