/*
 * Turns a trait into an attack launched through the projection, bolt or beam routines. Constant
 * tables hold the words, effect, damage rule and defences of each power, and find_projected_power
 * searches them family by family and binds the matching row to that family's routine. The routines
 * share one order: tell the player, store the damage in cast.damage, launch, then let the caster
 * note the defences; the psycho spear alone has no table row and notes no defence. Looking a power
 * up rolls nothing, since damage is worked out only when the returned PowerEffect is called.
 */
#include <algorithm>
#include <array>

#include "core/message.h"
#include "core/random.h"
#include "effect/projection/projection.h"
#include "model/creature.h"
#include "model/species.h"
#include "model/species_id.h"
#include "monster/spell/cast_context.h"
#include "monster/spell/casting.h"
#include "monster/spell/learned_resistance.h"

namespace {

using Damage = int (*)(const CastContext&);
using LD = LearnedDefence;

// Shared by the breaths and by each ball except the rocket, so a change here reaches both
// families.
constexpr projection_flags area_flags =
    PROJ_HIT_RIDER | PROJ_AFFECT_CREATURES | PROJ_AFFECT_OBJECTS | PROJ_AFFECT_GRIDS;
// Only the fires_rocket row gets this set; throw_ball picks it by trait, not by a field of the
// row.
constexpr projection_flags rocket_flags = area_flags | PROJ_STOP_AT_CREATURE;
// Spelled out in full although it contains the four area flags, so a change to area_flags does not
// reach the curses.
constexpr projection_flags curse_flags = PROJ_AIMED_AT_MOUNT | PROJ_HIT_RIDER | PROJ_NO_DRAW | PROJ_AFFECT_CREATURES |
                                         PROJ_AFFECT_OBJECTS | PROJ_AFFECT_GRIDS;

// Doubles the whole sum passed in, constant included: an acid ball that rolls 40 makes 40 + 15 =
// 55, or 110 from a powerful caster. Rows that scale in another way ask powerful() themselves.
int doubled_if_powerful(const CastContext& cast, int damage) {
    return cast.powerful() ? 2 * damage : damage;
}
// Multiplies before dividing so that integer division loses as little as possible: rlev 50 with
// times 4 gives 200 / 3 = 66, where 50 / 3 * 4 would give 64. A powerful caster divides by 2
// instead and gets 100.
int level_part(const CastContext& cast, int times) {
    return cast.rlev * times / (cast.powerful() ? 2 : 3);
}

// One row holds all that breathe needs for a breath. Unlike a Launch it has no damage function,
// because breath strength comes from the caster's hit points and not from dice.
struct Breath {
    Trait trait;
    const char* message;
    effect_type effect;
    // Divides the caster's current hit points, so it must not be zero; 3 gives a third and 6 a
    // sixth.
    int divisor;
    // Upper limit applied after the division; with divisor 3 and cap 1600 it takes hold from 4800
    // hit points upwards.
    int cap;
    // Stays none for a breath that tells the caster nothing about the player's defences; learn_all
    // skips that value.
    LD learns;
};

// Keep one row per trait, since find_row stops at the first match. The radiation row teaches the
// poison defence, having none of its own in LearnedDefence.
constexpr Breath breaths[] = {
    {Trait::breathes_acid, "%^sが酸のブレスを吐いた。", GF_ACID, 3, 1600, LD::acid},
    {Trait::breathes_elec, "%^sが稲妻のブレスを吐いた。", GF_ELEC, 3, 1600, LD::elec},
    {Trait::breathes_fire, "%^sが火炎のブレスを吐いた。", GF_FIRE, 3, 1600, LD::fire},
    {Trait::breathes_cold, "%^sが冷気のブレスを吐いた。", GF_COLD, 3, 1600, LD::cold},
    {Trait::breathes_poison, "%^sがガスのブレスを吐いた。", GF_POIS, 3, 800, LD::poison},
    {Trait::breathes_nether, "%^sが地獄のブレスを吐いた。", GF_NETHER, 6, 550, LD::nether},
    {Trait::breathes_light, "%^sが閃光のブレスを吐いた。", GF_LITE, 6, 400, LD::light},
    {Trait::breathes_darkness, "%^sが暗黒のブレスを吐いた。", GF_DARK, 6, 400, LD::dark},
    {Trait::breathes_confusion, "%^sが混乱のブレスを吐いた。", GF_CONFUSION, 6, 450, LD::confusion},
    {Trait::breathes_sound, "%^sが轟音のブレスを吐いた。", GF_SOUND, 6, 450, LD::sound},
    {Trait::breathes_chaos, "%^sがカオスのブレスを吐いた。", GF_CHAOS, 6, 600, LD::chaos},
    {Trait::breathes_disenchantment, "%^sが劣化のブレスを吐いた。", GF_DISENCHANT, 6, 500, LD::disenchantment},
    {Trait::breathes_nexus, "%^sが因果混乱のブレスを吐いた。", GF_NEXUS, 3, 250, LD::nexus},
    {Trait::breathes_time, "%^sが時間逆転のブレスを吐いた。", GF_TIME, 3, 150, LD::none},
    {Trait::breathes_inertia, "%^sが遅鈍のブレスを吐いた。", GF_INERTIA, 6, 200, LD::none},
    {Trait::breathes_gravity, "%^sが重力のブレスを吐いた。", GF_GRAVITY, 3, 200, LD::none},
    {Trait::breathes_shards, "%^sが破片のブレスを吐いた。", GF_SHARDS, 6, 500, LD::shards},
    {Trait::breathes_plasma, "%^sがプラズマのブレスを吐いた。", GF_PLASMA, 6, 150, LD::none},
    {Trait::breathes_force, "%^sがフォースのブレスを吐いた。", GF_FORCE, 6, 200, LD::none},
    {Trait::breathes_mana, "%^sが魔力のブレスを吐いた。", GF_MANA, 3, 250, LD::none},
    {Trait::breathes_radiation, "%^sが放射性廃棄物のブレスを吐いた。", GF_NUKE, 3, 800, LD::poison},
    {Trait::breathes_disintegration, "%^sが分解のブレスを吐いた。", GF_DISINTEGRATE, 6, 150, LD::none},
};

/// A ball, a storm, a bolt or a curse: what is launched, and with what words.
struct Launch {
    // Must match no other row of the tables searched earlier, or the earlier family would answer
    // for it.
    Trait trait;
    // May be null only together with seen_message, and only in a row that lay_curse tells without
    // by_sight.
    const char* blind_message;
    const char* seen_message;
    effect_type effect;
    // Read by throw_ball only. Bolts go through a call that takes no radius, and lay_curse passes
    // 0 itself.
    int radius;
    // A plain function pointer, so the row lambdas must not capture anything. Each call may roll
    // dice again, which is why the routines call it once and keep the result in cast.damage.
    Damage damage;
    // A row that names one defence leaves the second element zero-initialised, and that reads as
    // none because LearnedDefence::none is 0. Two places are needed for bolts, which can teach an
    // element and reflection together.
    std::array<LD, 2> learns = {LD::none, LD::none};
};

// The rocket depends on the caster's current hit points, a quarter up to 800, while the others
// depend on rlev and dice. Being powerful doubles some results outright and only raises the level
// factor in others: a chaos ball at rlev 50 is 10d10 + 100, or 10d10 + 150. The mana, darkness and
// star burst storms ignore it and give 10d10 + 250 at that level.
constexpr Launch balls[] = {
    {Trait::fires_rocket,
     "%^sが何かを射った。",
     "%^sがロケットを発射した。",
     GF_ROCKET,
     2,
     [](const CastContext& c) { return std::min(c.caster.hp / 4, 800); },
     {LD::shards}},
    {Trait::cast_radiation_ball,
     "%^sが何かをつぶやいた。",
     "%^sが放射能球を放った。",
     GF_NUKE,
     2,
     [](const CastContext& c) { return doubled_if_powerful(c, c.rlev + roll_dice(10, 6)); },
     {LD::poison}},
    {Trait::cast_chaos_ball,
     "%^sが恐ろしげにつぶやいた。",
     "%^sが純ログルスを放った。",
     GF_CHAOS,
     4,
     [](const CastContext& c) { return roll_dice(10, 10) + c.rlev * (c.powerful() ? 3 : 2); },
     {LD::chaos}},
    {Trait::cast_acid_ball,
     "%^sが何かをつぶやいた。",
     "%^sがアシッド・ボールの呪文を唱えた。",
     GF_ACID,
     2,
     [](const CastContext& c) { return doubled_if_powerful(c, roll_die(c.rlev * 3) + 15); },
     {LD::acid}},
    {Trait::cast_elec_ball,
     "%^sが何かをつぶやいた。",
     "%^sがサンダー・ボールの呪文を唱えた。",
     GF_ELEC,
     2,
     [](const CastContext& c) { return doubled_if_powerful(c, roll_die(c.rlev * 3 / 2) + 8); },
     {LD::elec}},
    {Trait::cast_fire_ball,
     "%^sが何かをつぶやいた。",
     "%^sがファイア・ボールの呪文を唱えた。",
     GF_FIRE,
     2,
     [](const CastContext& c) { return doubled_if_powerful(c, roll_die(c.rlev * 7 / 2) + 10); },
     {LD::fire}},
    {Trait::cast_cold_ball,
     "%^sが何かをつぶやいた。",
     "%^sがアイス・ボールの呪文を唱えた。",
     GF_COLD,
     2,
     [](const CastContext& c) { return doubled_if_powerful(c, roll_die(c.rlev * 3 / 2) + 10); },
     {LD::cold}},
    {Trait::cast_poison_ball,
     "%^sが何かをつぶやいた。",
     "%^sが悪臭雲の呪文を唱えた。",
     GF_POIS,
     2,
     [](const CastContext& c) { return doubled_if_powerful(c, roll_dice(12, 2)); },
     {LD::poison}},
    {Trait::cast_nether_ball,
     "%^sが何かをつぶやいた。",
     "%^sが地獄球の呪文を唱えた。",
     GF_NETHER,
     2,
     [](const CastContext& c) { return 50 + roll_dice(10, 10) + c.rlev * (c.powerful() ? 2 : 1); },
     {LD::nether}},
    {Trait::cast_water_ball, "%^sが何かをつぶやいた。", "%^sが流れるような身振りをした。", GF_WATER, 4,
     [](const CastContext& c) { return roll_die(c.rlev * (c.powerful() ? 3 : 2)) + 50; }},
    {Trait::cast_mana_storm, "%^sが何かを力強くつぶやいた。", "%^sが魔力の嵐の呪文を念じた。", GF_MANA, 4,
     [](const CastContext& c) { return c.rlev * 4 + 50 + roll_dice(10, 10); }},
    {Trait::cast_darkness_storm,
     "%^sが何かを力強くつぶやいた。",
     "%^sが暗黒の嵐の呪文を念じた。",
     GF_DARK,
     4,
     [](const CastContext& c) { return c.rlev * 4 + 50 + roll_dice(10, 10); },
     {LD::dark}},
    {Trait::cast_star_burst,
     "%^sが何かを力強くつぶやいた。",
     "%^sがスターバーストの呪文を念じた。",
     GF_LITE,
     4,
     [](const CastContext& c) { return c.rlev * 4 + 50 + roll_dice(10, 10); },
     {LD::light}},
};

// Each row lists reflection among the defences it teaches, either alone or after an element. A new
// bolt needs it too if the caster is to learn that bolts come back.
constexpr Launch bolts[] = {
    {Trait::fires_arrow,
     "%^sが奇妙な音を発した。",
     "%^sが矢を放った。",
     GF_ARROW,
     0,
     [](const CastContext& c) {
         // The arrow borrows its dice from the first blow of the caster's species, so changing
         // that blow in the species data also changes the damage of the shot.
         const auto& blow = species_info[c.species].blows[0];
         return roll_dice(blow.dice_num, blow.dice_sides);
     },
     {LD::reflection}},
    {Trait::cast_acid_bolt,
     "%^sが何かをつぶやいた。",
     "%^sがアシッド・ボルトの呪文を唱えた。",
     GF_ACID,
     0,
     [](const CastContext& c) { return doubled_if_powerful(c, roll_dice(7, 8) + c.rlev / 3); },
     {LD::acid, LD::reflection}},
    {Trait::cast_elec_bolt,
     "%^sが何かをつぶやいた。",
     "%^sがサンダー・ボルトの呪文を唱えた。",
     GF_ELEC,
     0,
     [](const CastContext& c) { return doubled_if_powerful(c, roll_dice(4, 8) + c.rlev / 3); },
     {LD::elec, LD::reflection}},
    {Trait::cast_fire_bolt,
     "%^sが何かをつぶやいた。",
     "%^sがファイア・ボルトの呪文を唱えた。",
     GF_FIRE,
     0,
     [](const CastContext& c) { return doubled_if_powerful(c, roll_dice(9, 8) + c.rlev / 3); },
     {LD::fire, LD::reflection}},
    {Trait::cast_cold_bolt,
     "%^sが何かをつぶやいた。",
     "%^sがアイス・ボルトの呪文を唱えた。",
     GF_COLD,
     0,
     [](const CastContext& c) { return doubled_if_powerful(c, roll_dice(6, 8) + c.rlev / 3); },
     {LD::cold, LD::reflection}},
    {Trait::cast_nether_bolt,
     "%^sが何かをつぶやいた。",
     "%^sが地獄の矢の呪文を唱えた。",
     GF_NETHER,
     0,
     [](const CastContext& c) { return 30 + roll_dice(5, 5) + level_part(c, 4); },
     {LD::nether, LD::reflection}},
    {Trait::cast_water_bolt,
     "%^sが何かをつぶやいた。",
     "%^sがウォーター・ボルトの呪文を唱えた。",
     GF_WATER,
     0,
     [](const CastContext& c) { return roll_dice(10, 10) + level_part(c, 3); },
     {LD::reflection}},
    {Trait::cast_mana_bolt,
     "%^sが何かをつぶやいた。",
     "%^sが魔力の矢の呪文を唱えた。",
     GF_MANA,
     0,
     [](const CastContext& c) { return roll_die(c.rlev * 7 / 2) + 50; },
     {LD::reflection}},
    {Trait::cast_plasma_bolt,
     "%^sが何かをつぶやいた。",
     "%^sがプラズマ・ボルトの呪文を唱えた。",
     GF_PLASMA,
     0,
     [](const CastContext& c) { return 10 + roll_dice(8, 7) + level_part(c, 3); },
     {LD::reflection}},
    {Trait::cast_ice_bolt,
     "%^sが何かをつぶやいた。",
     "%^sが極寒の矢の呪文を唱えた。",
     GF_ICE,
     0,
     [](const CastContext& c) { return roll_dice(6, 6) + level_part(c, 3); },
     {LD::cold, LD::reflection}},
    {Trait::cast_magic_missile,
     "%^sが何かをつぶやいた。",
     "%^sがマジック・ミサイルの呪文を唱えた。",
     GF_MISSILE,
     0,
     [](const CastContext& c) { return roll_dice(2, 6) + c.rlev / 3; },
     {LD::reflection}},
};

// The four wound curses roll fixed dice whatever the caster's level, from 3d8 up to 15d15. The
// doom hand takes 41 to 60 percent of the player's current hit points, so a player with 200 loses
// 82 to 120 before any reduction. The mana drain has null messages and is laid in silence; its + 1
// keeps the amount above zero even when the halved roll is 0.
constexpr Launch curses[] = {
    {Trait::cast_mana_drain,
     nullptr,
     nullptr,
     GF_DRAIN_MANA,
     0,
     [](const CastContext& c) { return roll_die(c.rlev) / 2 + 1; },
     {LD::no_mana}},
    {Trait::cast_wounds_1, "%^sが何かをつぶやいた。", "%^sがあなたを指さして呪った。", GF_CAUSE_1, 0,
     [](const CastContext&) { return roll_dice(3, 8); }},
    {Trait::cast_wounds_2, "%^sが何かをつぶやいた。", "%^sがあなたを指さして恐ろしげに呪った。", GF_CAUSE_2, 0,
     [](const CastContext&) { return roll_dice(8, 8); }},
    {Trait::cast_wounds_3, "%^sが何かを大声で叫んだ。", "%^sがあなたを指さして恐ろしげに呪文を唱えた！", GF_CAUSE_3, 0,
     [](const CastContext&) { return roll_dice(10, 15); }},
    {Trait::cast_wounds_4, "%^sが何かを鋭く叫んだ。", "%^sがあなたの秘孔を突いた！", GF_CAUSE_4, 0,
     [](const CastContext&) { return roll_dice(15, 15); }},
    {Trait::cast_doom_hand, "%^sが<破滅の手>を放った！", "%^sが<破滅の手>を放った！", GF_HAND_DOOM, 0,
     [](const CastContext& c) { return (random_below(20) + 41) * c.player.hp / 100; }},
};

/// The two mental attacks are told by whether the caster is seen, not by the player's sight.
constexpr std::pair<Trait, Launch> mind_attacks[] = {
    {Trait::cast_mind_blast,
     {Trait::cast_mind_blast, "何かがあなたの精神に念を放っているようだ。", "%^sがあなたの瞳をじっとにらんでいる。",
      GF_MIND_BLAST, 0, [](const CastContext&) { return roll_dice(7, 7); }}},
    {Trait::cast_brain_smash,
     {Trait::cast_brain_smash, "何かがあなたの精神に念を放っているようだ。", "%^sがあなたの瞳をじっと見ている。",
      GF_BRAIN_SMASH, 0, [](const CastContext&) { return roll_dice(12, 12); }}},
};

// Takes a span so that the single defence of a breath and the pair of a Launch go through the same
// loop. The none entries are filler and are dropped here.
void learn_all(CastContext& cast, std::span<const LD> learns) {
    for (const LD defence : learns) {
        if (defence != LD::none) learn_player_resistance(cast.caster, defence);
    }
}

// Damage follows the caster's health at the moment of breathing, so wounding it first weakens the
// breath.
bool breathe(CastContext& cast, const Breath& breath) {
    // Species and trait must both fit: the loud singer breathing anything but sound gets the
    // ordinary words.
    const bool shouts = (cast.species == species_id::loud_singer && breath.trait == Trait::breathes_sound) ||
                        (cast.species == species_id::shard_shouter && breath.trait == Trait::breathes_shards);
    if (shouts) {
        // Sent directly and not through tell, so the shout reads the same whether or not the
        // player can see.
        show_message_formatted(breath.trait == Trait::breathes_sound ? "%^s「聴け、この声を！」" : "%^s「砕け散れ！」",
                               cast.name);
    } else {
        cast.tell("%^sが何かのブレスを吐いた。", breath.message);
    }
    // A caster with 1000 hit points breathes fire for 333 and nether for 166; with 6000, fire
    // would be 2000 and is cut to 1600.
    cast.damage = std::min(cast.caster.hp / breath.divisor, breath.cap);
    // The light breath is centred on the player's own grid, whatever grid the cast was aimed at.
    const Pos aim = breath.trait == Trait::breathes_light ? cast.player.pos() : cast.aim;
    // Breaths hand over a negative radius where balls hand over a positive one. Keep the sign when
    // changing the size: the larger breath of a powerful caster is -3, not 3.
    launch_projection(&cast.caster, cast.powerful() ? -3 : -2, aim, cast.damage, breath.effect, area_flags,
                      cast.learnable_power());
    // The temporary array lives until the call returns, which is long enough for the span that
    // learn_all receives.
    learn_all(cast, std::array{breath.learns});
    return true;
}

// The table row decides everything except three special cases tested by trait: the grenadier's
// words, the whirlpool line and the rocket's flags.
bool throw_ball(CastContext& cast, const Launch& ball) {
    // Only the words differ for the grenadier; damage, effect and radius still come from the fire
    // ball row.
    if (ball.trait == Trait::cast_fire_ball && cast.species == species_id::grenadier) {
        cast.tell("%sが何かを投げた。", "%sは手榴弾を投げた。");
    } else {
        cast.tell(ball.blind_message, ball.seen_message);
    }
    // Added after the casting words and shown to a blind player as well, since it does not go
    // through tell.
    if (ball.trait == Trait::cast_water_ball) show_message("あなたは渦巻きに飲み込まれた。");
    // Rolled once and stored, so the launch and any later reader of cast.damage work with the same
    // number.
    cast.damage = ball.damage(cast);
    launch_projection(&cast.caster, ball.radius, cast.aim, cast.damage, ball.effect,
                      ball.trait == Trait::fires_rocket ? rocket_flags : area_flags, cast.learnable_power());
    learn_all(cast, ball.learns);
    return true;
}

// Differs from throw_ball in the launch: monster_bolt_at is given the player, not a grid, and
// takes the power and the learnable flag as separate arguments.
bool fire_bolt(CastContext& cast, const Launch& bolt) {
    // The blind words of the row are read for the arrow only; the other bolts share the line
    // written here.
    cast.tell(bolt.trait == Trait::fires_arrow ? bolt.blind_message : "%^sが何かをつぶやいた。", bolt.seen_message);
    cast.damage = bolt.damage(cast);
    monster_bolt_at(cast.player, cast.damage, cast.power(), cast.caster, bolt.effect, cast.learnable);
    learn_all(cast, bolt.learns);
    return true;
}

// Serves both the curses and the mind attacks. The by_sight flag changes only how the words are
// chosen; damage, launch and learning are the same.
bool lay_curse(CastContext& cast, const Launch& curse, bool by_sight) {
    if (by_sight) {
        // There is no null test on this branch, so a row used with by_sight needs both messages.
        cast.tell_by_sight(curse.blind_message, curse.seen_message);
    } else if (curse.seen_message != nullptr) {
        // Testing seen_message alone is enough as long as a row has either both messages or
        // neither.
        cast.tell(curse.blind_message, curse.seen_message);
    }
    cast.damage = curse.damage(cast);
    launch_projection(&cast.caster, 0, cast.aim, cast.damage, curse.effect, curse_flags, cast.learnable_power());
    learn_all(cast, curse.learns);
    return true;
}

// At rlev 50 the damage is 101 to 175, or 151 to 250 from a powerful caster. It is sent as a beam,
// which is why it does not fit the Launch routines.
bool hurl_psycho_spear(CastContext& cast) {
    cast.tell("%^sが何かをつぶやいた。", "%^sが光の剣を放った。");
    cast.damage = cast.powerful() ? roll_die(cast.rlev * 2) + 150 : roll_die(cast.rlev * 3 / 2) + 100;
    monster_beam_at(cast.learnable, cast.player, cast.caster, cast.damage);
    return true;
}

// Taking the array by reference keeps its size, so one search serves both row types; a Row only
// needs a trait member.
template <typename Row, std::size_t Size>
const Row* find_row(const Row (&table)[Size], Trait trait) {
    const auto found =
        std::find_if(std::begin(table), std::end(table), [trait](const Row& row) { return row.trait == trait; });
    // The pointer leads into a constexpr table that lasts as long as the program, so the lambdas
    // built below can keep it after the lookup has returned.
    return found != std::end(table) ? &*found : nullptr;
}

} // namespace

