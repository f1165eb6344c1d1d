#pragma once

#include <cstdint>

#include "core/flags.h"
#include "model/object_flag.h"
#include "model/pos.h"
#include "model/tval.h"

/// What the player knows about an object.
enum class Ident : std::uint8_t {
    sensed = 0x01,        ///< `feeling` holds the sensed quality.
    fixed_price = 0x02,   ///< A store has settled its price.
    empty = 0x04,         ///< A staff or wand that is known to be empty.
    known = 0x08,         ///< Identified: bonuses, pval and ego are known.
    store_display = 0x10, ///< On show in a store, so described as aware and known.
    fully_known = 0x20,   ///< Every ability is known.
    broken = 0x80,        ///< Worthless.
};
FLAG_ENUM(Ident);

enum class ObjectMark : std::uint8_t {
    seen = 0x01,         ///< The player has seen it on the floor.
    pickup_done = 0x02,  ///< The pickup pass has dealt with it: no room, or the player declined.
    no_query = 0x04,     ///< The player declined to pick it up and is not asked again.
    auto_destroy = 0x08, ///< A pickup rule is about to destroy it.
    carried = 0x10,      ///< It has been in a pack.
};
FLAG_ENUM(ObjectMark);

/// The sensed quality of an object that is not identified.
enum class Feeling : std::uint8_t {
    none = 0,
    broken = 1,
    terrible = 2,
    worthless = 3,
    cursed = 4,
    uncursed = 5, ///< Good or better.
    average = 6,
    good = 7,
    excellent = 8,
    special = 9,
};

/// The most items that merge into one stack.
inline constexpr int max_stack_size = 99;

/// An object, or a stack of like objects, wherever it is. A record without a kind is empty and wholly zero.
struct object_record {
    std::int16_t kind = 0; ///< Row of `k_info`.
    std::uint8_t y = 0;    ///< The grid of a floor object; 0 in an inventory.
    std::uint8_t x = 0;
    Tval tval = Tval::none;
    std::uint8_t sval = 0;
    std::int16_t pval = 0; ///< By class: the plus of its abilities, charges, charging time, species, amount of gold.
    std::uint8_t discount = 0; ///< Percent.
    std::uint8_t number = 0;
    std::int16_t wgt = 0;    ///< Of one item, in tenths of a pound.
    std::uint8_t name1 = 0;  ///< Fixed artifact: row of `a_info`.
    std::uint16_t name2 = 0; ///< Ego: row of `e_info`.
    std::uint8_t xtra1 = 0;  ///< Level of a divine curse.
    std::uint8_t xtra2 = 0;  ///< Activation of a random artifact.
    std::uint8_t xtra3 = 0;  ///< Essence added by a smith; a chest's level.
    std::int16_t xtra4 = 0;  ///< Turns of fuel; a captured monster's hit points.
    std::int16_t xtra5 = 0;  ///< A captured monster's maximum hit points.
    std::int16_t tohit = 0;
    std::int16_t todam = 0;
    std::int16_t toac = 0;
    std::int16_t size = 0;       ///< 10 is nominal and 0 fits everyone. Weight scales with its square.
    std::int16_t size_extra = 0; ///< Adjustment by refitting.
    std::int16_t ac = 0;
    std::uint8_t dd = 0;
    std::uint8_t ds = 0;
    std::int32_t timeout = 0; ///< Turns until it has recharged.
    Flags<Ident> ident;
    Flags<ObjectMark> marks;
    std::int16_t inscription = 0; ///< Index into the string pool.
    std::int16_t art_name = 0;    ///< Index into the string pool; only random artifacts have one.
    Feeling feeling = Feeling::none;
    ObjectFlags extra_flags; ///< Abilities beyond those of its kind, ego or artifact.
    Curses cursed;
    std::int16_t next_object = 0;   ///< The next object of its pile.
    std::int16_t holder = 0;        ///< The monster that carries it; 0 on the floor.
    std::int16_t smith_species = 0; ///< Who added the essence; 0 for the creature that describes it.

    constexpr bool exists() const { return kind != 0; }
    constexpr Pos pos() const { return {y, x}; }
    constexpr void set_pos(Pos pos) {
        y = static_cast<std::uint8_t>(pos.y);
        x = static_cast<std::uint8_t>(pos.x);
    }

    constexpr bool is(Tval of_tval, int of_sval) const { return tval == of_tval && sval == of_sval; }
    constexpr bool is_fixed_artifact() const { return name1 != 0; }
    constexpr bool is_random_artifact() const { return art_name != 0; }
    constexpr bool is_ego() const { return name2 != 0; }
    constexpr bool is_cursed() const { return cursed.any(); }
    constexpr bool is_broken() const { return ident.has(Ident::broken); }
    constexpr bool is_fully_known() const { return ident.has(Ident::fully_known); }
    constexpr int total_weight() const { return number * wgt; }

    /// A copy of the stack with another count.
    constexpr object_record with_number(int count) const {
        object_record copy = *this;
        copy.number = static_cast<std::uint8_t>(count);
        return copy;
    }

    friend constexpr bool operator==(const object_record&, const object_record&) = default;
};

/// Whether it is an artifact, fixed or random.
constexpr bool has_artifact_name(const object_record& object) {
    return object.is_fixed_artifact() || object.is_random_artifact();
}

/// Whether a smith has added an essence to it.
constexpr bool has_added_essence(const object_record& object) {
    return is_weapon_armour_or_ammo_tval(object.tval) && object.xtra3 != 0;
}

/// Neither an artifact, an ego item nor a smith's work.
constexpr bool has_no_special_name(const object_record& object) {
    return !has_artifact_name(object) && !object.is_ego() && !has_added_essence(object);
}
