/*
 * Raises, lowers and protects the bonuses of weapons and armour. `enchant_object_bonus` is the
 * core that the scroll-like functions here and the branding code call, and `wear_down_bonuses` is
 * its counterpart for blessing gone wrong and for disenchantment. Both walk the `bonus_fields`
 * table. The functions that prompt return false only when no item is chosen, so a failed attempt
 * returns true. Changes to gear end in `note_gear_changed`, which has the player's totals worked
 * out again.
 */
#include "effect/item/enchant.h"

#include <array>
#include <utility>

#include "core/message.h"
#include "core/random.h"
#include "core/table_lookup.h"
#include "creature/experience.h"
#include "effect/item/curses.h"
#include "effect/item/failure.h"
#include "model/creature.h"
#include "model/ego_id.h"
#include "model/sval.h"
#include "object/describe/describe_object.h"
#include "object/equipment_slots.h"
#include "object/object_flags.h"
#include "object/predicates.h"
#include "object/prompt/item_prompt.h"

namespace {

/// Out of 1000, by the bonus that is to be raised.
constexpr std::array enchant_failure_chances = {0,   10,  50,  100, 200, 300, 400, 500,
                                                650, 800, 950, 987, 993, 995, 998, 1000};

// Pairs each flag with the member it governs, so one loop serves all three bonuses.
constexpr std::pair<Enchant, std::int16_t object_record::*> bonus_fields[] = {{Enchant::to_hit, &object_record::tohit},
                                                                              {Enchant::to_dam, &object_record::todam},
                                                                              {Enchant::to_ac, &object_record::toac}};

// A random pick from these may hit an empty slot, in which case the disenchantment does nothing.
constexpr std::array disenchantable_slots = {slot::first_hand, slot::second_hand, slot::launcher,   slot::body,
                                             slot::cloak,      slot::first_head,  slot::first_arms, slot::legs};

bool enchantment_takes(const object_record& object, int bonus) {
    // The higher the bonus, the rarer the success: from 0 it always takes on an ordinary object,
    // from 9 it takes 20% of the time, and from 15 never. Artifacts halve the chance.
    return roll_die(1000) > entry_or_last(enchant_failure_chances, bonus) &&
           (!has_artifact_name(object) || percent_chance(50));
}

void maybe_break_curse(object_record& object) {
    // Heavy and divine curses hold regardless; a plain one breaks 1 time in 4.
    if (!object.is_cursed() || object.cursed.has(HEAVY_CURSE | DIVINE_CURSE) || !percent_chance(25)) return;
    show_message("かけられていた呪いが打ち破られた！");
    uncurse_object(object);
}

/// Takes a point off each positive bonus, and from a high one perhaps a second. True when there was any.
bool wear_down_bonuses(object_record& object, int second_point_chance) {
    bool lowered = false;
    for (const auto& [which, field] : bonus_fields) {
        std::int16_t& bonus = object.*field;
        if (bonus <= 0) continue;
        // The test sees the bonus after the first point is gone: 7 drops to 6 and may go on to 5,
        // while 6 stops at 5.
        if (--bonus > 5 && percent_chance(second_point_chance)) --bonus;
        lowered = true;
    }
    return lowered;
}

bool blessing_lifts_curse(object_record& weapon, std::string_view name) {
    // A divine curse always repels the blessing, a heavy one 32% of the time, and a plain one
    // never.
    if ((weapon.cursed.has(HEAVY_CURSE) && roll_die(100) < 33) || weapon.cursed.has(DIVINE_CURSE)) {
        show_message_formatted("%sを覆う黒いオーラは祝福を跳ね返した！", name);
        return false;
    }
    show_message_formatted("%s から邪悪なオーラが消えた。", name);
    uncurse_object(weapon);
    return true;
}

void bless(object_record& weapon, std::string_view name) {
    if (object_has_flag(weapon, ObjectFlag::blessed)) return show_message_formatted("%s は既に祝福されている。", name);

    // Artifacts and egos refuse 2 times in 3, and then lose bonuses instead of being blessed.
    if ((has_artifact_name(weapon) || weapon.is_ego()) && !one_in(3)) {
        show_message("その武器は祝福を嫌っている！");
        // With no positive bonus to lose, the refusal has no further effect.
        if (!wear_down_bonuses(weapon, 33)) return;
        show_message("周囲が凡庸な雰囲気で満ちた...");
        return show_message_formatted("%s は劣化した！", name);
    }
    show_message_formatted("%sは輝いた！", name);
    weapon.extra_flags.set(ObjectFlag::blessed);
    weapon.discount = spellwork_discount;
}

} // namespace

// Does not touch the order of the pack; `enchant_object_bonus` asks for that itself, as changed
// bonuses can affect which items stack.
void note_gear_changed(creature_record& creature) {
    creature.update_word |= Update::bonuses;
    window_word |= Window::equipment | Window::character;
    android_experience_from_equipment(creature);
}

bool enchant_object_bonus(creature_record& creature, object_record& object, int tries, Flags<Enchant> bonuses) {
    const bool forced = bonuses.has(Enchant::forced);
    // A try passes the stack with a chance of 100 in this factor. One sword gives 100 and always
    // passes, two give 200 and pass half the time. Ammunition counts a twentieth, so 20 missiles
    // pass always and 40 half the time.
    const int stack_factor = object.number * 100 / (is_ammo_tval(object.tval) ? 20 : 1);

    bool raised = false;
    for (int attempt = 0; attempt < tries; ++attempt) {
        // A failed roll uses up the try for all requested bonuses; `forced` skips it.
        if (!forced && random_below(stack_factor) >= 100) continue;
        for (const auto& [which, field] : bonus_fields) {
            std::int16_t& bonus = object.*field;
            // Each bonus rolls for itself, so one try may raise one and miss another.
            if (!bonuses.has(which) || !(forced || enchantment_takes(object, bonus))) continue;
            // A bonus still below 0 gives no chance to break the curse; each success that reaches
            // 0 or more gives a fresh one.
            if (++bonus >= 0) maybe_break_curse(object);
            raised = true;
        }
    }
    // With nothing raised no update is requested, so a caller that changed something else must
    // call `note_gear_changed` itself.
    if (!raised) return false;

    creature.notice_word |= Notice::combine | Notice::reorder;
    window_word |= Window::inventory;
    note_gear_changed(creature);
    return true;
}