// Gives the effect bound to its row, or nullopt when the trait belongs to none of the families
// here. The first member of PowerEffect is the direct-only mark: false for breaths and balls, true
// for bolts, curses, mind attacks and the spear.
std::optional<PowerEffect> find_projected_power(Trait trait) {
    if (const Breath* breath = find_row(breaths, trait)) {
        return PowerEffect{false, [breath](CastContext& cast) { return breathe(cast, *breath); }};
    }
    if (const Launch* ball = find_row(balls, trait)) {
        return PowerEffect{false, [ball](CastContext& cast) { return throw_ball(cast, *ball); }};
    }
    if (const Launch* bolt = find_row(bolts, trait)) {
        return PowerEffect{true, [bolt](CastContext& cast) { return fire_bolt(cast, *bolt); }};
    }
    if (const Launch* curse = find_row(curses, trait)) {
        return PowerEffect{true, [curse](CastContext& cast) { return lay_curse(cast, *curse, false); }};
    }
    for (const auto& [mind_trait, attack] : mind_attacks) {
        if (mind_trait != trait) continue;
        // The lambda captures this plain pointer and not the structured binding. The loop variable
        // is a reference into mind_attacks, so the address stays valid afterwards.
        const Launch* row = &attack;
        return PowerEffect{true, [row](CastContext& cast) { return lay_curse(cast, *row, true); }};
    }
    if (trait == Trait::cast_psycho_spear) return PowerEffect{true, hurl_psycho_spear};
    return std::nullopt;
}
