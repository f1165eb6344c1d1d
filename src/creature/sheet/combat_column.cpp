/*
 * Fills the part of the character sheet that deals with fighting, speed, experience, gold and
 * time. Average damage per blow is kept in hundredths, from the martial arts table or from the
 * weapon's dice, and becomes whole points only when the expected damage is printed. Bonuses of a
 * held weapon or launcher are added only once the object is known, so the sheet does not give them
 * away.
 */
#include <algorithm>

#include "core/format.h"
#include "core/screen_text.h"
#include "core/table_lookup.h"
#include "creature/calendar.h"
#include "creature/display/postures.h"
#include "creature/experience.h"
#include "creature/hands.h"
#include "creature/kinds.h"
#include "creature/sheet/pages.h"
#include "creature/traits.h"
#include "model/artifact_id.h"
#include "model/game_time.h"
#include "model/sval.h"
#include "monster/monster_list.h"
#include "object/knowledge.h"
#include "object/object_flags.h"

namespace {

/// The average damage of a bare-handed blow, in hundredths.
struct MartialDamage {
    // Equal to the row's own index in the finished table; in the marks below it is the level at
    // which the figures apply.
    int level = 0;
    int plain = 0;
    int fierce = 0;  ///< In the tiger's stance.
    int guarded = 0; ///< In the tortoise's or the phoenix's.
};

/// By level; it rises evenly between the levels given.
constexpr auto martial_arts_damage_table = [] {
    // The first mark is at level 1 and the last at level 50, so table index 0 stays all zero.
    constexpr MartialDamage marks[] = {{1, 249, 249, 249},    {10, 517, 575, 444},    {20, 1018, 1350, 667},
                                       {30, 1713, 2401, 908}, {40, 2844, 3982, 1259}, {50, 4486, 5636, 1702}};
    std::array<MartialDamage, 51> table{};
    for (std::size_t i = 1; i < std::size(marks); ++i) {
        const MartialDamage& low = marks[i - 1];
        const MartialDamage& high = marks[i];
        // Both ends are included, so an inner mark is written twice, with the same figures each
        // time.
        for (int level = low.level; level <= high.level; ++level) {
            const auto between = [&](int from, int to) {
                // At level 15 the plain figure is 517 + (1018 - 517) * 5 / 10 = 767, or 7.67
                // points a blow. Multiplying first keeps the slope from being rounded away.
                return from + (to - from) * (level - low.level) / (high.level - low.level);
            };
            table[level] = {level, between(low.plain, high.plain), between(low.fierce, high.fierce),
                            between(low.guarded, high.guarded)};
        }
    }
    return table;
}();

// To-hit, to-damage, whole blows, hundredths of a blow and expected damage, in the order of the
// heading in draw_sheet_misc_column. A change of width here moves the figures out from under that
// heading.
constexpr std::string_view attack_format = "(%+4d,%+4d)x%2d.%02d:%4d";

bool uses_martial_arts(const creature_record& creature) {
    // Both the class and an empty first hand are needed; a monk holding a weapon there is rated by
    // its dice instead.
    return is_one_of(creature.class_index, Class::monk, Class::forcetrainer) &&
           empty_hands_mask(creature, true).has(FreeHand::first);
}

int martial_arts_damage(const creature_record& creature) {
    // A forcetrainer fights as if three levels lower, but never below level 1: level 20 uses row
    // 17, level 2 uses row 1.
    const int level = creature.class_index == Class::forcetrainer ? std::max(creature.level - 3, 1) : creature.level;
    const MartialDamage row = entry_or_last(martial_arts_damage_table, level);
    if (creature.defence_bits.has(DefenceBit::stance_tiger)) return row.fierce;
    return creature.defence_bits.has(DefenceBit::stance_tortoise | DefenceBit::stance_phoenix) ? row.guarded
                                                                                               : row.plain;
}

/// The average of the dice, in hundredths. Only a known vorpal edge counts; a forcing weapon always does.
int weapon_damage(const creature_record& creature, int hand) {
    const object_record& weapon = creature.inventory[slot::of_hand(hand)];
    if (!weapon.exists()) return 0;

    const ObjectFlags flags = known_object_flag_words(weapon);
    // Dice average count * (sides + 1) / 2, and the factor 50 is that half in hundredths. A 3d6
    // weapon without bonuses gives 3 * 7 * 50 = 1050, or 10.50 points.
    int damage = (weapon.dd + creature.blow_dice_bonus[hand]) * (weapon.ds + creature.blow_sides_bonus[hand] + 1) * 50;
    // The two named swords take 5/3 in place of the vorpal 11/9, never both: 1050 becomes 1750
    // here and 1283 in the other branch. An artifact not yet fully known falls through to the flag
    // test.
    if (weapon.is_fully_known() && is_one_of(weapon.name1, artifact_id::chain_sword, artifact_id::verse_sword)) {
        damage = damage * 5 / 3;
    } else if (flags.has(ObjectFlag::vorpal)) {
        damage = damage * 11 / 9;
    }
    // The weapon's real flags are read here, not the known ones used above. The mana must exceed a
    // fifth of count times sides: for 3d6 that is 18 / 5 = 3, so at least 4 is needed.
    const bool forced = creature.class_index != Class::samurai &&
                        object_flag_words(weapon).has(ObjectFlag::force_weapon) &&
                        creature.mana > weapon.dd * weapon.ds / 5;
    // Multiplies on top of any sharpness bonus: 1050 alone becomes 3675.
    return forced ? damage * 7 / 2 : damage;
}

void draw_melee(const creature_record& creature) {
    // Handedness changes only the labels; hand 0 is still the first inventory hand.
    const bool mirrored = creature_has_trait(Trait::left_handed, creature);
    if (creature.hand_fights[0]) {
        print_attack_summary(0, creature, mirrored ? SheetLabel::first_hand_mirrored : SheetLabel::first_hand);
    }
    if (creature.hand_fights[1]) {
        // A stance is shown only when the second hand does not fight. The class test shuts out
        // forcetrainers, who also pass uses_martial_arts.
        print_attack_summary(1, creature, mirrored ? SheetLabel::second_hand_mirrored : SheetLabel::second_hand);
    } else if (creature.class_index == Class::monk && uses_martial_arts(creature)) {
        const Posture* stance = current_posture(creature, monk_stances);
        print_sheet_label_value(SheetLabel::stance,
                                stance != nullptr ? format_text("%sの構え", stance->name) : "構えなし", Colour::yellow);
    }
}

void draw_missiles(const creature_record& creature) {
    const object_record& launcher = creature.inventory[slot::launcher];
    const bool known = is_object_known(launcher);
    const bool crossbow = is_one_of(launcher.sval, sval::launcher::light_crossbow, sval::launcher::heavy_crossbow);
    const int proficiency = creature.proficiency_with(Tval::launcher, launcher.sval);
    // Proficiency can only help with a crossbow but can hurt with other launchers: 0 gives +0
    // against -20, 4000 gives +10 against +0, and at 8000 both give +20.
    const int to_hit = creature.missile_to_hit_shown + (known ? launcher.tohit : 0) +
                       (crossbow ? proficiency / 400 : (proficiency - 4000) / 200);
    const int to_dam = known ? launcher.todam : 0;
    print_sheet_label_value(SheetLabel::shooting, format_text(attack_format, to_hit, to_dam, 0, 0, 0),
                            Colour::light_blue);
    print_sheet_label_value(SheetLabel::throwing, format_text("(%+4d,%+4d)x%2d.%02d:----", to_hit, to_dam, 0, 0),
                            Colour::light_blue);
}

int passing_speed(const creature_record& creature) {
    if (creature.is_riding()) {
        // While riding, only the mount's timed effects matter, not the rider's. Fast and slow
        // together cancel to 0.
        const creature_record& mount = monster_list[creature.mount_index];
        return 10 * ((mount.timed_fast != 0) - (mount.timed_slow != 0));
    }
    // Lightspeed is a flat 99 that ignores both haste and slowness; otherwise those two cancel
    // each other.
    return creature.timed_lightspeed != 0 ? 99 : 10 * (creature.is_hasted() - (creature.timed_slow != 0));
}

ColouredText speed_text(const creature_record& creature) {
    const bool riding = creature.is_riding();
    const int speed = creature.speed - normal_speed + (creature.action == Action::searching ? 10 : 0);
    // Splits the speed into its lasting and passing parts: a hasted creature 10 above normal shows
    // (+0+10). With no passing part, or one that cancels out, the single figure below is used.
    if (const int passing = passing_speed(creature); passing != 0) {
        return {format_text(riding ? "乗馬中 (%+d%+d)" : "(%+d%+d)", speed - passing, passing),
                passing > 0 ? Colour::yellow : Colour::violet};
    }
    if (riding) return {format_text("乗馬中 (%+d)", speed), speed >= 0 ? Colour::green : Colour::red};
    return {format_text("(%+d)", speed), speed > 0    ? Colour::light_green
                                         : speed == 0 ? Colour::light_blue
                                                      : Colour::light_umber};
}

void draw_experience(const creature_record& creature) {
    const bool android = is_android(creature);
    // The figure is coloured as drained when experience is below its highest value. Androids get
    // labels of their own here and no line for the maximum.
    print_sheet_label_value(android ? SheetLabel::android_strength : SheetLabel::experience,
                            format_text("%ld", creature.exp), drain_colour(creature.exp < creature.exp_max));
    if (!android)
        print_sheet_label_value(SheetLabel::max_experience, format_text("%ld", creature.exp_max), Colour::light_green);

    // At the highest level reachable there is no next step, so asterisks replace the figure.
    const bool can_rise = creature.level < creature.level_max;
    print_sheet_label_value(android ? SheetLabel::android_next_level : SheetLabel::next_level,
                            can_rise ? format_text("%ld", experience_to_pass_level(creature, creature.level)) : "*****",
                            Colour::light_green);
}

void draw_times() {
    const auto [day, hour, minute] = game_turn_to_day_time();
    print_sheet_label_value(SheetLabel::date,
                            day < 20000 ? format_text("%d日目 %2d:%02d", day, hour, minute)
                                        : format_text("*****日目 %2d:%02d", hour, minute),
                            Colour::light_green);
    const std::uint32_t seconds = play_time_seconds;
    print_sheet_label_value(SheetLabel::play_time,
                            format_text("%.2lu:%.2lu:%.2lu", seconds / 3600, seconds / 60 % 60, seconds % 60),
                            Colour::light_green);
}

} // namespace