bool enchant_chosen_item(creature_record& creature, int to_hit_tries, int to_dam_tries, int to_ac_tries) {
    const auto item =
        prompt_select_item(creature, {.question = "どのアイテムを強化しますか? ",
                                      .none_message = "強化できるアイテムがない。",
                                      .hook = to_ac_tries != 0 ? filter_armour : filter_enchantable_weapon_or_ammo,
                                      .include_all_hands = true});
    if (!item) return false;

    object_record& object = item->object();
    show_message_formatted("%s は明るく輝いた！", short_object_name(object));
    bool raised = enchant_object_bonus(creature, object, to_hit_tries, Enchant::to_hit);
    // `|=` does not short-circuit, so every kind gets its tries even after an earlier success. A
    // kind with 0 tries returns false without effect.
    raised |= enchant_object_bonus(creature, object, to_dam_tries, Enchant::to_dam);
    raised |= enchant_object_bonus(creature, object, to_ac_tries, Enchant::to_ac);
    if (!raised) report_item_failure("強化に失敗した。");
    return true;
}

bool bless_chosen_weapon() {
    creature_record& player = player_creature;
    const auto item = prompt_select_item(player, {.question = "どのアイテムを祝福しますか？",
                                                  .none_message = "祝福できる武器がありません。",
                                                  .hook = filter_weapon_or_launcher,
                                                  .include_all_hands = true});
    if (!item) return false;

    object_record& weapon = item->object();
    const std::string name = short_object_name(weapon);
    // A curse that holds ends the attempt before the blessing; one that is lifted lets it go on.
    if (weapon.is_cursed() && !blessing_lifts_curse(weapon, name)) return true;
    bless(weapon, name);
    // Needed whether the weapon was blessed, worn down or merely freed of its curse.
    note_gear_changed(player);
    return true;
}

bool polish_chosen_shield(creature_record& creature) {
    const auto item = prompt_select_item(creature, {.question = "どの盾を磨きますか？",
                                                    .none_message = "磨く盾がありません。",
                                                    .tval = Tval::shield,
                                                    .include_all_hands = true});
    if (!item) return false;

    object_record& shield = item->object();
    // Only a plain shield can take the reflection ego, which would otherwise overwrite an existing
    // `name2`.
    if (has_artifact_name(shield) || shield.is_ego() || shield.is_cursed() || shield.sval == sval::shield::mirror) {
        report_item_failure("失敗した。");
        return true;
    }
    show_message_formatted("%sは輝いた！", short_object_name(shield));
    shield.name2 = ego_id::reflection;
    enchant_object_bonus(creature, shield, random_between(4, 6), Enchant::to_ac);
    shield.discount = spellwork_discount;
    // The enchantment may have failed on every try, but the new ego still has to take effect.
    note_gear_changed(creature);
    return true;
}

bool rustproof_armour(creature_record& creature) {
    const auto item = prompt_select_item(creature, {.question = "どの防具に錆止めをしますか？",
                                                    .none_message = "錆止めできるものがありません。",
                                                    .hook = filter_armour,
                                                    .include_all_hands = true});
    if (!item) return false;

    object_record& armour = item->object();
    const std::string name = short_object_name(armour);
    armour.extra_flags.set(ObjectFlag::ignore_acid);
    // Past damage is undone only on uncursed armour, where a `toac` of -3 returns to 0. Cursed
    // armour keeps its penalty but still gains the protection.
    if (armour.toac < 0 && !armour.is_cursed()) {
        show_message_formatted("%sは新品同様になった！", name);
        armour.toac = 0;
    }
    show_message_formatted("%sは腐食しなくなった。", name);
    note_gear_changed(creature);
    return true;
}

bool disenchant_worn_item(creature_record& creature, bool spare_pval) {
    const int which = random_choice(disenchantable_slots);
    object_record& object = creature.inventory[which];
    if (!object.exists() || !is_weapon_armour_or_ammo_tval(object.tval)) return false;
    // There must be something to lose. A `pval` of 1 does not count, as it is never lowered.
    if (object.tohit <= 0 && object.todam <= 0 && object.toac <= 0 && object.pval <= 1) return false;

    const std::string name = short_object_name(object);
    if (has_artifact_name(object) && percent_chance(71)) {
        show_message_formatted("%s(%c)は劣化を跳ね返した！", name, slot_letter(which, creature));
        // True means that the attack met an item worth disenchanting, even if the artifact held
        // out, as it does 71% of the time.
        return true;
    }

    bool lowered = wear_down_bonuses(object, 20);
    // `pval` falls only 1 time in 13 and never below 1. An item with no other bonus therefore
    // often comes through unchanged, with no message and still a result of true.
    if (object.pval > 1 && one_in(13) && !spare_pval) {
        --object.pval;
        lowered = true;
    }
    if (lowered) {
        show_message_formatted("%s(%c)は劣化してしまった！", name, slot_letter(which, creature));
        note_gear_changed(creature);
    }
    return true;
}
