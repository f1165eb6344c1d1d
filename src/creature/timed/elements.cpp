// The brand and the immunity that each hold one element at a time.

#include <span>

#include "core/format.h"
#include "creature/sighting.h"
#include "creature/timed/protocol.h"
#include "creature/timed_effects.h"

namespace {

template <typename Bit>
struct ElementBit {
    Bit bit;
    const char* name;
    const char* end_message;
};

template <typename Bit>
struct ElementEffect {
    // The word of the creature that holds the element flags: attack bits for the brand, defence
    // bits for the immunity.
    Flags<Bit> creature_record::*bits;
    TimedCounter counter;
    const char* start_format;
    std::span<const ElementBit<Bit>> elements;
};

constexpr ElementBit<AttackBit> brand_elements[] = {
    {AttackBit::brand_acid, "酸", "酸で攻撃できなくなった。"},
    {AttackBit::brand_elec, "電撃", "電撃で攻撃できなくなった。"},
    {AttackBit::brand_fire, "火炎", "火炎で攻撃できなくなった。"},
    {AttackBit::brand_cold, "冷気", "冷気で攻撃できなくなった。"},
    {AttackBit::brand_poison, "毒", "毒で攻撃できなくなった。"},
};

constexpr ElementBit<DefenceBit> immunity_elements[] = {
    {DefenceBit::immune_acid, "酸", "酸の攻撃で傷つけられるようになった。。"},
    {DefenceBit::immune_elec, "電撃", "電撃の攻撃で傷つけられるようになった。。"},
    {DefenceBit::immune_fire, "火炎", "火炎の攻撃で傷つけられるようになった。。"},
    {DefenceBit::immune_cold, "冷気", "冷気の攻撃で傷つけられるようになった。。"},
};

constexpr ElementEffect<AttackBit> brand = {&creature_record::attack_bits, &creature_record::timed_element_brand,
                                            "%sで攻撃できるようになった！", brand_elements};

constexpr ElementEffect<DefenceBit> immunity = {&creature_record::defence_bits,
                                                &creature_record::timed_element_immunity,
                                                "%sの攻撃を受けつけなくなった！", immunity_elements};

// Swaps the element that is held for the chosen one. The choice is compared as a whole, so it has
// to be a single listed bit or empty. Empty matches no entry, so each listed bit that the creature
// holds is taken away and its end is told.
template <typename Bit>
bool set_element_effect(const ElementEffect<Bit>& effect, creature_record& creature, Flags<Bit> chosen, int turns) {
    Flags<Bit>& bits = creature.*effect.bits;
    const char* chosen_name = "(なし)";
    for (const ElementBit<Bit>& element : effect.elements) {
        // The chosen element is left in place, so renewing fire with fire gives no end message,
        // though the start message is shown again.
        if (chosen == element.bit) {
            chosen_name = element.name;
        } else if (bits.take(element.bit)) {
            show_if_sighted(creature, element.end_message);
        }
    }

    if (turns > 0 && chosen.any()) {
        bits |= chosen;
        // The new count replaces the old one even when it is smaller: with 30 turns left, a new 12
        // leaves 12.
        creature.*effect.counter = clamp_timed_turns(turns);
        show_if_sighted(creature, format_text(effect.start_format, chosen_name));
    }
    // Comes after the bits and the counter are settled, because the pending recalculation is
    // carried out at once.
    finish_status_change(creature, Update::bonuses, Redraw::effects);
    return true;
}

} // namespace

bool set_timed_element_brand(creature_record& creature, Flags<AttackBit> element, int turns) {
    return set_element_effect(brand, creature, element, turns);
}

bool set_timed_element_immunity(creature_record& creature, Flags<DefenceBit> element, int turns) {
    return set_element_effect(immunity, creature, element, turns);
}
