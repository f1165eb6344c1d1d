/*
 * Answers requests about the chaos spells through chaos_realm_spell, which hands one constant
 * table to the shared answer_spell_mode. Each row of the table joins a name and a description with
 * a function that writes the short info text, or nullptr where there is none, and a function that
 * casts. Spells that need a direction are wrapped in aimed, and the others take the caster alone.
 * Info text and casting are separate calls, so a damage formula is either held in a helper used by
 * both or written out twice and kept equal by hand.
 */
#include "core/message.h"
#include "core/prompt.h"
#include "core/random.h"
#include "creature/polymorph.h"
#include "effect/aim.h"
#include "effect/area/destruction.h"
#include "effect/area/surroundings.h"
#include "effect/item/brand.h"
#include "effect/item/charges.h"
#include "effect/teleport/level_teleport.h"
#include "effect/teleport/teleport.h"
#include "magic/realm/book_spell.h"
#include "magic/realm/realm_boons.h"
#include "magic/realm/realm_functions.h"
#include "magic/realm/spell_entry.h"
#include "magic/realm/spell_info.h"
#include "magic/realm/wild_magic.h"
#include "model/creature.h"
#include "model/flag_words.h"
#include "model/summon_type.h"
#include "monster/placement/summoning.h"

namespace {

// Bolts, beams and balls sent at a monster.

void mana_burst(creature_record& caster, int direction) {
    // The 3d5 is rolled here while the table shows it through ball_bonus_info<3, 5>, so the dice
    // must be changed in both places.
    launch_ball(caster, direction, GF_MISSILE, roll_dice(3, 5) + ball_bonus(caster), orb_radius(caster.level));
}

void fist_of_force(creature_record& caster, int direction) {
    // Radius 0 keeps the ball to a single grid. The number of dice comes from bolt_dice(8, level),
    // the same base of 8 that the row gives to bolt_info.
    launch_ball(caster, direction, GF_DISINTEGRATE, roll_dice(bolt_dice(8, caster.level), 8), 0);
}

/// A ball whose damage is a multiple of the level plus a base, of a radius that may grow with the level.
template <effect_type Effect, int PerLevel, int Base, int (*Radius)(int)>
void level_ball(creature_record& caster, int direction) {
    // With the fire ball's arguments <GF_FIRE, 1, 55, fixed_radius<2>>, a level 30 caster deals 1
    // * 30 + 55 = 85 at radius 2.
    launch_ball(caster, direction, Effect, PerLevel * caster.level + Base, Radius(caster.level));
}

// Shows flat damage with no dice. Its two numbers must repeat those of the caster in the same row:
// <2, 120> gives 180 at level 30, as magic_rocket does.
template <int PerLevel, int Base>
std::string level_damage_info(const creature_record& caster) {
    return spell_info_damage(0, 0, PerLevel * caster.level + Base);
}

// Ignores the level, so that a constant radius can be passed where level_ball expects a function
// of the level.
template <int Radius>
int fixed_radius(int) {
    return Radius;
}

// Integer division makes the radius grow by one every five levels: 6 at level 30, 10 at level 50,
// and 0 below level 5.
int logrus_radius(int level) {
    return level / 5;
}

// Stays at 3 up to level 39 and becomes 4 at level 40.
int disintegration_radius(int level) {
    return 3 + level / 40;
}

// The bolt is aimed by direction alone; the unnamed creature is there to fit the signature that
// aimed takes.
void polymorph_other(creature_record&, int direction) {
    aim_polymorph_bolt(direction);
}

void wonder(creature_record& caster, int direction) {
    cast_wonder(direction, caster);
}

void magic_rocket(creature_record& caster, int direction) {
    show_message("ロケット発射！");
    burst_rocket_at_target(caster, direction, 2 * caster.level + 120);
}

// Damage is the caster's hit points at the moment of casting, so a wounded caster breathes more
// weakly. breathe_logrus_info reads the same field.
void breathe_logrus(creature_record& caster, int direction) {
    launch_ball(caster, direction, GF_CHAOS, caster.hp, 2);
}

std::string breathe_logrus_info(const creature_record& caster) {
    return spell_info_damage(0, 0, caster.hp);
}

// Shared by the spell and its info text so that the two agree. Level 37 gives 5 + 3 = 8 dice,
// shown and rolled as 8d8.
int chain_lightning_dice(int level) {
    return 5 + level / 10;
}

/// One beam for every direction code, the target's and the caster's own grid included.
bool chain_lightning(creature_record& caster) {
    for (int direction = 0; direction <= 9; ++direction) {
        // The dice are rolled anew for each direction, so the beams of one casting differ in
        // strength.
        aim_bolt_from_player(direction, beam_flags, GF_ELEC, roll_dice(chain_lightning_dice(caster.level), 8));
    }
    return true;
}

std::string chain_lightning_info(const creature_record& caster) {
    return spell_info_damage(chain_lightning_dice(caster.level), 8, 0);
}

// Blasts around the caster.

bool sonic_boom(creature_record& caster) {
    show_message("ドーン！部屋が揺れた！");
    centred_ball(caster, GF_SOUND, caster.level + 60, caster.level / 10 + 2, centred_creature_flags);
    return true;
}

// Shows half of what sonic_boom passes to centred_ball. At level 30 the ball is launched with 90
// and the text says 45; a change to the formula there has to be repeated here.
std::string sonic_boom_info(const creature_record& caster) {
    return spell_info_damage(0, 0, (caster.level + 60) / 2);
}

// Level 40 gives 420. The blast is launched with the whole figure, while flame_strike_info shows
// half of it, 210.
int flame_strike_damage(int level) {
    return 3 * level + 300;
}

bool flame_strike(creature_record& caster) {
    centred_ball(caster, GF_FIRE, flame_strike_damage(caster.level), 8, centred_flags);
    return true;
}

std::string flame_strike_info(const creature_record& caster) {
    return spell_info_damage(0, 0, flame_strike_damage(caster.level) / 2);
}

bool meteor_swarm(creature_record& caster) {
    cast_meteor_swarm(caster, 2 * caster.level);
    return true;
}

// The figure is for each meteor, not for the whole swarm: 60 at level 30. It repeats the 2 * level
// that meteor_swarm passes on.
std::string meteor_swarm_info(const creature_record& caster) {
    return format_text("損傷:各%d", 2 * caster.level);
}

// An empty result from unleash_random_element becomes false; which element was let loose is
// dropped.
bool call_chaos(creature_record& caster) {
    return unleash_random_element(caster).has_value();
}

std::string call_chaos_info(const creature_record&) {
    return format_text("%s150 / 250", "損傷:");
}

bool call_the_void(creature_record& caster) {
    invoke_void(caster);
    return true;
}

std::string call_the_void_info(const creature_record&) {
    return format_text("%s3 * 175", "損傷:");
}

// The caster, its gear and the floor.

bool destroy_traps_and_doors(creature_record&) {
    destroy_doors_around_player();
    return true;
}

// A second casting while the hands already glow returns true at once, with no message and no
// redraw. Otherwise the bit is set and the effects display is marked for redrawing.
bool touch_of_confusion(creature_record& caster) {
    if (caster.attack_bits.has(AttackBit::glowing_hands)) return true;
    show_message("あなたの手は光り始めた。");
    caster.attack_bits |= AttackBit::glowing_hands;
    redraw_word |= Redraw::effects;
    return true;
}

// Passes on the result of recharge_device instead of reporting success regardless. The power of 90
// is repeated in recharging_info.
bool recharging(creature_record& caster) {
    return recharge_device(caster, 90);
}

std::string recharging_info(const creature_record&) {
    return spell_info_power(90);
}

bool chaos_branding(creature_record& caster) {
    add_weapon_brand(caster, WeaponBrand::chaotic);
    return true;
}

// Two times in three the demon serves. Its summoning level is one and a half times the caster's,
// rounded down, so level 33 calls with 49.
bool summon_demon(creature_record& caster) {
    const bool serves = !one_in(3);
    // This is the hostile case, a group that can never be a pet. A serving demon replaces the
    // whole mode: a lone pet below level 50, a group of pets from level 50 on.
    placement_mode mode = Placement::group | Placement::never_pet;
    if (serves) mode = caster.level >= 50 ? Placement::pet | Placement::group : placement_mode{Placement::pet};
    // A hostile demon is summoned with no summoner. When nothing appears, the spell ends quietly
    // before the messages but still returns true.
    if (!summon_by_type(serves ? &caster : nullptr, caster.pos(), caster.level * 3 / 2, summon_type::demon, mode)) {
        return true;
    }
    show_message("硫黄の悪臭が充満した。");
    show_message(serves ? "「ご用でございますか、ご主人様」"
                        : "「卑しき者よ、我は汝の下僕にあらず！ お前の魂を頂くぞ！」");
    return true;
}

// The question comes before any change, so a refusal returns false with the body untouched.
bool polymorph_own_body(creature_record& caster) {
    if (!ask_yes_no("変身します。よろしいですか？")) return false;
    polymorph_self(caster);
    return true;
}

// The info and casting functions of a row are not checked against each other by the compiler. When
// one changes its numbers, the other has to follow, as with <4, 300> in both halves of the mana
// storm row.
constexpr RealmSpells chaos_spells = {{
    {"マジック・ミサイル", "弱い魔法の矢を放つ。", missile_info,
     aimed<dice_bolt_or_beam<GF_MISSILE, missile_count, 4, 10>>},
    {"トラップ/ドア破壊", "すぐ隣の罠と扉を壊す。", radius_one_info, destroy_traps_and_doors},
    {"閃光", "閃光で周りを照らす。部屋の中ならその部屋がずっと明るくなる。", light_area_info, light_area},
    {"混乱の手", "手に混沌の光を宿し、次に殴った相手を混乱させる。", nullptr, touch_of_confusion},
    {"魔力炸裂", "魔力の球を放つ。", ball_bonus_info<3, 5>, aimed<mana_burst>},
    {"ファイア・ボルト", "炎の矢を放つ。時に光線となって貫く。", bolt_info<8>, aimed<bolt_or_beam<GF_FIRE, 8, 0>>},
    {"力の拳", "ごく小さな分解の球を放つ。", bolt_info<8>, aimed<fist_of_force>},
    {"テレポート", "遠くへ瞬時に移る。", range_info<long_teleport_per_level, 0>,
     cast_teleport<long_teleport_per_level, 0>},
    {"ワンダー", "何が起こるか分からない力を放つ。", random_effect_info, aimed<wonder>},
    {"カオス・ボルト", "混沌の矢を放つ。時に光線となって貫く。", bolt_info<10>, aimed<bolt_or_beam<GF_CHAOS, 10, 0>>},
    {"ソニック・ブーム", "自分を中心に轟音の球を起こす。", sonic_boom_info, sonic_boom},
    {"破滅の矢", "純粋な魔力の光線を放つ。", bolt_info<11>, aimed<beam<GF_MANA, 11>>},
    {"ファイア・ボール", "炎の球を放つ。", level_damage_info<1, 55>,
     aimed<level_ball<GF_FIRE, 1, 55, fixed_radius<2>>>},
    {"テレポート・アウェイ", "光線に触れた怪物をどこかへ飛ばす。", level_power_info, aimed<teleport_monster_beam>},
    {"破壊の言葉", "周りの品物、怪物、地形をまとめて打ち砕く。", nullptr, cast_destruction},
    {"ログルス発動", "巨大な混沌の球を放つ。", level_damage_info<2, 99>,
     aimed<level_ball<GF_CHAOS, 2, 99, logrus_radius>>},
    {"他者変容", "怪物一体を別の怪物に変える。", level_power_info, aimed<polymorph_other>},
    {"連鎖稲妻", "あらゆる方向へ稲妻の光線を放つ。", chain_lightning_info, chain_lightning},
    {"魔力封入", "杖や魔法棒に魔力を込め直し、ロッドの充填を早める。", recharging_info, recharging},
    {"原子分解", "巨大な分解の球を放つ。", level_damage_info<1, 70>,
     aimed<level_ball<GF_DISINTEGRATE, 1, 70, disintegration_radius>>},
    {"現実変容", "しばらくすると、今いる階が新しく作り直される。", delay_info, cast_alter_reality},
    {"マジック・ロケット", "ロケットを撃ち込む。", level_damage_info<2, 120>, aimed<magic_rocket>},
    {"混沌の刃", "武器に混沌の力を宿す。", nullptr, chaos_branding},
    {"悪魔召喚", "悪魔を一体呼び出す。従うとは限らない。", nullptr, summon_demon},
    {"重力光線", "重力の光線を放つ。", bolt_info<9>, aimed<beam<GF_GRAVITY, 9>>},
    {"流星群", "自分の周りに流星を降らせる。", meteor_swarm_info, meteor_swarm},
    {"焔の一撃", "自分を中心に巨大な炎の球を起こす。", flame_strike_info, flame_strike},
    {"混沌召来", "でたらめな元素の球や光線を放つ。", call_chaos_info, call_chaos},
    {"自己変容", "自分の体を別のものに変える。", nullptr, polymorph_own_body},
    {"魔力の嵐", "とてつもなく大きな純粋魔力の球を放つ。", level_damage_info<4, 300>,
     aimed<level_ball<GF_MANA, 4, 300, fixed_radius<4>>>},
    {"ログルスのブレス", "今の体力に等しい混沌の球を吐き出す。", breathe_logrus_info, aimed<breathe_logrus>},
    {"虚無召来", "周りにロケット、魔力、放射能の球をばらまく。壁の隣では自分に災いが及ぶ。", call_the_void_info,
     call_the_void},
}};

} // namespace

// The one function here visible to other source files; everything it reaches sits in the unnamed
// namespace.
SpellResult chaos_realm_spell(creature_record& creature, int spell, spell_mode mode) {
    return answer_spell_mode(chaos_spells, creature, spell, mode);
}
