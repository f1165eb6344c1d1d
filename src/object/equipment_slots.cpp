/*
 * Gives equipment slots their labels, descriptions and menu letters, and decides which slot an
 * object would go to. The label and the description both come from `slot_words`, which starts from
 * a table in slot order and adjusts the words for weight, grip, handedness and body shape. Letters
 * and slots convert into each other by their distance from the first equipment slot. Nothing here
 * changes the creature; the answers follow its inventory and body as they are at the call.
 */
#include "object/equipment_slots.h"

#include <iterator>

#include "core/table_lookup.h"
#include "core/text.h"
#include "creature/stat_tables.h"
#include "creature/traits.h"
#include "model/creature.h"
#include "object/prompt/item_filter.h"

namespace {

struct SlotWords {
    const char* label;
    const char* use = "装備している";
};

constexpr SlotWords in_pack = {" 所持", "ザックに入っている"};
constexpr SlotWords both_hands = {" 両手", "両手に装備している"};
constexpr SlotWords too_heavy_weapon = {"運搬中", "運搬中の"};
constexpr SlotWords too_heavy_launcher = {"運搬中", "持つだけで精一杯の"};

/// For a right-handed creature with every limb there is.
constexpr SlotWords equipment_words[] = {
    {" 右手", "右手に装備している"},
    {" 左手", "左手に装備している"},
    {"第３手"},
    {"第４手"},
    {"第５手"},
    {"第６手"},
    {"射撃用", "射撃用に装備している"},
    {" 矢弾"},
    {"指輪１", "右手の指にはめている"},
    {"指輪２", "左手の指にはめている"},
    {" 護符", "首にかけている"},
    {" 光源", "光源にしている"},
    {" 楽器"},
    {"  体", "体に着ている"},
    {"体の上", "身にまとっている"},
    {"頭部１", "頭にかぶっている"},
    {"頭部２"},
    {"頭部３"},
    {"腕部１", "手につけている"},
    {"腕部２"},
    {"腕部３"},
    {" 脚部", "足にはいている"},
    {" 尾部"},
};
// The table is indexed by slot offset, so its rows must follow the slot order; this catches a
// missing or surplus row but not two rows swapped.
static_assert(std::size(equipment_words) == slot::equipment_count);

SlotWords usual_words(int which) {
    return equipment_words[which - slot::first_equipment];
}

// The order of the tests matters: a weapon too heavy to wield hides the grip, and the grip hides
// which hand it is. For a left-handed creature `1 - hand` swaps the sides, so hand 0 gets the
// words for the left hand.
SlotWords hand_words(const creature_record& creature, int hand) {
    if (creature.heavy_weapon[hand]) return too_heavy_weapon;
    if (creature.two_handed_grip && creature.hand_fights[hand]) return both_hands;
    return usual_words(slot::of_hand(creature_has_trait(Trait::left_handed, creature) ? 1 - hand : hand));
}

bool launcher_is_too_heavy(const creature_record& creature) {
    // Whole pounds, rounded down: a weight of 159 counts as 15, which a creature able to hold 15
    // still manages.
    const int pounds = creature.inventory[slot::launcher].wgt / 10;
    return entry_or_last(strength_hold_table, creature.stat_index[Stat::strength]) < pounds;
}

SlotWords slot_words(const creature_record& creature, int which) {
    if (!slot::is_equipment(which)) return in_pack;

    SlotWords words = usual_words(which);
    switch (which) {
    case slot::first_hand:
    case slot::second_hand: return hand_words(creature, which - slot::first_hand);
    case slot::launcher: return launcher_is_too_heavy(creature) ? too_heavy_launcher : words;
    case slot::first_ring:
    case slot::second_ring:
        if (creature_has_trait(Trait::left_handed, creature)) {
            // Only the description changes sides with handedness; the numbered label stays with
            // the slot.
            words.use = usual_words(which == slot::first_ring ? slot::second_ring : slot::first_ring).use;
        }
        break;
    case slot::first_head:
        // With a single head or a single pair of arms the number in the label would mean nothing,
        // so it is dropped.
        if (creature.head_count == 1) words.label = " 頭部";
        break;
    case slot::first_arms:
        if (creature.hand_count <= 2) words.label = " 腕部";
        break;
    }
    return words;
}

int slot_if_present(const creature_record& creature, int which) {
    return creature_has_body_slot(which, creature) ? which : slot::none;
}

/// The first of like slots that the body has and that is empty; when all are full, the first that the body has.
int first_free_slot(const creature_record& creature, std::initializer_list<int> slots) {
    int fallback = slot::none;
    for (const int which : slots) {
        if (!creature_has_body_slot(which, creature)) continue;
        if (!creature.inventory[which].exists()) return which;
        // Remembered so that an object still gets a slot when all are taken. It stays `slot::none`
        // only if the body has none of the slots.
        if (fallback == slot::none) fallback = which;
    }
    return fallback;
}

} // namespace

