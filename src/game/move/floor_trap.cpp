/*
 * Sets off floor traps and tells which of them a creature is proof against. trigger_trap marks the
 * trap as hit, hands its kind to apply_trap for the effect, and can then break it. apply_trap
 * settles simple traps in its switch and sends longer ones to helpers that show their own
 * messages. trap_is_harmless only answers a question and changes nothing.
 */
#include "game/move/floor_trap.h"

#include <array>
#include <optional>

#include "core/message.h"
#include "core/random.h"
#include "core/sound_request.h"
#include "core/table_lookup.h"
#include "creature/body_states.h"
#include "creature/damage.h"
#include "creature/exclamation.h"
#include "creature/stats.h"
#include "creature/timed_effects.h"
#include "effect/aim.h"
#include "effect/ancient_curse.h"
#include "effect/area/in_view.h"
#include "effect/elemental_harm.h"
#include "effect/projection/projection.h"
#include "effect/teleport/teleport.h"
#include "model/floor_change_mode.h"
#include "model/location.h"
#include "model/options.h"
#include "model/sound.h"
#include "monster/monster_list.h"
#include "monster/placement/placement.h"
#include "monster/placement/summoning.h"
#include "monster/turn/goals.h"
#include "save/play_record.h"
#include "save/save_command.h"
#include "town/nightmare.h"
#include "world/disturb.h"
#include "world/feature_change.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"