void print_attack_summary(int hand, const creature_record& creature, SheetLabel label) {
    const object_record& held = creature.inventory[slot::of_hand(hand)];
    const bool known = is_object_known(held);
    const int to_hit = creature.hand_to_hit_shown[hand] + (known ? held.tohit : 0);
    const int to_dam = creature.hand_to_dam_shown[hand] + (known ? held.todam : 0);
    const int per_blow =
        100 * to_dam + (uses_martial_arts(creature) ? martial_arts_damage(creature) : weapon_damage(creature, hand));
    const int blows = creature.blows[hand];
    const int percent = creature.attack_percent[hand];
    // Hundredths are dropped before the percentage is applied. Three blows of 1550 at 150 percent
    // give 46 and then 69, and the blow count is printed as 4.50.
    const int expected = percent * (blows * per_blow / 100) / 100;

    // The caller's label survives only if some hand holds a melee weapon and the grip is not
    // two-handed.
    if (!is_melee_weapon_in_slot(creature, slot::first_hand) && !is_melee_weapon_in_slot(creature, slot::second_hand)) {
        label = SheetLabel::bare_hands;
    } else if (creature.two_handed_grip) {
        label = SheetLabel::both_hands;
    }
    print_sheet_label_value(
        label, format_text(attack_format, to_hit, to_dam, percent * blows / 100, percent * blows % 100, expected),
        Colour::light_blue);
}

void draw_sheet_misc_column(const creature_record& creature) {
    put_text_at_default(1, 10, "種別    (命中,威力)  回数 期待");
    draw_melee(creature);
    draw_missiles(creature);
    print_sheet_label_value(SheetLabel::armour,
                            format_text("[%d,%+d]", creature.armour_class_shown, creature.armour_bonus_shown),
                            Colour::light_blue);
    print_sheet_label_value(SheetLabel::speed, speed_text(creature));
    draw_experience(creature);
    print_sheet_label_value(SheetLabel::gold, format_text("%ld", creature.gold), Colour::light_green);
    draw_times();
}
