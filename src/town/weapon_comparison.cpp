/*
 * Shows two melee weapons side by side with their hit chances and damage. Each weapon in turn is
 * put into the player's first hand and the bonuses are recomputed, because the display functions
 * read blows, dice bonuses and to-hit from the player rather than working them out for a weapon.
 * They are therefore right only for the weapon last wielded. At the end the weapon really held
 * goes back and the bonuses are computed once more.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "core/format.h"
#include "core/key_input.h"
#include "core/message.h"
#include "core/saved_screen.h"
#include "core/scoped_value.h"
#include "core/screen_text.h"
#include "creature/bonuses.h"
#include "model/character_class.h"
#include "model/creature.h"
#include "model/game_run.h"
#include "model/personality.h"
#include "model/slot.h"
#include "object/describe/describe_object.h"
#include "object/object_flags.h"
#include "object/predicates.h"
#include "object/prompt/item_prompt.h"
#include "town/indoors.h"
#include "town/item_services.h"
#include "town/weapon_comparison.h"

namespace {

// This is the live player record, not a copy, so whatever the comparison changes in it has to be
// put back.
creature_record& player = player_creature;

/// Blow multipliers are in sixtieths: 60 is a plain blow.
constexpr int plain_blow = 60;
// Three and a half times a plain blow.
constexpr int force_blow = 210;
// The column heading and the format in show_weapon_hit_chances spell out these five values, so a
// change here must be made there too.
constexpr std::array<int, 5> sample_armour_classes = {0, 50, 100, 150, 200};

/// The dice and the damage bonus of a blow with the weapon, as the first hand would strike it.
struct BlowDice {
    int number;
    int sides;
    int bonus;
};

// Index 0 is the first hand. The player's part of the sums must have been computed with this
// weapon in that hand.
BlowDice blow_dice(const object_record& weapon) {
    return {weapon.dd + player.blow_dice_bonus[0], weapon.ds + player.blow_sides_bonus[0],
            player.hand_to_dam[0] + weapon.todam};
}

/// A part of the blow's multiplier M.
struct Ratio {
    int numerator;
    int denominator;
    // Multiplies before dividing to keep fractions: 7/2 of 60 is 210, while dividing first would
    // give 180.
    int of(int multiplier) const { return multiplier * numerator / denominator; }
};

/// A slay that names a kind of foe, with its stronger kill; a brand has no kill.
struct SlayLine {
    std::string_view label;
    std::optional<ObjectFlag> kill;
    Ratio kill_ratio;
    ObjectFlag slay;
    Ratio slay_ratio;
    Colour colour;
};

constexpr Ratio kill_four{4, 1}, kill_five{5, 1}, kill_seven_halves{7, 2};
constexpr Ratio slay_five_halves{5, 2}, slay_double{2, 1}, slay_triple{3, 1};
constexpr Ratio brand_ratio = slay_five_halves;

// The order here is the order of the lines on screen.
constexpr SlayLine slay_lines[] = {
    {"動物:", ObjectFlag::kill_animal, kill_four, ObjectFlag::slay_animal, slay_five_halves, Colour::yellow},
    {"邪悪:", ObjectFlag::kill_evil, kill_seven_halves, ObjectFlag::slay_evil, slay_double, Colour::yellow},
    {"善良:", ObjectFlag::kill_good, kill_seven_halves, ObjectFlag::slay_good, slay_double, Colour::yellow},
    {"人間:", ObjectFlag::kill_human, kill_four, ObjectFlag::slay_human, slay_five_halves, Colour::yellow},
    {"不死:", ObjectFlag::kill_undead, kill_five, ObjectFlag::slay_undead, slay_triple, Colour::yellow},
    {"悪魔:", ObjectFlag::kill_demon, kill_five, ObjectFlag::slay_demon, slay_triple, Colour::yellow},
    {"オーク:", ObjectFlag::kill_orc, kill_five, ObjectFlag::slay_orc, slay_triple, Colour::yellow},
    {"トロル:", ObjectFlag::kill_troll, kill_five, ObjectFlag::slay_troll, slay_triple, Colour::yellow},
    {"巨人:", ObjectFlag::kill_giant, kill_five, ObjectFlag::slay_giant, slay_triple, Colour::yellow},
    {"竜:", ObjectFlag::kill_dragon, kill_five, ObjectFlag::slay_dragon, slay_triple, Colour::yellow},
    {"酸属性:", std::nullopt, {}, ObjectFlag::brand_acid, brand_ratio, Colour::red},
    {"電属性:", std::nullopt, {}, ObjectFlag::brand_elec, brand_ratio, Colour::red},
    {"炎属性:", std::nullopt, {}, ObjectFlag::brand_fire, brand_ratio, Colour::red},
    {"冷属性:", std::nullopt, {}, ObjectFlag::brand_cold, brand_ratio, Colour::red},
    {"毒属性:", std::nullopt, {}, ObjectFlag::brand_pois, brand_ratio, Colour::red},
};

/// Forced blows spend mana that a Samurai keeps for his techniques.
bool strikes_with_force(const object_record& weapon, const ObjectFlags& flags) {
    // Mana must exceed a fifth of the weapon's own dice product, leaving out the player's dice
    // bonuses: for 3d5 that is 15 / 5 = 3, so at least 4 mana is needed.
    return flags.has(ObjectFlag::force_weapon) && player.class_index != Class::samurai &&
           player.mana > weapon.dd * weapon.ds / 5;
}

/// The part of M that the weapon's slay of this kind gives; none when it has no such slay.
std::optional<Ratio> slay_ratio(const SlayLine& line, const ObjectFlags& flags) {
    // The kill is tested first, so a weapon with both flags gets one line, with the stronger
    // ratio.
    if (line.kill && flags.has(*line.kill)) return line.kill_ratio;
    if (flags.has(line.slay)) return line.slay_ratio;
    return std::nullopt;
}

/// Shows one weapon in the first hand, where the player's bonuses have been figured for it.
void show_weapon(int column, const object_record& weapon) {
    show_weapon_hit_chances(column, weapon);
    show_weapon_slay_damage(weapon, column);
}

/// The weapon as it would stand in the first hand: the one held there now when that hand was chosen.
object_record chosen_weapon(ItemRef item, const object_record& held) {
    // Returns a copy, which keeps its values when the first hand's slot is overwritten for the
    // figures.
    return item.is_in_inventory() && item.slot() == slot::first_hand ? held : *item;
}

std::optional<object_record> ask_for_weapon(std::string_view question, const object_record& held) {
    clear_building_rows(0, 22);
    const auto item = prompt_select_item(player, {.question = question,
                                                  .none_message = "比べるものがありません。",
                                                  .sources = equipment_or_pack,
                                                  .hook = filter_enchantable_melee_weapon,
                                                  .include_all_hands = true});
    if (!item) return std::nullopt;
    return chosen_weapon(*item, held);
}

void wield_for_figures(const object_record& weapon) {
    // The slot must be filled before the bonuses are computed, as they are meant to reflect this
    // weapon. Calling this with the held weapon undoes the change.
    player.inventory[slot::first_hand] = weapon;
    const ScopedValue quiet(quiet_update, true);
    compute_creature_bonuses(player, true);
}

} // namespace

int hit_chance(int weapon_to_hit, int armour_class) {
    const int total = 3 * (player.hand_to_hit[0] + weapon_to_hit) + player.skill_melee;
    // Keeps the division below away from zero and from a negative total, which would raise the
    // chance with armour instead of lowering it.
    if (total <= 0) return 5;
    // With a total of 300 against armour class 100 this is 100 - 7500 / 300 = 75. The clamp leaves
    // at least 5 percent for a hit and 5 for a miss.
    int chance = std::clamp(100 - armour_class * 75 / total, 5, 95);
    // Takes off about a twentieth after the clamp: 75 becomes 1434 / 20 = 71. The added 9 keeps
    // the minimum of 5 at 5, since 104 / 20 is still 5.
    if (player.personality == Personality::lazy) chance = (chance * 19 + 9) / 20;
    return chance;
}

void show_weapon_hit_chances(int column, const object_record& weapon) {
    const BlowDice dice = blow_dice(weapon);
    const int blows = player.blows[0];
    std::array<int, sample_armour_classes.size()> chances{};
    std::ranges::transform(sample_armour_classes, chances.begin(),
                           [&](int armour_class) { return hit_chance(weapon.tohit, armour_class); });

    put_text_at(column, 2, Colour::yellow, describe_object(player, weapon));
    put_text_at_default(column, 3, format_text("攻撃回数: %d", blows));
    put_text_at_default(column, 4, "命中率:  0  50 100 150 200 (敵のAC)");
    put_text_at_default(column, 5,
                        format_text("        %2d  %2d  %2d  %2d  %2d (%%)", chances[0], chances[1], chances[2],
                                    chances[3], chances[4]));
    put_text_at(column, 7, Colour::yellow, "可能なダメージ:");
    // Each die shows 1 at least and all its sides at most, so 2d5 with a bonus of 3 gives 5-13,
    // and two blows give 10-26.
    const int least = dice.number + dice.bonus;
    const int most = dice.sides * dice.number + dice.bonus;
    put_text_at_default(column + 1, 8, format_text("攻撃一回につき %d-%d", least, most));
    put_text_at_default(column + 1, 9, format_text("１ターンにつき %d-%d", blows * least, blows * most));
}

void show_weapon_slay_damage(const object_record& weapon, int column) {
    const ObjectFlags flags = object_flag_words(weapon);
    const int blows = player.blows[0];
    int row = 10;
    int multiplier = plain_blow;
    if (strikes_with_force(weapon, flags)) {
        show_blow_damage(column, weapon, blows, row++, force_blow, "理力:", Colour::light_blue);
        // Slays and brands below build on the forced blow: a 5/2 slay then shows 210 * 5 / 2 = 525
        // instead of 150.
        multiplier = force_blow;
    }
    for (const SlayLine& line : slay_lines) {
        const std::optional<Ratio> ratio = slay_ratio(line, flags);
        if (!ratio) continue;
        // The row advances only for lines that are shown, so the list has no gaps.
        show_blow_damage(column, weapon, blows, row++, ratio->of(multiplier), line.label, line.colour);
    }
}

void show_blow_damage(int column, const object_record& weapon, int blows, int row, int multiplier,
                      std::string_view label, Colour colour) {
    const BlowDice dice = blow_dice(weapon);
    // The multiplier scales the dice but not the bonus. Two blows of 3d4 with bonus 5 at
    // multiplier 150 give 2 * (450 / 60 + 5) = 24 at least, the division rounding down to 7, and 2
    // * (1800 / 60 + 5) = 70 at most.
    const int least = blows * (multiplier * dice.number / plain_blow + dice.bonus);
    const int most = blows * (multiplier * dice.number * dice.sides / plain_blow + dice.bonus);
    put_text_at(column, row, colour, label);
    put_text_at_default(column + 8, row, format_text("１ターン: %d-%d ダメージ", least, most));
}

bool compare_weapons_action() {
    show_message();
    const SavedScreen saved;
    // Copied before anything is wielded, as the slot is about to be overwritten.
    const object_record held = player.inventory[slot::first_hand];

    const std::optional<object_record> first = ask_for_weapon("第一の武器は？", held);
    if (!first) return false;
    // Both weapons are chosen before either is wielded, so cancelling here leaves the player's
    // equipment and bonuses untouched.
    const std::optional<object_record> second = ask_for_weapon("第二の武器は？", held);
    if (!second) return false;
    clear_building_rows(0, 22);

    // Each weapon must be shown before the next is wielded, because the bonuses fit only one at a
    // time.
    for (const auto& [column, weapon] : {std::pair{2, *first}, std::pair{40, *second}}) {
        wield_for_figures(weapon);
        show_weapon(column, weapon);
    }
    // Puts back the real weapon and recomputes the bonuses, which still belong to the second
    // choice.
    wield_for_figures(held);

    // Row 6 is the one that both columns leave empty between the hit chances and the damage.
    put_text_at_default(0, 6, "(一番高いダメージが適用されます。複数の倍打効果は足し算されません。)");
    show_message("現在の技量から判断すると、あなたの武器は以下のような威力を発揮します:");
    discard_keys_pending = true;
    read_key();
    // That key has answered the message as well.
    message_line_pending = false;
    return true;
}