namespace {

void fall_through_trap_door(creature_record& victim) {
    // A flier leaves here, unhurt and still on this floor.
    if (victim.can_fly) return show_message("落とし戸を飛び越えた。");

    show_message("落とし戸に落ちた！");
    if (exclaims_at_events(victim)) show_message("くっそ～！");
    if (victim.personality == Personality::chargeman) show_message("しまった、こんな所に仕掛けが！");
    request_sound_effect(Sound::fall);
    damage_creature(nullptr, victim, DamageKind::hazard, roll_dice(2, 8), "落とし戸");

    // The save comes after the damage, so the fall cannot be undone by reloading, and a victim
    // with negative hit points is not saved.
    if (autosave_l && victim.hp >= 0) save_game_with_message(victim, SaveReason::automatic);
    record_play_event(PlayEvent::free_text, 0, "落とし戸に落ちた");
    // Only asks for the move to a lower floor; flags already set are kept. The victim is marked as
    // leaving, which other code can test.
    floor_change_mode |= FloorChange::down | FloorChange::random_arrival | FloorChange::connect | FloorChange::keep;
    victim.leaving_floor = true;
}

void fall_into_pit(creature_record& victim) {
    if (victim.can_fly) return show_message("落とし穴を飛び越えた。");

    show_message("落とし穴に落ちてしまった！");
    damage_creature(nullptr, victim, DamageKind::hazard, roll_dice(2, 6), "落とし穴");
}

void fall_into_spiked_pit(creature_record& victim, bool poisoned) {
    if (victim.can_fly) return show_message("トゲのある落とし穴を飛び越えた。");

    show_message("スパイクが敷かれた落とし穴に落ちてしまった！");
    // The total is built up first and dealt once at the end. A roll of 7 stays 7 without a spike,
    // becomes 14 with one and 28 if the poison works.
    int damage = roll_dice(2, 6);
    const bool impaled = percent_chance(50);
    if (impaled) {
        show_message(poisoned ? "毒を塗られたスパイクが刺さった！" : "スパイクが刺さった！");
        damage *= 2;
        // Rolled on the damage after the first doubling, before poison raises it, so a base of 7
        // adds a cut of at most 14.
        set_timed_cut(victim, victim.timed_cut + roll_die(damage));
    }
    if (impaled && poisoned) {
        // Protection stops the second doubling and the poisoning, but the spike's damage and the
        // cut remain.
        if (withstands_trap_poison(victim)) {
            show_message("しかし毒の影響はなかった！");
        } else {
            damage *= 2;
            set_timed_poisoned(victim, victim.timed_poisoned + roll_die(damage));
        }
    }
    damage_creature(nullptr, victim, DamageKind::hazard, damage, impaled ? "トゲのある落とし穴" : "落とし穴");
}

void set_off_summoning_rune(creature_record& victim) {
    show_message("何かがピカッと光った！");
    // Three to five summons happen at any depth; only the curse below depends on the level.
    for (int count = random_between(3, 5); count > 0; --count) {
        summon_by_type(nullptr, victim.pos(), current_level, summon_type::any, trap_summons);
    }
    // The deeper the floor, the likelier the curse: at level 40 it follows on rolls of 1 to 39, so
    // 39 times in 100.
    if (current_level <= roll_die(100)) return;

    bool stop = false;
    int summoned = 0;
    do {
        // Runs at least once and repeats one time in six. The answer in `stop` is handed to the
        // next call but does not end this loop.
        stop = unleash_ancient_curse(victim, stop, summoned);
    } while (one_in(6));
}

bool trap_dart_hits(const creature_record& victim) {
    const int luck = random_below(100);
    // One dart in ten ignores armour: 5 in 100 always hit and 5 in 100 always miss.
    if (luck < 10) return luck < 5;
    if (victim.personality == Personality::lazy && one_in(20)) return true;
    // With a total armour of 100 the roll must beat 75, a chance of 50 in 125. From 167 on the
    // roll cannot succeed, and only the two cases above can still hit.
    return roll_die(125) > (victim.armour_class + victim.armour_bonus) * 3 / 4;
}

/// True when what the dart is coated with takes effect.
bool shoot_dart(creature_record& victim) {
    if (!trap_dart_hits(victim)) {
        show_message("小さなダーツが飛んできた！が、運良く当たらなかった。");
        return false;
    }
    show_message("小さなダーツが飛んできて刺さった！");
    damage_creature(nullptr, victim, DamageKind::attack, roll_die(4), "ダーツの罠");
    // A shadowed victim still takes the dart's damage but is spared its coating.
    return !is_shadowed(victim);
}

void shoot_slowing_dart(creature_record& victim) {
    // Adds 20 to 39 turns to any slowness already there.
    if (shoot_dart(victim)) set_timed_slow(victim, victim.timed_slow + 20 + random_below(20));
}

void shoot_draining_dart(creature_record& victim, Stat stat) {
    if (shoot_dart(victim)) decrease_stat(victim, stat);
}

void release_sleep_gas(creature_record& victim) {
    show_message("奇妙な白い霧に包まれた！");
    // Free action stops both the sleep and the nightmare that may come with it.
    if (victim.free_action) return;

    show_message("あなたは眠りに就いた。");
    if (curse_of_Iluvatar) {
        show_message("身の毛もよだつ光景が頭に浮かんだ。");
        dream_of_horror(victim);
    }
    // Adds 5 to 14 turns to the paralysis already running.
    set_timed_paralyzed(victim, victim.timed_paralyzed + 5 + random_below(10));
}

void break_walls_around(Pos centre) {
    show_message("大音響と共にまわりの壁が崩れた！");
    // One blast at the centre and one four columns to each side, all on the same row.
    for (const int columns : {0, -4, 4}) {
        const Pos pos = centre + Pos{0, columns};
        // Near the edge of the map a side point may lie off the floor, so each is checked.
        if (is_on_floor(pos)) launch_projection(nullptr, 3, pos, 0, GF_DISINTEGRATE, PROJ_AFFECT_GRIDS | PROJ_NO_DRAW);
    }
    provoke_nearby_monsters(nullptr);
}

/// Brings in angels and demons of ever lower levels, and sets the latest of each side on the other.
void start_celestial_war(Pos centre) {
    // Tries at each step, found by level / 10; deeper levels use the last entry. The two zeros are
    // never reached, as the loop stops below level 20.
    constexpr std::array pairs_by_ten_levels = {0, 0, 20, 10, 5, 3, 2, 1, 1, 1};
    show_message("突然天界の戦争に巻き込まれた！");

    creature_record* demon = nullptr;
    creature_record* angel = nullptr;
    // The level sinks faster when it is high: from 45 by 1 + 2 to 42, from 20 by 2. On floors
    // above level 20 the loop does not run and only the message appears.
    for (int level = current_level; level >= 20; level -= 1 + level / 16) {
        for (int tries = entry_or_last(pairs_by_ten_levels, level / 10); tries > 0; --tries) {
            const int x = random_spread(centre.x, 7);
            const Pos pos = {random_spread(centre.y, 5), x};
            // A spot that fails still uses up a try, so cramped places bring fewer fighters.
            if (!is_inner_grid(pos) || !projection_reaches(centre, pos)) continue;

            if (summon_by_type(nullptr, pos, level, summon_type::armageddon_demon, Placement::never_pet)) {
                // Must be read at once, because the next successful summons puts another monster
                // there.
                demon = &monster_list[last_placed_monster];
            }
            if (summon_by_type(nullptr, pos, level, summon_type::armageddon_angel, Placement::never_pet)) {
                angel = &monster_list[last_placed_monster];
            }
            // Runs after each try, so a newcomer is set on the latest of the other side even if
            // that one came earlier. Until both sides have someone, no targets are set.
            if (demon != nullptr && angel != nullptr) {
                set_creature_target(*demon, angel->pos());
                set_creature_target(*angel, demon->pos());
            }
        }
    }
}

void flood(creature_record& victim, effect_type liquid, std::string_view message) {
    show_message(message);
    burst_ball_at_target(victim, 0, liquid, 1, 10);
}

void flood_with_piranhas(creature_record& victim) {
    flood(victim, GF_WATER_FLOW, "突然壁から水が溢れ出した！ピラニアがいる！");
    // One group for every 20 levels and one more: level 45 brings three.
    for (int count = current_level / 20 + 1; count > 0; --count) {
        summon_by_type(nullptr, victim.pos(), current_level, summon_type::piranha,
                       Placement::group | Placement::never_pet);
    }
}

// There is no default, so a kind without a case has no effect. Damage and duration are rolled anew
// each time.
void apply_trap(TrapKind kind, creature_record& victim) {
    switch (kind) {
    case TrapKind::trap_door: return fall_through_trap_door(victim);
    case TrapKind::pit: return fall_into_pit(victim);
    case TrapKind::spiked_pit: return fall_into_spiked_pit(victim, false);
    case TrapKind::poison_pit: return fall_into_spiked_pit(victim, true);
    case TrapKind::summoning: return set_off_summoning_rune(victim);
    case TrapKind::teleport:
        show_message("テレポート・トラップにひっかかった！");
        return teleport_player_by_distance(victim, 100, Teleport::any_terrain);
    case TrapKind::fire:
        show_message("炎に包まれた！");
        fire_damage_player(victim, roll_dice(4, 6), "炎のトラップ");
        return;
    case TrapKind::acid:
        show_message("酸が吹きかけられた！");
        acid_damage_player(victim, roll_dice(4, 6), "酸のトラップ");
        return;
    case TrapKind::slow_dart: return shoot_slowing_dart(victim);
    case TrapKind::strength_dart: return shoot_draining_dart(victim, Stat::strength);
    case TrapKind::dexterity_dart: return shoot_draining_dart(victim, Stat::dexterity);
    case TrapKind::constitution_dart: return shoot_draining_dart(victim, Stat::constitution);
    case TrapKind::blinding_gas:
        show_message("黒いガスに包み込まれた！");
        // The gas is announced in any case; resistance only stops the timer, which otherwise grows
        // by 25 to 74 turns.
        if (!victim.resists_blindness) set_timed_blind(victim, victim.timed_blind + 25 + random_below(50));
        return;
    case TrapKind::confusion_gas:
        show_message("きらめくガスに包み込まれた！");
        if (!victim.resists_confusion) set_timed_confused(victim, victim.timed_confused + 10 + random_below(20));
        return;
    case TrapKind::poison_gas:
        show_message("刺激的な緑色のガスに包み込まれた！");
        if (!withstands_trap_poison(victim)) set_timed_poisoned(victim, victim.timed_poisoned + 10 + random_below(20));
        return;
    case TrapKind::sleep_gas: return release_sleep_gas(victim);
    case TrapKind::make_traps:
        show_message("まばゆい閃光が走った！");
        launch_projection(nullptr, 1, victim.pos(), 0, GF_MAKE_TRAP, PROJ_NO_TRACK | PROJ_AFFECT_GRIDS | PROJ_NO_DRAW);
        return;
    case TrapKind::alarm: return sound_trap_alarm();
    case TrapKind::break_walls: return break_walls_around(victim.pos());
    case TrapKind::celestial_war: return start_celestial_war(victim.pos());
    case TrapKind::piranha_flood: return flood_with_piranhas(victim);
    case TrapKind::acid_flood: return flood(victim, GF_ACID_FLOW, "突然床から酸が溢れ出した！");
    case TrapKind::poison_flood: return flood(victim, GF_POISON_FLOW, "突然床から毒液が溢れ出した！");
    }
}

} // namespace

