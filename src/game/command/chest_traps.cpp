/*
 * Turns a chest's pval into a set of traps and sets them off one after another.
 * trigger_chest_trap() copies what the traps need into a TrappedChest, then walks a table that
 * pairs each trap flag with a function and fixes the order. Needles and gases act on the player
 * alone, while others summon monsters, launch projections from the chest's grid or change the
 * chest itself. Since a projection can destroy the chest midway, the functions that need the real
 * object check first that it still lies there.
 */
#include <array>

#include "core/message.h"
#include "core/random.h"
#include "core/sound_request.h"
#include "creature/damage.h"
#include "creature/resistance.h"
#include "creature/stats.h"
#include "creature/timed_effects.h"
#include "effect/item/enchant.h"
#include "effect/projection/projection.h"
#include "effect/summons.h"
#include "game/command/chests.h"
#include "game/move/floor_trap.h"
#include "model/location.h"
#include "model/object_list.h"
#include "model/sound.h"
#include "monster/placement/summoning.h"

namespace {

using enum ChestTrap;

constexpr Flags<ChestTrap> no_trap;

/// By pval.
constexpr std::array<Flags<ChestTrap>, 64> chest_trap_table = {
    no_trap,                                 // 0
    poison_gas,                              // 1
    strength_needle,                         // 2
    constitution_needle,                     // 3
    strength_needle,                         // 4
    constitution_needle,                     // 5
    no_trap,                                 // 6
    alarm,                                   // 7
    alarm,                                   // 8
    strength_needle,                         // 9
    constitution_needle,                     // 10
    poison_gas,                              // 11
    scattering,                              // 12
    strength_needle | constitution_needle,   // 13
    strength_needle | constitution_needle,   // 14
    summoning,                               // 15
    no_trap,                                 // 16
    alarm,                                   // 17
    scattering,                              // 18
    paralysis_gas,                           // 19
    strength_needle | constitution_needle,   // 20
    summoning,                               // 21
    paralysis_gas,                           // 22
    strength_needle,                         // 23
    constitution_needle,                     // 24
    explosion,                               // 25
    no_trap,                                 // 26
    elemental_guardians,                     // 27
    constitution_needle | poison_gas,        // 28
    strength_needle | constitution_needle,   // 29
    explosion | summoning,                   // 30
    bird_storm,                              // 31
    poison_gas | summoning,                  // 32
    elemental_guardians | alarm,             // 33
    explosion,                               // 34
    explosion | summoning,                   // 35
    no_trap,                                 // 36
    summoning | alarm,                       // 37
    explosion,                               // 38
    explosion | summoning,                   // 39
    explosion | summoning,                   // 40
    poison_gas | paralysis_gas,              // 41
    explosion,                               // 42
    bird_storm,                              // 43
    explosion | elemental_guardians | alarm, // 44
    horror_summons,                          // 45
    no_trap,                                 // 46
    explosion | summoning | alarm,           // 47
    bird_storm,                              // 48
    runes_of_evil,                           // 49
    explosion | summoning | alarm,           // 50
    bird_storm | alarm,                      // 51
    horror_summons | alarm,                  // 52
    runes_of_evil,                           // 53
    scattering | horror_summons | alarm,     // 54
    explosion | runes_of_evil,               // 55
    explosion | summoning,                   // 56
    explosion | summoning,                   // 57
    explosion | summoning,                   // 58
    explosion | summoning,                   // 59
    explosion | summoning,                   // 60
    explosion | summoning,                   // 61
    explosion | summoning,                   // 62
    explosion | summoning,                   // 63
};

creature_record& player = player_creature;

/// What the traps need to know of their chest, which one of them may destroy before the others go off.
struct TrappedChest {
    Pos pos;
    int index = 0;
    // The pval at the moment the traps were sprung. It sets damage, numbers and odds, and stays
    // valid when the chest itself is gone.
    int power = 0;
    int monster_level = 0;