char slot_letter(int which, const creature_record& /*creature*/) {
    // A slot the body lacks keeps its letter unused, as in the equipment menu, so that the letter a message
    // names is the one the player types.
    const int first = slot::is_equipment(which) ? slot::first_equipment : 0;
    return static_cast<char>('a' + which - first);
}

int letter_to_slot(char letter, const creature_record& creature) {
    const int which = slot::first_equipment + letter - 'a';
    // Both tests are needed: with 23 equipment slots the letters end at 'w', so 'x' is lower case
    // but selects nothing.
    if (!is_lower(letter) || !slot::is_equipment(which)) return slot::none;

    // During a ring swap either ring slot may be chosen, even an empty one; otherwise the slot
    // must hold an object.
    const bool selects =
        ring_swap_mode ? is_one_of(which, slot::first_ring, slot::second_ring) : creature.inventory[which].exists();
    return selects ? which : slot::none;
}

int equip_slot_for_object(const creature_record& creature, const object_record& object) {
    // Weapons try the first hand before the second, while shields, capture balls and cards below
    // try them the other way round, so that a weapon and a shield do not compete while both hands
    // are free.
    if (is_melee_weapon_tval(object.tval)) return first_free_slot(creature, {slot::first_hand, slot::second_hand});
    if (is_body_armour_tval(object.tval)) return slot::body;

    switch (object.tval) {
    case Tval::capture_ball:
    case Tval::shield:
    case Tval::card: return first_free_slot(creature, {slot::second_hand, slot::first_hand});
    case Tval::launcher: return slot::launcher;
    // With both ring slots full this gives the second, unlike `first_free_slot`, which would fall
    // back to the first.
    case Tval::ring: return creature.inventory[slot::first_ring].exists() ? slot::second_ring : slot::first_ring;
    case Tval::amulet: return slot::amulet;
    case Tval::light: return slot::light;
    case Tval::whistle:
    case Tval::instrument: return slot::instrument;
    case Tval::cloak: return slot::cloak;
    case Tval::helm:
    case Tval::crown: return first_free_slot(creature, {slot::first_head, slot::second_head, slot::third_head});
    case Tval::gloves: return slot_if_present(creature, slot::first_arms);
    case Tval::boots: return slot_if_present(creature, slot::legs);
    case Tval::tail_ornament: return slot_if_present(creature, slot::tail);
    default: return slot::none;
    }
}

std::string equip_slot_label(const creature_record& creature, int which) {
    return slot_words(creature, which).label;
}

std::string describe_slot_use(const creature_record& creature, int which) {
    return slot_words(creature, which).use;
}

// With a two-handed grip the hand that fights holds the weapon, so the answer is the opposite
// slot. Hand 0 is tested first and decides if both are marked as fighting.
int idle_hand_slot(const creature_record& creature) {
    if (!creature.two_handed_grip) return slot::none;
    if (creature.hand_fights[0]) return slot::second_hand;
    return creature.hand_fights[1] ? slot::first_hand : slot::none;
}
