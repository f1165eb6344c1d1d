/*
 * Holds the table of powers that send a single projection, and casts them. Each row pairs a shape
 * and effect type with two functions, one that works out the learner's damage and one that
 * describes it for the menu without rolling. Most of these are templates whose arguments carry the
 * row's numbers, so that both functions of a row can share the same figures. A caller looks the
 * row up with projected_power and hands it to cast_projected_power, which asks for a direction,
 * settles the damage, shows the message and launches the shape. A damage passed in by the caller
 * replaces the row's own.
 */
#include <algorithm>
#include <optional>

#include "core/format.h"
#include "core/message.h"
#include "core/random.h"
#include "creature/hands.h"
#include "effect/aim.h"
#include "game/target/direction_prompt.h"
#include "magic/monster_power/power_effects.h"
#include "magic/power_info.h"
#include "model/creature.h"
#include "model/object.h"

namespace {

using enum MonsterPower;

// The learner's damage: a share of its own hit points, dice with a bonus from the level, or a base and a die.

template <int Divisor, int Cap>
int hp_share(const creature_record& caster, int) {
    // Uses current hit points, so a wounded caster breathes more weakly. With a divisor of 3 and a
    // cap of 250, 400 hit points give 133, and 900 give 300, cut to 250. The level is unused but
    // must stay in the signature to fit the table's function pointer.
    return std::min(caster.hp / Divisor, Cap);
}
template <int Divisor, int Cap>
std::string hp_share_info(const creature_record& caster, int level) {
    // No dice are involved, so the menu can call the damage function itself and show the exact
    // figure.
    return format_text(" %s%d", info_label::damage, hp_share<Divisor, Cap>(caster, level));
}

template <int Multiplier, int Divisor, int Add>
int level_bonus(int level) {
    // Multiplies before dividing, so less is lost to rounding: level 40 with 8, 3 and 30 gives 320
    // / 3 = 106, plus 30 = 136. The other order would give 13 * 8 + 30 = 134.
    return level * Multiplier / Divisor + Add;
}
template <int Dice, int Sides, int Multiplier, int Divisor, int Add>
int dice_and_level(const creature_record&, int level) {
    // The radiation ball at level 30 rolls 10d6 and adds 60, for 70 to 120.
    return roll_dice(Dice, Sides) + level_bonus<Multiplier, Divisor, Add>(level);
}
template <int Dice, int Sides, int Multiplier, int Divisor, int Add>
std::string dice_and_level_info(const creature_record&, int level) {
    // Prints the fixed part and the dice without rolling, so drawing the menu uses up no random
    // numbers. The radiation ball at level 30 reads 60+10d6.
    return format_text(" %s%d+%dd%d", info_label::damage, level_bonus<Multiplier, Divisor, Add>(level), Dice, Sides);
}

template <int Base, int Multiplier>
int base_and_die(const creature_record&, int level) {
    // The die has level * Multiplier sides and starts at 1. The acid ball at level 30 gives 15
    // plus 1 to 180, so 16 to 195.
    return Base + 1 + random_below(level * Multiplier);
}
template <int Base, int Multiplier>
std::string base_and_die_info(const creature_record&, int level) {
    // Must repeat the sides used by base_and_die; the acid ball at level 30 reads 15+d180.
    return format_text(" %s%d+d%d", info_label::damage, Base, level * Multiplier);
}

template <int Dice, int Sides>
int dice(const creature_record&, int) {
    // Neither caster nor level counts here, so these powers do not grow with the learner.
    return roll_dice(Dice, Sides);
}
template <int Dice, int Sides>
std::string dice_info(const creature_record&, int) {
    return format_text(" %s%dd%d", info_label::damage, Dice, Sides);
}

// A flat amount. Its row has no info function, so whoever calls learned_info must check for null
// first.
int doom_damage(const creature_record&, int) {
    return 200;
}

/// The weapon of the first hand that holds one, which the arrow's damage follows.
const object_record* arrow_weapon(const creature_record& caster) {
    // The first hand wins when both hold a weapon. The pointer leads into the caster's own
    // inventory and is only good while that slot is unchanged.
    for (const int slot : {slot::first_hand, slot::second_hand}) {
        if (is_melee_weapon_in_slot(caster, slot)) return &caster.inventory[slot];
    }
    return nullptr;
}
int arrow_damage(const creature_record& caster, int) {
    const object_record* weapon = arrow_weapon(caster);
    // Without a weapon in either hand the arrow still does 1 point, and arrow_info shows the same.
    if (weapon == nullptr) return 1;
    // The floor of 1 matters for weapons with a damage penalty: a roll of 2 with -5 would
    // otherwise give -3.
    return std::max(roll_dice(weapon->dd, weapon->ds) + weapon->todam, 1);
}
std::string arrow_info(const creature_record& caster, int) {
    const object_record* weapon = arrow_weapon(caster);
    if (weapon == nullptr) return format_text(" %s1", info_label::damage);
    return format_text(" %s%dd%d+%d", info_label::damage, weapon->dd, weapon->ds, weapon->todam);
}

// Short names to keep the table readable. The rocket shape gets none, because the plain word
// already means the power of that name.
constexpr auto breath = PowerShape::breath;
constexpr auto ball = PowerShape::ball;
constexpr auto bolt = PowerShape::bolt;
constexpr auto beam = PowerShape::beam;
constexpr auto burst = PowerShape::burst;
// Still a limit, but one far above the other caps in the table.
constexpr int no_cap = 30000;

// Rows are found by their power, so their order is free. The damage and info functions of a row
// must be given the same template arguments, or the menu would promise something other than what
// is dealt. The radius counts only for balls; a breath takes its width from the cast.
constexpr ProjectedPower projected_powers[] = {
    {rocket, PowerShape::rocket, GF_ROCKET, "ロケットを発射した。", 0, hp_share<4, no_cap>, hp_share_info<4, no_cap>},
    {arrow, bolt, GF_ARROW, "矢を放った。", 0, arrow_damage, arrow_info},
    {breathe_acid, breath, GF_ACID, "酸のブレスを吐いた。", 0, hp_share<3, no_cap>, hp_share_info<3, no_cap>},
    {breathe_elec, breath, GF_ELEC, "稲妻のブレスを吐いた。", 0, hp_share<3, no_cap>, hp_share_info<3, no_cap>},
    {breathe_fire, breath, GF_FIRE, "火炎のブレスを吐いた。", 0, hp_share<3, no_cap>, hp_share_info<3, no_cap>},
    {breathe_cold, breath, GF_COLD, "冷気のブレスを吐いた。", 0, hp_share<3, no_cap>, hp_share_info<3, no_cap>},
    {breathe_poison, breath, GF_POIS, "ガスのブレスを吐いた。", 0, hp_share<3, no_cap>, hp_share_info<3, no_cap>},
    {breathe_nether, breath, GF_NETHER, "地獄のブレスを吐いた。", 0, hp_share<6, no_cap>, hp_share_info<6, no_cap>},
    {breathe_light, breath, GF_LITE, "閃光のブレスを吐いた。", 0, hp_share<6, no_cap>, hp_share_info<6, no_cap>},
    {breathe_darkness, breath, GF_DARK, "暗黒のブレスを吐いた。", 0, hp_share<6, no_cap>, hp_share_info<6, no_cap>},
    {breathe_confusion, breath, GF_CONFUSION, "混乱のブレスを吐いた。", 0, hp_share<6, no_cap>,
     hp_share_info<6, no_cap>},
    {breathe_sound, breath, GF_SOUND, "轟音のブレスを吐いた。", 0, hp_share<6, no_cap>, hp_share_info<6, no_cap>},
    {breathe_chaos, breath, GF_CHAOS, "カオスのブレスを吐いた。", 0, hp_share<6, no_cap>, hp_share_info<6, no_cap>},
    {breathe_disenchantment, breath, GF_DISENCHANT, "劣化のブレスを吐いた。", 0, hp_share<6, no_cap>,
     hp_share_info<6, no_cap>},
    {breathe_nexus, breath, GF_NEXUS, "因果混乱のブレスを吐いた。", 0, hp_share<3, 250>, hp_share_info<3, 250>},
    {breathe_time, breath, GF_TIME, "時間逆転のブレスを吐いた。", 0, hp_share<3, 150>, hp_share_info<3, 150>},
    {breathe_inertia, breath, GF_INERTIA, "遅鈍のブレスを吐いた。", 0, hp_share<6, 200>, hp_share_info<6, 200>},
    {breathe_gravity, breath, GF_GRAVITY, "重力のブレスを吐いた。", 0, hp_share<3, 200>, hp_share_info<3, 200>},
    {breathe_shards, breath, GF_SHARDS, "破片のブレスを吐いた。", 0, hp_share<6, no_cap>, hp_share_info<6, no_cap>},
    {breathe_plasma, breath, GF_PLASMA, "プラズマのブレスを吐いた。", 0, hp_share<6, 150>, hp_share_info<6, 150>},
    {breathe_force, breath, GF_FORCE, "フォースのブレスを吐いた。", 0, hp_share<6, 200>, hp_share_info<6, 200>},
    {breathe_mana, breath, GF_MANA, "魔力のブレスを吐いた。", 0, hp_share<3, 250>, hp_share_info<3, 250>},
    {radiation_ball, ball, GF_NUKE, "放射能球を放った。", 2, dice_and_level<10, 6, 2, 1, 0>,
     dice_and_level_info<10, 6, 2, 1, 0>},
    {breathe_radiation, breath, GF_NUKE, "放射性廃棄物のブレスを吐いた。", 0, hp_share<3, no_cap>,
     hp_share_info<3, no_cap>},
    {chaos_ball, ball, GF_CHAOS, "純ログルスを放った。", 4, dice_and_level<10, 10, 4, 1, 0>,
     dice_and_level_info<10, 10, 4, 1, 0>},
    {breathe_disintegration, breath, GF_DISINTEGRATE, "分解のブレスを吐いた。", 0, hp_share<6, 150>,
     hp_share_info<6, 150>},
    {acid_ball, ball, GF_ACID, "アシッド・ボールの呪文を唱えた。", 2, base_and_die<15, 6>, base_and_die_info<15, 6>},
    {elec_ball, ball, GF_ELEC, "サンダー・ボールの呪文を唱えた。", 2, base_and_die<8, 3>, base_and_die_info<8, 3>},
    {fire_ball, ball, GF_FIRE, "ファイア・ボールの呪文を唱えた。", 2, base_and_die<10, 7>, base_and_die_info<10, 7>},
    {cold_ball, ball, GF_COLD, "アイス・ボールの呪文を唱えた。", 2, base_and_die<10, 3>, base_and_die_info<10, 3>},
    {poison_ball, ball, GF_POIS, "悪臭雲の呪文を唱えた。", 2, dice<12, 2>, dice_info<12, 2>},
    {nether_ball, ball, GF_NETHER, "地獄球の呪文を唱えた。", 2, dice_and_level<10, 10, 2, 1, 50>,
     dice_and_level_info<10, 10, 2, 1, 50>},
    {water_ball, ball, GF_WATER, "流れるような身振りをした。", 4, base_and_die<50, 4>, base_and_die_info<50, 4>},
    {mana_storm, ball, GF_MANA, "魔力の嵐の呪文を念じた。", 4, dice_and_level<10, 10, 8, 1, 50>,
     dice_and_level_info<10, 10, 8, 1, 50>},
    {darkness_storm, ball, GF_DARK, "暗黒の嵐の呪文を念じた。", 4, dice_and_level<10, 10, 8, 1, 50>,
     dice_and_level_info<10, 10, 8, 1, 50>},
    {mind_blast, burst, GF_MIND_BLAST, nullptr, 0, dice<7, 7>, dice_info<7, 7>},
    {brain_smash, burst, GF_BRAIN_SMASH, nullptr, 0, dice<12, 12>, dice_info<12, 12>},
    {wounds_1, burst, GF_CAUSE_1, nullptr, 0, dice<3, 8>, dice_info<3, 8>},
    {wounds_2, burst, GF_CAUSE_2, nullptr, 0, dice<8, 8>, dice_info<8, 8>},
    {wounds_3, burst, GF_CAUSE_3, nullptr, 0, dice<10, 15>, dice_info<10, 15>},
    {wounds_4, burst, GF_CAUSE_4, nullptr, 0, dice<15, 15>, dice_info<15, 15>},
    {acid_bolt, bolt, GF_ACID, "アシッド・ボルトの呪文を唱えた。", 0, dice_and_level<7, 8, 2, 3, 0>,
     dice_and_level_info<7, 8, 2, 3, 0>},
    {elec_bolt, bolt, GF_ELEC, "サンダー・ボルトの呪文を唱えた。", 0, dice_and_level<4, 8, 2, 3, 0>,
     dice_and_level_info<4, 8, 2, 3, 0>},
    {fire_bolt, bolt, GF_FIRE, "ファイア・ボルトの呪文を唱えた。", 0, dice_and_level<9, 8, 2, 3, 0>,
     dice_and_level_info<9, 8, 2, 3, 0>},
    {cold_bolt, bolt, GF_COLD, "アイス・ボルトの呪文を唱えた。", 0, dice_and_level<6, 8, 2, 3, 0>,
     dice_and_level_info<6, 8, 2, 3, 0>},
    {star_burst, ball, GF_LITE, "スターバーストの呪文を念じた。", 4, dice_and_level<10, 10, 8, 1, 50>,
     dice_and_level_info<10, 10, 8, 1, 50>},
    {nether_bolt, bolt, GF_NETHER, "地獄の矢の呪文を唱えた。", 0, dice_and_level<5, 5, 8, 3, 30>,
     dice_and_level_info<5, 5, 8, 3, 30>},
    {water_bolt, bolt, GF_WATER, "ウォーター・ボルトの呪文を唱えた。", 0, dice_and_level<10, 10, 2, 1, 0>,
     dice_and_level_info<10, 10, 2, 1, 0>},
    {mana_bolt, bolt, GF_MANA, "魔力の矢の呪文を唱えた。", 0, base_and_die<50, 7>, base_and_die_info<50, 7>},
    {plasma_bolt, bolt, GF_PLASMA, "プラズマ・ボルトの呪文を唱えた。", 0, dice_and_level<8, 7, 2, 1, 10>,
     dice_and_level_info<8, 7, 2, 1, 10>},
    {ice_bolt, bolt, GF_ICE, "極寒の矢の呪文を唱えた。", 0, dice_and_level<6, 6, 2, 1, 0>,
     dice_and_level_info<6, 6, 2, 1, 0>},
    {magic_missile, bolt, GF_MISSILE, "マジック・ミサイルの呪文を唱えた。", 0, dice_and_level<2, 6, 2, 3, 0>,
     dice_and_level_info<2, 6, 2, 3, 0>},
    {doom_hand, burst, GF_HAND_DOOM, "<破滅の手>を放った！", 0, doom_damage, nullptr},
    {psycho_spear, beam, GF_PSY_SPEAR, "光の剣を放った。", 0, base_and_die<100, 3>, base_and_die_info<100, 3>},
};

} // namespace

