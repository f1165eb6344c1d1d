/*
 * Chooses an unarmed move by repeated random draws, rolls its damage and adds a stun or a limp.
 * land_martial_arts_blow runs the whole chain: choose the move, settle where it lands, roll the
 * dice, announce it, draw the stun, apply the critical, and hamper the target only if it would
 * survive. Hit points are not touched here; the caller gets the damage back. A ForceTrainer's
 * delay enters twice, once in which moves may be drawn and once in the critical.
 */
#include "game/melee/martial_arts.h"

#include <algorithm>

#include "core/random.h"
#include "core/text.h"
#include "creature/kinds.h"
#include "creature/timed_effects.h"
#include "creature/traits.h"
#include "game/melee/combatants.h"
#include "game/melee/hit_roll.h"
#include "model/game_run.h"
#include "model/options.h"

namespace {

enum class Aim { body, groin, ankle };

// A fighter must roll at least `difficulty` on a die of its own level to use the move, and `level`
// also ranks moves against each other. A `stun` of 0 means that a body hit never stuns.
struct Move {
    const char* message;
    int level;
    int difficulty;
    int dice;
    int sides;
    int stun = 0;
    Aim aim = Aim::body;
};

// The first row must stay at level 1 and difficulty 0: choose_move starts from it, and draw_move
// relies on it to finish. Each message takes the attacker's name, then the target's.
constexpr Move moves[] = {
    {"%sは%sを殴った。", 1, 0, 1, 5},
    {"%sは%sを蹴った。", 2, 0, 1, 7},
    {"%sは%sに正拳突きをくらわした。", 3, 0, 1, 9},
    {"%sは%sに膝蹴りをくらわした。", 5, 5, 2, 4, 1, Aim::groin},
    {"%sは%sに肘打ちをくらわした。", 7, 5, 1, 12},
    {"%sは%sに体当りした。", 9, 10, 2, 6},
    {"%sは%sを蹴った。", 11, 10, 3, 6, 2, Aim::ankle},
    {"%sは%sにアッパーをくらわした。", 13, 12, 5, 5, 6},
    {"%sは%sに二段蹴りをくらわした。", 16, 15, 5, 6, 8},
    {"%sは%sに猫爪撃をくらわした。", 20, 20, 5, 8},
    {"%sは%sに跳空脚をくらわした。", 24, 25, 6, 8, 10},
    {"%sは%sに鷲爪襲をくらわした。", 28, 25, 7, 9},
    {"%sは%sに回し蹴りをくらわした。", 32, 30, 8, 10, 10},
    {"%sは%sに鉄拳撃をくらわした。", 35, 35, 8, 11, 10},
    {"%sは%sに飛空脚をくらわした。", 39, 35, 8, 12, 12},
    {"%sは%sに雲裂掌をくらわした。", 43, 35, 9, 12, 16},
    {"%sは%sに山崩しの一撃をくらわした。", 48, 40, 10, 13, 18},
};

/// A ForceTrainer masters each move this many levels late.
constexpr int force_trainer_delay = 3;

// Display symbols of the species that an ankle kick cannot lame; against them it lands as a plain
// body hit.
constexpr std::string_view symbols_without_ankles = "~#{}.UjmeEv$,DdsbBFIJQSXclnw!=?";

int delay_of(const creature_record& fighter) {
    return fighter.class_index == Class::forcetrainer ? force_trainer_delay : 0;
}

const Move& draw_move(const creature_record& fighter) {
    // Ends for a fighter of level 1 or more, since the first move has no delay and no difficulty.
    // A level 16 fighter who draws the move of difficulty 15 keeps it on a 15 or 16, so 2 times in
    // 16; otherwise a new move is drawn.
    while (true) {
        const Move& move = moves[random_below(std::size(moves))];
        const int level = move.level > 1 ? move.level + delay_of(fighter) : move.level;
        if (level <= fighter.level && roll_die(fighter.level) >= move.difficulty) return move;
    }
}

// More draws mean a better chance of a high move. At level 30 the tiger stance gives 10 draws and
// no stance gives 4; the floor of 1 covers levels below 7.
int draws_of(const creature_record& fighter) {
    if (fighter.defence_bits.has(DefenceBit::stance_tiger)) return std::max(fighter.level / 3, 1);
    if (fighter.defence_bits.has(DefenceBit::stance_phoenix | DefenceBit::stance_tortoise)) return 1;
    return std::max(fighter.level / 7, 1);
}

const Move& choose_move(const Combatants& fight) {
    const creature_record& fighter = *fight.attacker;
    const Move* best = &moves[0];
    for (int draws = draws_of(fighter); draws > 0; --draws) {
        const Move& move = draw_move(fighter);
        // Only a strictly higher move replaces the best so far. While the fighter is stunned or
        // confused no draw is accepted, so the blow stays the basic punch.
        if (move.level <= best->level || fighter.timed_stun != 0 || fighter.timed_confused != 0) continue;
        best = &move;
        if (wizard_mode && cheat_xtra) fight.tell("攻撃を再選択しました。");
    }
    return *best;
}

/// Where the move lands on a target that may lack the part it is meant for.
Aim aim_at(const Move& move, const creature_record& target) {
    // A groin move on a target without the male bit falls through to the last line and becomes a
    // body hit, as does an ankle move on a target without ankles.
    if (move.aim == Aim::groin && has_male_bit(target.sex)) return Aim::groin;
    const bool has_ankles = !creature_has_trait(Trait::stationary, target) &&
                            !contains_char(symbols_without_ankles, species_info[target.species].symbol);
    return move.aim == Aim::ankle && has_ankles ? Aim::ankle : Aim::body;
}

void announce(const Combatants& fight, const Move& move, Aim aim) {
    // A move that was turned into a body hit keeps its own message from the table; only a real
    // groin or ankle hit replaces it.
    const char* message = move.message;
    if (aim == Aim::groin) message = "%sは%sに金的膝蹴りをくらわした！";
    if (aim == Aim::ankle) message = "%sは%sの足首に関節蹴りをくらわした！";
    fight.tell(message, fight.attacker_name, fight.target_name);
    if (aim == Aim::groin) fight.play(Sound::pain);
}

// Stands in for weapon weight in the critical roll. A ForceTrainer with a charge of 150 outside
// the phoenix stance gets 8 + 5 = 13, and at level 30 passes on 390; the sum stops at 20.
int weight_per_level(const creature_record& fighter) {
    const int weight = fighter.defence_bits.has(DefenceBit::stance_phoenix) ? 4 : 8;
    return fighter.class_index == Class::forcetrainer ? std::min(weight + fighter.force_charge() / 30, 20) : weight;
}

int roll_move_dice(const creature_record& fighter, const Move& move, int hand) {
    const int damage =
        roll_dice(move.dice + fighter.blow_dice_bonus[hand], move.sides + fighter.blow_sides_bonus[hand]);
    // The doubling covers the hand's bonus dice and sides too, and comes before the critical.
    return fighter.attack_bits.has(AttackBit::drunken) ? 2 * damage : damage;
}

int with_critical(const creature_record& fighter, const Move& move, int damage) {
    // For a ForceTrainer the level 43 move counts as 40. The floor of 1 keeps the lowest moves
    // from giving zero or less.
    const int plus = std::max(move.level - delay_of(fighter), 1);
    return roll_melee_critical(fighter, fighter.level * weight_per_level(fighter), plus, fighter.hand_to_hit[0], damage,
                               MeleeTechnique::none);
}

// The amounts add up, so a one-of-a-kind undead that is never stunned reaches 66 + 88 + 66 = 220.
// Being both undead and lifeless still counts 66 once.
int stun_resistance(const creature_record& target) {
    constexpr std::pair<Trait, int> hardiness[] = {{Trait::one_of_a_kind, 88},
                                                   {Trait::never_stunned, 66},
                                                   {Trait::never_confused, 33},
                                                   {Trait::never_put_to_sleep, 33}};
    int resistance = is_undead_creature(target) || creature_has_trait(Trait::lifeless, target) ? 66 : 0;
    for (const auto& [trait, amount] : hardiness) {
        if (creature_has_trait(trait, target)) resistance += amount;
    }
    return resistance;
}

void try_to_stun(const Combatants& fight, int turns, int resistance) {
    creature_record& target = *fight.target;
    // The attacker's level must beat the roll. Level 30 against challenge level 20 rolls a die of
    // 30 and succeeds 29 times in 30; with a resistance of 66 the die has 96 sides and the chance
    // is 29 in 96.
    if (fight.attacker->level <= roll_die(challenge_level(target) + resistance + 10)) return;
    // The message depends on the old stun, so it must come before the new turns are added.
    fight.tell(target.timed_stun == 0 ? "%^sはフラフラになった。" : "%^sはさらにフラフラになった。", fight.target_name);
    set_timed_stun(target, target.timed_stun + turns);
}

void try_to_lame(const Combatants& fight) {
    creature_record& target = *fight.target;
    if (creature_has_trait(Trait::one_of_a_kind, target)) return;
    // The speed check sets a floor: a target at 61 can still drop to 51, but one at 60 or less is
    // slowed no further.
    if (roll_die(fight.attacker->level) <= challenge_level(target) || target.speed <= 60) return;
    fight.tell("%^sは足をひきずり始めた。", fight.target_name);
    target.speed -= 10;
}

/// The strength of the stun that a move aimed at the body carries, drawn once its dice are rolled.
int stun_of(const Move& move, Aim aim) {
    // A stun of 16 gives 8 plus a die of 8, so 9 to 16 turns.
    return aim == Aim::body && move.stun != 0 ? move.stun / 2 + roll_die(move.stun / 2) : 0;
}

// A groin hit ignores the move's own stun: it lasts 8 to 20 turns and meets only a third of the
// target's resistance.
void hamper_survivor(const Combatants& fight, Aim aim, int stun) {
    const int resistance = stun_resistance(*fight.target);
    if (aim == Aim::groin) {
        fight.tell("%^sは苦痛にうめいている！", fight.target_name);
        try_to_stun(fight, 7 + roll_die(13), resistance / 3);
    } else if (aim == Aim::ankle) {
        try_to_lame(fight);
    } else if (stun != 0) {
        try_to_stun(fight, stun, resistance);
    }
}

} // namespace

bool uses_martial_arts(const creature_record& creature) {
    return is_one_of(creature.class_index, Class::monk, Class::forcetrainer, Class::berserker) &&
           !creature.inventory[slot::first_hand].exists() && !creature.is_riding();
}

int land_martial_arts_blow(const Combatants& fight, int hand) {
    const Move& move = choose_move(fight);
    // Settled once and passed on, so that the message, the stun and the after-effect agree on
    // where the move landed.
    const Aim aim = aim_at(move, *fight.target);
    const int dice = roll_move_dice(*fight.attacker, move, hand);
    announce(fight, move, aim);
    const int stun = stun_of(move, aim);

    const int damage = with_critical(*fight.attacker, move, dice);
    // The hand's bonus is counted here only to foresee death; it is not in the returned damage.
    // With 40 hit points left, 35 damage and a bonus of 5, the target gets no stun.
    if (damage + fight.attacker->hand_to_dam[hand] < fight.target->hp) hamper_survivor(fight, aim, stun);
    return damage;
}
