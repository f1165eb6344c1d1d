#pragma once

#include <cstdint>

#include "model/object.h"
#include "object/make/make_mode.h"

struct creature_record;

/// The size at which an object has its kind's weight and value.
inline constexpr int standard_object_size = 10;

/// The coins are consecutive rows of `k_info`.
inline constexpr int first_coin_kind = 480;
inline constexpr int coin_kind_count = 18;

/// When not 0, gold is made of this coin, counted from `first_coin_kind`.
inline std::int16_t coin_type = 0;

/// Makes the record one plain item of a kind. A `size` of 0 fits everyone.
void init_object_from_kind(int size, object_record& object, int kind);

/// One plain item of a kind.
object_record make_plain_object(int kind, int size = 0);
object_record make_plain_object(Tval tval, int sval, int size = 0);

/// A weight or value scaled by the square of an object's size; unchanged for size 0.
std::int64_t scale_by_size(std::int64_t amount, int size);

/// Gives the object a size, and the weight that follows from what it weighs at the standard size.
void set_size_and_weight(object_record& object, int size, int standard_weight);

/// Gives the object the combat values of its kind's or artifact's row: the bonus, the armour, the dice and the
/// bonuses to hit, to damage and to armour.
template <typename Row>
void copy_combat_values(object_record& object, const Row& row) {
    object.pval = row.pval;
    object.ac = row.ac;
    object.dd = row.dice_num;
    object.ds = row.dice_sides;
    object.toac = row.to_a;
    object.tohit = row.to_h;
    object.todam = row.to_d;
}

/// Lays on the object the curses that the generation flags of a kind, ego or artifact ask for.
void apply_generation_curses(object_record& object, GenerationFlags flags);

/// Makes a random object for a depth; false when no kind could be drawn.
bool create_random_object(object_record& object, MakeModes mode, int level);

/// Rolls the quality of a plain object: it may become an ego item or an artifact. The creature's luck counts.
void enchant_new_object(object_record& object, creature_record& creature, int level, MakeModes mode);

/// Makes coins worth `value`, or a random amount when that is 0.
void make_gold_object(object_record& object, int value = 0);

/// The cheater's report of a new object.
void announce_special_object(const object_record& object);