// The result points into the constant table, so it never expires and must not be freed.
const ProjectedPower* projected_power(MonsterPower power) {
    const auto found = std::ranges::find(projected_powers, power, &ProjectedPower::power);
    return found == std::ranges::end(projected_powers) ? nullptr : &*found;
}

bool cast_projected_power(const PowerCast& cast, const ProjectedPower& row, std::optional<int> remembered_damage) {
    creature_record& caster = cast.caster;
    // Asked before anything else, so a cancelled prompt draws no random number and shows no
    // message.
    const std::optional<int> direction = ask_aim_direction(caster);
    if (!direction) return false;
    // Tests whether a damage was given, not its size, so a remembered 0 is used as it is. The
    // row's function is not called at all in that case.
    const int damage = remembered_damage ? *remembered_damage : row.learned_damage(caster, cast.level);
    // The mind attacks and the wounds have no message and go off silently.
    if (row.message != nullptr) show_message(row.message);
    switch (row.shape) {
    // Breath and ball share one launcher; a negative radius from the cast is what turns the ball
    // into a cone.
    case PowerShape::breath: launch_ball(caster, *direction, row.effect, damage, cast.breath_radius); break;
    case PowerShape::ball: launch_ball(caster, *direction, row.effect, damage, row.radius); break;
    // Bolt and beam differ only in the flags they pass.
    case PowerShape::bolt: aim_bolt_from_player(*direction, bolt_flags, row.effect, damage); break;
    case PowerShape::beam: aim_bolt_from_player(*direction, beam_flags, row.effect, damage); break;
    case PowerShape::burst: burst_ball_at_target(caster, *direction, row.effect, damage, 0); break;
    // This call takes no effect type, so the one in the rocket's row is not used here.
    case PowerShape::rocket: burst_rocket_at_target(caster, *direction, damage); break;
    }
    // Means that the power was sent, not that it hit anything.
    return true;
}
