/*
 * Tells the player what a change of equipment has done, by comparing the burden flags of the
 * present computation with the copies kept from the last one. For each flag that flipped, a text
 * function picks a sentence from the creature's present state, so the same function words both the
 * start and the end of a burden. The flags must be final before the reports run, because the
 * comparison also stores them as the new copies.
 */
#include <utility>

#include "core/message.h"
#include "creature/bonus/steps.h"

namespace {

// Each of these words a change to the creature's present state; empty when there is nothing to say.

bool is_armed(const creature_record& creature, int hand) {
    return is_melee_weapon_in_slot(creature, slot::of_hand(hand));
}

std::string heavy_bow_text(const creature_record& creature) {
    if (creature.heavy_bow) return "こんな重い弓を装備しているのは大変だ。";
    return creature.inventory[slot::launcher].exists() ? "この弓なら装備していても辛くない。"
                                                       : "重い弓を装備からはずして体が楽になった。";
}

std::string heavy_weapon_text(const creature_record& creature, int hand) {
    if (creature.heavy_weapon[hand]) return "こんな重い武器を装備しているのは大変だ。";
    if (is_armed(creature, hand)) return "これなら装備していても辛くない。";
    // Reached with no melee weapon in this hand. Relief is held back while the other hand's weapon
    // is still too heavy.
    return creature.heavy_weapon[1 - hand] ? "まだ武器が重い。" : "重い武器を装備からはずして体が楽になった。";
}

std::string riding_weapon_text(const creature_record& creature, int hand) {
    if (creature.riding_weapon_penalty[hand]) return "この武器は乗馬中に使うにはむかないようだ。";
    if (!creature.is_riding()) return "この武器は徒歩で使いやすい。";
    // With the penalty gone while mounted, an empty hand has no weapon to praise, so nothing is
    // said.
    return is_armed(creature, hand) ? "これなら乗馬中にぴったりだ。" : "";
}

std::string unsuited_weapon_text(const creature_record& creature, int hand) {
    if (creature.unsuited_weapon[hand]) return "今の装備はどうも自分にふさわしくない気がする。";
    return is_armed(creature, hand) ? "今の装備は自分にふさわしい気がする。" : "装備をはずしたら随分と気が楽になった。";
}

std::string reins_text(const creature_record& creature) {
    if (!creature.is_riding()) return "";
    const bool hands_full = empty_hands_mask(creature, false).none();
    if (creature.reins_busy) return format_text("%s馬を操れない。", hands_full ? "両手がふさがっていて" : "");
    return format_text("%s馬を操れるようになった。", hands_full ? "" : "手が空いて");
}

std::string balance_text(const creature_record& creature) {
    if (creature.heavy_armour_now) return "装備が重くてバランスを取れない。";
    // For other classes the end of the burden passes in silence.
    return is_one_of(creature.class_index, Class::monk, Class::forcetrainer, Class::ninja)
               ? "バランスがとれるようになった。"
               : "";
}

} // namespace

void report_equipment_changes(creature_record& creature, bool is_player) {
    const auto report = [&](bool now, bool& before, auto word, auto... hand) {
        // The exchange stands first in the test so that the stored copy is renewed even for a
        // creature that is not the player. With the operands swapped, its copies would go stale.
        if (std::exchange(before, now) == now || !is_player) return;
        const std::string text = word(creature, hand...);
        if (!text.empty()) show_message(text);
    };

    report(creature.heavy_bow, creature.heavy_bow_before, heavy_bow_text);
    for (int hand = 0; hand < fighting_hand_count; ++hand) {
        report(creature.heavy_weapon[hand], creature.heavy_weapon_before[hand], heavy_weapon_text, hand);
        report(creature.riding_weapon_penalty[hand], creature.riding_weapon_penalty_before[hand], riding_weapon_text,
               hand);
        report(creature.unsuited_weapon[hand], creature.unsuited_weapon_before[hand], unsuited_weapon_text, hand);
    }
    report(creature.reins_busy, creature.reins_busy_before, reins_text);
    report(creature.heavy_armour_now, creature.heavy_armour_before, balance_text);
}