    // Must be asked before object_list[index] is touched, as an earlier trap may have removed the
    // object.
    bool exists() const { return chest_lies_at(pos, index); }
    void summon(summon_type type) const { summon_by_type(nullptr, pos, monster_level, type, trap_summons); }
    void burst(effect_type effect, int damage, int radius) const {
        launch_projection(nullptr, radius, pos, damage, effect, PROJ_AFFECT_ALL | PROJ_NO_TRACK);
    }
};

/// Does something at least `least` times. The limit is drawn anew each time, so small counts are the likelier.
template <typename Deed>
void repeat_at_least(int least, int spread, Deed deed) {
    // With least 4 and spread 3 the limit is 4, 5 or 6 at each check. The first four runs are
    // certain, a fifth follows with chance 2/3, and after it a sixth with 1/3. There are never
    // more than least + spread - 1 runs.
    for (int done = 0; done < least + random_below(spread); ++done) deed();
}

void summon_several(const TrappedChest& chest, summon_type type, int least, int spread) {
    repeat_at_least(least, spread, [&] { chest.summon(type); });
}

// The stat is a template argument so that each version has the plain signature that the table of
// effects takes.
template <Stat drained>
void prick_with_needle(const TrappedChest&) {
    show_message("仕掛けられていた小さな針に刺されてしまった！");
    damage_creature(nullptr, player, DamageKind::hazard, roll_die(4), "毒針");
    decrease_stat(player, drained);
}

void release_poison_gas(const TrappedChest&) {
    show_message("突如吹き出した緑色のガスに包み込まれた！");
    // Adds 11 to 30 to whatever poisoning is left instead of replacing it.
    if (!withstands_trap_poison(player)) set_timed_poisoned(player, player.timed_poisoned + 10 + roll_die(20));
}

void release_paralysis_gas(const TrappedChest&) {
    show_message("突如吹き出した黄色いガスに包み込まれた！");
    if (!player.free_action) set_timed_paralyzed(player, player.timed_paralyzed + 10 + roll_die(20));
}

void summon_in_smoke(const TrappedChest& chest) {
    show_message("突如吹き出した煙に包み込まれた！");
    for (int count = random_between(3, 5); count > 0; --count) {
        // The deeper the level, the likelier a horde around the player in place of a summons at
        // the chest: on level 30 a roll of 1 to 29 brings the horde, so 29 in 100. On level 0 or 1
        // it cannot happen.
        if (roll_die(100) < current_level) {
            summon_hostile_horde(player, player.pos());
        } else {
            chest.summon(summon_type::any);
        }
    }
}

void summon_elementals(const TrappedChest& chest) {
    show_message("宝を守るためにエレメンタルが現れた！");
    summon_several(chest, summon_type::elemental, 6, 3);
}

void raise_bird_storm(const TrappedChest& chest) {
    show_message("鳥の群れがあなたを取り巻いた！");
    // The division drops the remainder: a chest of power 31 deals 6 damage per burst and then
    // calls at least 7 birds.
    repeat_at_least(4, 3, [&] { chest.burst(GF_FORCE, chest.power / 5, 7); });
    summon_several(chest, summon_type::bird, chest.power / 5 + 1, 5);
}

// The odds rise from branch to branch so that all four outcomes are equally likely: 1/4, then 1/3
// of the remaining 3/4, then 1/2 of the remaining half. Adding a branch means renumbering the ones
// before it.
void summon_horrors(const TrappedChest& chest) {
    if (one_in(4)) {
        show_message("炎と硫黄の雲の中に悪魔が姿を現した！");
        repeat_at_least(3, 3, [&] {
            chest.burst(GF_FIRE, 10, 5);
            chest.summon(summon_type::demon);
        });
    } else if (one_in(3)) {
        show_message("暗闇にドラゴンの影がぼんやりと現れた！");
        summon_several(chest, summon_type::dragon, 3, 3);
    } else if (one_in(2)) {
        show_message("奇妙な姿の怪物が襲って来た！");
        summon_several(chest, summon_type::hybrid, 4, 5);
    } else {
        show_message("渦巻が合体し、破裂した！");
        summon_several(chest, summon_type::summoned_vortex, 3, 3);
    }
}

// Chained like summon_horrors(), from 1 in 6 down to 1 in 2, which gives each of the six outcomes
// a chance of 1/6.
void suffer_evil_rune(const TrappedChest& chest) {
    if (one_in(6)) {
        damage_creature(nullptr, player, DamageKind::hazard, roll_dice(5, 20), "破滅のトラップの宝箱");
    } else if (one_in(5)) {
        set_timed_cut(player, player.timed_cut + 200);
    } else if (one_in(4)) {
        // Free action turns the paralysis into a stun, which can last much longer: 10 to 109
        // against 2 to 7.
        if (player.free_action) {
            set_timed_stun(player, player.timed_stun + 10 + random_below(100));
        } else {
            set_timed_paralyzed(player, player.timed_paralyzed + 2 + random_below(6));
        }
    } else if (one_in(3)) {
        disenchant_worn_item(player);
    } else if (one_in(2)) {
        for (const Stat stat :
             {Stat::strength, Stat::dexterity, Stat::constitution, Stat::intelligence, Stat::wisdom, Stat::charisma}) {
            decrease_stat(player, stat);
        }
    } else {
        chest.burst(GF_NETHER, 150, 1);
    }
}

void invoke_runes_of_evil(const TrappedChest& chest) {
    if (!chest.exists()) return;
    show_message("恐ろしい声が響いた:  「暗闇が汝をつつまん！」");
    for (int count = random_between(4, 6); count > 0; --count) {
        // Each rune is resisted on its own. With power 49 the die has 198 sides, so a saving throw
        // of 50 lets 148 of 198 through, about 75 in 100.
        if (roll_die(100 + 2 * chest.power) > saving_throw(player)) suffer_evil_rune(chest);
    }
}

void explode(const TrappedChest& chest) {
    if (!chest.exists()) return;
    show_message("突然、箱が爆発した！");
    show_message("箱の中の物はすべて粉々に砕け散った！");
    // A pval of 0 means an empty chest: contents_of() then yields nothing and chest_traps() gives
    // no traps. The chest object stays on the grid.
    object_list[chest.index].pval = 0;
    request_sound_effect(Sound::explode);
    damage_creature(nullptr, player, DamageKind::attack, roll_dice(5, 8), "爆発する箱");
}

void scatter(const TrappedChest& chest) {
    if (!chest.exists()) return;
    show_message("宝箱の中身はダンジョンじゅうに散乱した！");
    // This also sets the pval to 0, so the release that open_chest() makes afterwards finds
    // nothing left to drop.
    scatter_chest_contents(true, chest.pos, chest.index);
}

// Ties one trap flag to the function that carries it out.
struct ChestTrapEffect {
    ChestTrap trap;
    void (*go_off)(const TrappedChest& chest);
};

/// In the order in which they go off.
constexpr ChestTrapEffect chest_trap_effects[] = {
    {strength_needle, prick_with_needle<Stat::strength>},
    {constitution_needle, prick_with_needle<Stat::constitution>},
    {poison_gas, release_poison_gas},
    {paralysis_gas, release_paralysis_gas},
    {summoning, summon_in_smoke},
    {elemental_guardians, summon_elementals},
    {bird_storm, raise_bird_storm},
    {horror_summons, summon_horrors},
    {runes_of_evil, invoke_runes_of_evil},
    {alarm, [](const TrappedChest&) { sound_trap_alarm(); }},
    {explosion, explode},
    {scattering, scatter},
};

} // namespace

// The bounds matter because a pval is not always an index: it is 0 for an emptied chest and
// negative for a disarmed one, and both must give no trap.
Flags<ChestTrap> chest_traps(int pval) {
    return pval > 0 && pval < std::ssize(chest_trap_table) ? chest_trap_table[pval] : no_trap;
}

void trigger_chest_trap(Pos pos, int chest_index) {
    // Copied before anything goes off, since the object may be wiped or changed by its own traps.
    const TrappedChest chest = {pos, chest_index, object_list[chest_index].pval, object_list[chest_index].xtra3};
    for (const ChestTrapEffect& effect : chest_trap_effects) {
        // Looks the traps up by the copied power, not by the object. With pval 54 the horrors come
        // first, then the alarm, then the scattering; if a fire burst destroys the chest, the
        // alarm still sounds and only the scattering is dropped.
        if (chest_traps(chest.power).has(effect.trap)) effect.go_off(chest);
    }
}
