#pragma once

/// Indexes into a creature's inventory: the pack, then the equipment.
namespace slot {
inline constexpr int none = -1;

inline constexpr int pack_size = 23; ///< The pack is slots 0 to 22.
inline constexpr int overflow = 23;  ///< Holds an object that is about to fall out of a full pack.

inline constexpr int first_hand = 24;
inline constexpr int second_hand = 25;
inline constexpr int third_hand = 26;
inline constexpr int fourth_hand = 27;
inline constexpr int fifth_hand = 28;
inline constexpr int sixth_hand = 29;
inline constexpr int launcher = 30;
inline constexpr int ammunition = 31;
inline constexpr int first_ring = 32;
inline constexpr int second_ring = 33;
inline constexpr int amulet = 34;
inline constexpr int light = 35;
inline constexpr int instrument = 36;
inline constexpr int body = 37;
inline constexpr int cloak = 38;
inline constexpr int first_head = 39;
inline constexpr int second_head = 40;
inline constexpr int third_head = 41;
inline constexpr int first_arms = 42;
inline constexpr int second_arms = 43;
inline constexpr int third_arms = 44;
inline constexpr int legs = 45;
inline constexpr int tail = 46;

inline constexpr int first_equipment = first_hand;
inline constexpr int count = 47;
inline constexpr int equipment_count = count - first_equipment;

constexpr bool is_equipment(int slot) {
    return slot >= first_equipment && slot < count;
}
constexpr bool is_hand(int slot) {
    return slot >= first_hand && slot <= sixth_hand;
}

/// The slot of fighting hand 0 or 1.
constexpr int of_hand(int hand) {
    return first_hand + hand;
}
} // namespace slot