// Either lasting resistance or temporary opposition is enough. Both the poisoned spikes and the
// poison gas ask this.
bool withstands_trap_poison(const creature_record& creature) {
    return creature.resists(Resist::poison) || creature.opposes_poison();
}

void sound_trap_alarm() {
    show_message("けたたましい音が鳴り響いた！");
    provoke_nearby_monsters(nullptr);
}

// A feature that is no trap counts as harmless.
bool trap_is_harmless(int feature, const creature_record& creature) {
    if (!feature_is_trap(feature)) return true;

    switch (f_info[feature].trap_kind()) {
    case TrapKind::trap_door:
    case TrapKind::pit:
    case TrapKind::spiked_pit:
    // All four falls share this answer: only flying avoids them, and the poisoned pit asks for no
    // poison resistance.
    case TrapKind::poison_pit: return creature.can_fly;
    case TrapKind::teleport: return creature.no_teleport;
    case TrapKind::fire: return creature.immune_fire;
    case TrapKind::acid: return creature.immune_acid;
    case TrapKind::blinding_gas: return creature.resists_blindness;
    case TrapKind::confusion_gas: return creature.resists_confusion;
    case TrapKind::poison_gas: return creature.resists(Resist::poison);
    case TrapKind::sleep_gas: return creature.free_action;
    // Kinds not listed, such as darts, floods and summoning runes, count as harmful to everyone.
    default: return false;
    }
}

void trigger_trap(creature_record& creature, bool break_trap) {
    // Kept from the start because the effect may move the creature, as the teleport trap does, and
    // breaking must still work on this grid.
    const Pos pos = creature.pos();
    const Feature& trap = feature_at(pos);

    disturb_player(creature, false);
    alter_grid_by_action(pos, Terrain::hit_trap);
    if (trap.has(Terrain::trap)) apply_trap(trap.trap_kind(), creature);

    // The grid is looked at again, since the trap may be gone after the hit or its own effect;
    // then there is nothing to break and no message.
    if (break_trap && grid_has(pos, Terrain::trap)) {
        alter_grid_by_action(pos, Terrain::disarm);
        show_message("トラップを粉砕した。");
    }
}
