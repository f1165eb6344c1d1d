/*
 * Prices objects, either as they truly are or as far as the player knows them.
 * `object_known_value` picks the true value for an identified object and the base value for
 * others, then takes off the discount. The true value starts from the cost of the kind, adds ego,
 * flag and `pval` worth, and ends with what matters for the class. Sums are kept in 64 bits and
 * brought into the range of a price by `as_value`.
 */
#include "object/value.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "model/artifact.h"
#include "model/ego.h"
#include "model/object_kind.h"
#include "object/depicted_species.h"
#include "object/knowledge.h"
#include "object/make/make_object.h"
#include "object/object_flags.h"

namespace {

/// Wide enough for any sum on the way to a value.
using Gold = std::int64_t;

int as_value(Gold gold) {
    // Penalties can push a sum below zero; such an object is worth 0, not a negative price.
    return static_cast<int>(std::clamp<Gold>(gold, 0, std::numeric_limits<std::int32_t>::max()));
}

// The price rises more steeply in each band of levels, and the offsets make the bands meet: at
// level 20 both 50 * 20 and 150 * 20 - 2000 give 1000. A changed rate needs a new offset here and
// in the bands above.
int figurine_value(const object_record& figurine) {
    const int level = depicted_species(figurine).level;
    if (level < 20) return 50 * level;
    if (level < 30) return 150 * level - 2000;
    if (level < 40) return 350 * level - 8000;
    if (level < 50) return 800 * level - 26000;
    return 2000 * level - 86000;
}

int capture_ball_value(const object_record& ball) {
    // An empty ball, with `pval` 0, has no species to look up. One holding a level 30 monster is
    // worth 1000 + 1500.
    return 1000 + (ball.pval != 0 ? 50 * depicted_species(ball).level : 0);
}

/// Weapons, armour, lights and jewellery: the classes whose `pval` is the plus of their abilities.
bool pval_is_a_bonus(Tval tval) {
    return is_weapon_armour_or_ammo_tval(tval) || is_one_of(tval, Tval::light, Tval::amulet, Tval::ring);
}

Gold pval_value(const object_record& object) {
    using enum ObjectFlag;
    static constexpr std::pair<ObjectFlag, int> prices[] = {
        {str, 200},     {int_, 200},   {wis, 200},  {dex, 200},   {con, 200},    {chr, 200},     {magic_mastery, 100},
        {stealth, 100}, {search, 100}, {infra, 50}, {tunnel, 50}, {blows, 5000}, {speed, 10000},
    };
    const ObjectFlags flags = object_flag_words(object);
    Gold per_point = 0;
    for (const auto& [flag, price] : prices)
        if (flags.has(flag)) per_point += price;
    // Each ability is paid for at the full plus: strength and constitution at +3 give (200 + 200)
    // * 3 = 1200.
    return per_point * object.pval;
}

// Negative when the dice are worse than usual for the kind. Against a normal 2d5, 2d6 gives (6 -
// 5) * 2 = 2 and 3d5 gives 5 * (3 - 2) = 5.
int dice_above_kind(const object_record& object, const ObjectKind& kind) {
    return (object.ds - kind.dice_sides) * object.dd + object.ds * (object.dd - kind.dice_num);
}

/// `value` as changed by what counts for the object's class: bonuses, dice, charges or contents.
Gold value_for_class(Gold value, const object_record& object) {
    const ObjectKind& kind = k_info[object.kind];
    const int attack = object.tohit + object.todam;

    if (is_ammo_tval(object.tval)) return attack < 0 ? 0 : value + 5 * (attack + dice_above_kind(object, kind));
    if (is_weapon_tval(object.tval)) {
        return attack < 0 ? 0 : value + 100 * (attack + object.toac) + 250 * dice_above_kind(object, kind);
    }
    if (is_armour_tval(object.tval)) {
        // Only to hit and to damage beyond what the kind normally has count, and they count
        // double: +5 armour with 3 points above its kind adds 100 * (5 + 6) = 1100.
        return object.toac < 0 ? 0 : value + 100 * (object.toac + 2 * (attack - kind.to_h - kind.to_d));
    }

    // At least 1, as it is a divisor below. A staff with its kind's full charges gains half its
    // value: 400 with 10 of 10 becomes 400 + 400 * 10 / 20 = 600.
    const int twice_full_charge = 2 * std::max<int>(kind.pval, 1);
    switch (object.tval) {
    case Tval::chest: return object.pval == 0 ? 0 : value;
    case Tval::figurine: return figurine_value(object);
    case Tval::capture_ball: return capture_ball_value(object);
    case Tval::amulet:
    case Tval::ring: return attack + object.toac < 0 ? 0 : value + 200 * (attack + object.toac);
    case Tval::staff: return value + value * object.pval / twice_full_charge;
    // The `pval` covers the whole stack, so it is divided by the count to price one wand.
    case Tval::wand: return value + value * object.pval / std::max<int>(object.number, 1) / twice_full_charge;
    default: return value;
    }
}

int undiscounted_known_value(const object_record& object) {
    const bool worthless = object.is_broken() || object.is_cursed();
    if (is_object_known(object)) return worthless ? 0 : object_true_value(object);
    // An unidentified cursed or broken object counts as worthless only once it has been sensed;
    // until then it shows the ordinary base value.
    return worthless && object.ident.has(Ident::sensed) ? 0 : object_base_value(object);
}

} // namespace

int object_base_value(const object_record& object) {
    // Until the player recognises the kind, a flat price for its class stands in, so the price
    // does not give the kind away.
    if (is_kind_aware(object)) return k_info[object.kind].cost;

    switch (object.tval) {
    case Tval::figurine: return figurine_value(object);
    case Tval::capture_ball: return capture_ball_value(object);
    case Tval::amulet:
    case Tval::ring: return 45;
    case Tval::staff: return 70;
    case Tval::wand: return 50;
    case Tval::rod: return 90;
    case Tval::scroll:
    case Tval::potion: return 20;
    case Tval::food: return 5;
    default: return 0;
    }
}

int object_true_value(const object_record& object) {
    Gold value = k_info[object.kind].cost;
    if (value == 0) return 0;

    if (object.is_fixed_artifact()) {
        // An artifact's own cost replaces that of its kind, and the bonuses and dice are not
        // counted on top.
        const Gold cost = a_info[object.name1].cost;
        return cost == 0 ? 0 : as_value(cost + object_flag_value(object.pval, object));
    }
    if (object.is_ego()) {
        if (e_info[object.name2].cost == 0) return 0;
        value += e_info[object.name2].cost;
    }
    if (object.is_ego() || object.extra_flags.any()) value += object_flag_value(object.pval, object);

    if (pval_is_a_bonus(object.tval)) {
        // A negative plus makes the whole object worthless, whatever its other qualities.
        if (object.pval < 0) return 0;
        value += pval_value(object);
    }
    // Scaled before the class bonuses are added, so the size does not affect what those are worth.
    if (is_armour_tval(object.tval)) value = scale_by_size(value, object.size);
    return as_value(value_for_class(value, object));
}

int object_known_value(const object_record& object) {
    const Gold value = undiscounted_known_value(object);
    // The discount is a percentage and is rounded down: 25 off a value of 150 takes 37 and leaves
    // 113.
    return as_value(value - value * object.discount / 100);
}
