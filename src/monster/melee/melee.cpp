/*
 * Plays out the natural blows of one monster's turn. creature_melee_player decides whether there
 * is an attack at all and hands it to NaturalAttack, whose run loop rolls to hit, then lands or
 * misses each blow and notes what was learned. A blow at the player goes through BlowHit, a blow
 * at another monster through a projection. Either side may die or be moved away in the middle of
 * the turn, so the loop tests this again before each blow. Revenge, counter-attack and a thief's
 * escape wait until the blows are over.
 */
#include "monster/melee/melee.h"

#include <algorithm>

#include "core/random.h"
#include "core/scoped_value.h"
#include "core/table_lookup.h"
#include "creature/action.h"
#include "creature/damage.h"
#include "creature/timed_effects.h"
#include "creature/traits.h"
#include "effect/projection/on_monster.h"
#include "effect/projection/revenge.h"
#include "effect/projection/tally.h"
#include "effect/teleport/jump.h"
#include "effect/teleport/teleport.h"
#include "game/melee/combatants.h"
#include "game/melee/melee.h"
#include "magic/realm/chant.h"
#include "model/location.h"
#include "monster/describe.h"
#include "monster/melee/blow_hit.h"
#include "monster/melee/blow_messages.h"
#include "monster/melee/blow_table.h"
#include "monster/melee/player_auras.h"
#include "monster/monster_list.h"
#include "monster/pet/riding.h"
#include "monster/recall.h"
#include "world/current_dungeon.h"
#include "world/disturb.h"
#include "world/geometry.h"
#include "world/sight/view.h"

namespace {

constexpr int counter_attack_cost = 7;
constexpr int thief_escape_distance = 2 * max_sight + 5;

struct TurnRange {
    int least;
    int most;
};

// By critical level, from 1.
constexpr TurnRange cut_turns[] = {{1, 5}, {6, 10}, {21, 40}, {51, 100}, {101, 200}, {300, 300}, {500, 500}};
// Stun has the same number of steps as cuts, so one critical level can index either table.
constexpr TurnRange stun_turns[] = {{1, 5}, {11, 15}, {21, 30}, {31, 45}, {41, 60}, {80, 80}, {150, 150}};

/// Only a blow near its greatest damage cuts or stuns, and never both.
void cut_or_stun(creature_record& player, Blow blow, int damage) {
    const Flags<BlowMark> marks = blow_method_info(blow.method).marks;
    bool cuts = marks.has(BlowMark::cuts) && blow.effect != BlowEffect::dr_mana;
    bool stuns = marks.has(BlowMark::stuns);
    // A blow that could do both gives up one of them on every hit, whatever its damage.
    if (cuts && stuns) {
        // One coin decides both flags, so exactly one stays set and the choice of table below is
        // unambiguous.
        cuts = one_in(2);
        stuns = !cuts;
    }
    // The bar is 95% of the greatest roll, rounded down. For 1d8 it is 8 * 19 / 20 = 7, so a 7 or
    // an 8 qualifies; for 10d10 it is 95.
    const int max_damage = blow.dice_num * blow.dice_sides;
    if ((!cuts && !stuns) || damage < max_damage * 19 / 20) return;

    const int level = blow_critical_level(damage, max_damage);
    if (level == 0) return;
    // Level 1 is the first row, and levels beyond the table use the last. A full 30 out of 30
    // usually gives level 4, hence 51 to 100 turns of cuts or 31 to 45 of stun, added to what the
    // player already suffers.
    const TurnRange range = entry_or_last(cuts ? cut_turns : stun_turns, level - 1);
    const int turns = random_between(range.least, range.most);
    if (cuts) {
        set_timed_cut(player, player.timed_cut + turns);
    } else {
        set_timed_stun(player, player.timed_stun + turns);
    }
}

/// The natural blows of one monster's turn.
class NaturalAttack {
public:
    // Level, names and the killer's description are settled here, because the attacker may be dead
    // by the time finish_on_player needs them. The level is raised to at least 1.
    NaturalAttack(creature_record& attacker, creature_record& target, bool silly)
        : attacker_(attacker), target_(target), fight_(attacker, target), species_number_(attacker.species),
          species_(species_info[attacker.species]), level_(std::max<int>(species_.level, 1)),
          killer_(describe_creature(attacker, describe_as_killer)), silly_(silly) {}

    // The early returns, when the player forestalls the attack or escapes by substitution, skip
    // finish_on_player and with it revenge, counter-attack and the thief's flight.
    void run() {
        if (at_player() && is_forestalled()) return;
        // The first blow with method none ends the list, so later entries are not looked at.
        for (int number = 0; number < max_blows && species_.blows[number].method != BlowMethod::none && can_go_on();
             ++number) {
            const Blow blow = blow_in_use(number);
            // Skipped before the hit roll, so a shot gives no message and no lore here, but the
            // loop goes on to the next blow.
            if (blow.method == BlowMethod::shoot) continue;

            const Outcome outcome = hits(blow) ? land(blow) : miss(blow);
            // Misses are passed on too, since a well-known blow gains lore even when it misses.
            note_lore(number, outcome);
            if (!at_player()) continue;
            unseat_rider(outcome.damage);
            if (has_decoy_ready() && substitution_escape(target_, false)) return;
        }
        if (at_player()) finish_on_player();
    }

private:
    struct Outcome {
        int damage = 0;
        bool obvious = false;
    };

    bool at_player() const { return fight_.target.is_player(); }
    bool both_live() const { return fight_.attacker.is_alive() && fight_.target.is_alive(); }
    bool has_decoy_ready() const { return target_.defence_bits.has(DefenceBit::substitution) && !target_.is_dead; }

    // The distance test matters after the first blow, since an aura or an effect can have
    // teleported one side out of reach.
    bool can_go_on() const {
        if (!both_live() || grid_distance(attacker_.pos(), target_.pos()) > 1) return false;
        return !at_player() || (target_.is_playing && !target_.leaving_floor);
    }

    /// The player may strike first, or slip away.
    bool is_forestalled() {
        if (target_.defence_bits.has(DefenceBit::form_quick_draw)) {
            show_message_formatted("%sは相手が襲いかかる前に素早く武器を振るった。", fight_.target_name);
            if (melee_attack_grid(target_, attacker_.pos(), MeleeTechnique::drawing_strike)) return true;
        }
        // The chance rises with level: at level 30 it is 18 + 20 = 38 out of 55, and from level 59
        // the roll cannot fail. The roll comes before substitution_escape, so a failed roll leaves
        // the decoy untried.
        return has_decoy_ready() && random_below(55) < target_.level * 3 / 5 + 20 && substitution_escape(target_, true);
    }

    /// A unique pet does not throw its life away.
    Blow blow_in_use(int number) const {
        // Works on a copy, so the species' own blow stays as it is. 150 dice become 15, and fewer
        // than 10 become none.
        Blow blow = species_.blows[number];
        if (blow.method == BlowMethod::explode && attacker_.is_pet() && species_.is_unique()) {
            blow.method = BlowMethod::hit;
            blow.dice_num /= 10;
        }
        return blow;
    }

    // A blow without effect needs no roll, so it lands even on the heaviest armour.
    bool hits(Blow blow) const {
        return blow.effect == BlowEffect::none ||
               blow_hits_armour_class(level_, target_, blow_effect_power(blow.effect), attacker_.timed_stun);
    }

    Outcome miss(Blow blow) {
        if (!blow_method_info(blow.method).marks.has(BlowMark::dodged)) return {};
        if (!at_player()) {
            fight_.tell("%sは%sの攻撃をかわした。", fight_.target_name, fight_.attacker_name);
        } else if (attacker_.is_visible) {
            // An unseen attacker's miss passes without message or disturbance.
            disturb_player(target_, true);
            const char* manner = target_.attack_bits.has(AttackBit::drunken) ? "奇妙な動きで" : "";
            // Once an earlier message has named the attacker, the shorter text is enough; it has a
            // place for the manner and leaves the name unused.
            show_message_formatted(named_ ? "%sかわした。" : "%s%^sの攻撃をかわした。", manner, fight_.attacker_name);
            named_ = true;
        }
        return {};
    }

    Outcome land(Blow blow) {
        const BlowMethodInfo& method = blow_method_info(blow.method);
        if (at_player()) disturb_player(target_, true);
        fight_.play(method.sound);
        fight_.tell("%s", silly_
                              ? random_silly_blow()
                              : describe_blow(blow.method, species_number_, fight_.attacker_name, fight_.target_name));
        named_ = true;
        // These two flags are kept for the rest of the turn, not for one blow. After a first touch
        // the auras answer later landed blows as well.
        touched_ |= method.marks.has(BlowMark::touches);
        exploded_ |= blow.method == BlowMethod::explode;

        // Decided after exploded_ is set: the exploding blow itself rolls no damage, and its
        // effect learns of the explosion through BlowHit::exploded.
        const int damage = exploded_ ? 0 : roll_dice(blow.dice_num, blow.dice_sides);
        const Outcome outcome = at_player() ? harm_player(blow, damage) : harm_monster(blow.effect, damage);
        // The handle is tested first, as the blow's own effect may already have cost the attacker
        // its life. One point more than its remaining hit points is dealt, and can_go_on then ends
        // the turn.
        if (exploded_ && fight_.attacker) {
            fight_.play(Sound::explode);
            damage_creature(&attacker_, attacker_, DamageKind::combat, attacker_.hp + 1, {});
        }
        // Comes after the effect and the explosion, so a dead attacker is not struck again; the
        // auras check this themselves.
        if (touched_ && at_player()) answer_touch_with_auras(fight_);
        return outcome;
    }

    Outcome harm_player(Blow blow, int damage) {
        BlowHit hit{.player = target_,
                    .attacker = fight_.attacker,
                    .attacker_name = fight_.attacker_name,
                    .killer = killer_,
                    .level = level_,
                    .exploded = exploded_,
                    .damage = damage};
        apply_blow_effect(hit, blow.effect);
        damage_taken_ += hit.damage_taken;
        thief_flees_ |= hit.thief_flees;
        // Judged by hit.damage as the effect left it, not by the roll that went in.
        cut_or_stun(target_, blow, hit.damage);
        // Drained mana is no wound: it does not shake a rider from the saddle.
        return {blow.effect == BlowEffect::dr_mana ? 0 : hit.damage, hit.obvious};
    }

    Outcome harm_monster(BlowEffect effect, int damage) {
        // Such a blow does nothing to a monster, but counts as obvious so that the player can
        // learn of it.
        if (effect == BlowEffect::none) return {.obvious = true};
        // Other effects reach the projection with their full roll; armour weakens just these
        // three.
        if (is_one_of(effect, BlowEffect::hurt, BlowEffect::superhurt, BlowEffect::shatter)) {
            damage = blow_damage_after_armour(damage, total_armour(target_));
        }
        // This projection runs with a fresh tally for the length of the scope, apart from one
        // already being kept around it.
        const ScopedValue own_tally(projection_tally, {});
        const bool noticed = project_on_creature(&attacker_, 0, target_.pos(), damage, blow_effect_type(effect),
                                                 PROJ_HIDE_ORIGIN, attacker_.is_visible);
        return {damage, noticed};
    }

    void note_lore(int number, Outcome outcome) {
        if (silly_ || !fight_.attacker || !monster_teaches_lore(attacker_)) return;
        std::uint8_t& seen = species_.lore.blows[number];
        // Up to a count of 10, a blow must do damage or be obvious to count. From 11 on even a
        // miss counts, until the cap, which also keeps the small counter from wrapping.
        if ((outcome.obvious || outcome.damage != 0 || seen > 10) && seen < SpeciesLore::fully_known) ++seen;
    }

    void unseat_rider(int damage) {
        if (!target_.is_riding() || damage == 0) return;
        // Looked up before the fall, while mount_index still names the mount that the message
        // needs.
        const creature_record& mount = monster_list[target_.mount_index];
        if (fall_off_mount(target_, std::min(damage, max_unseating_damage), false))
            show_message_formatted("%^sから落ちてしまった！", describe_creature(mount));
    }

    void counter_attack() {
        if (!target_.counter_ready && !target_.defence_bits.has(DefenceBit::form_empty_mind)) return;
        // Exactly 7 mana is not enough: the player needs 8 and keeps at least 1.
        if (!both_live() || !attacker_.is_visible || target_.mana <= counter_attack_cost) return;

        target_.mana -= counter_attack_cost;
        show_message_formatted("%^sに反撃した！", fight_.attacker_name);
        melee_attack_grid(target_, attacker_.pos(), MeleeTechnique::dash);
        redraw_word |= Redraw::mana;
    }

    void let_thief_escape() {
        if (hex_barrier_blocks_teleport(attacker_, target_))
            return show_message("泥棒は笑って逃げ...ようとしたがバリアに防がれた。");
        show_message("泥棒は笑って逃げた！");
        teleport_creature(attacker_, thief_escape_distance);
    }

    // The order matters: the counter-attack comes while the thief is still in reach, and a thief
    // killed by it no longer escapes. The thief therefore gets through its remaining blows before
    // it leaves. Deaths in the arena are not held against the species.
    void finish_on_player() {
        avenge_damage_to_player(fight_.attacker.get(), fight_.attacker_name, damage_taken_);
        counter_attack();
        if (thief_flees_ && both_live()) let_thief_escape();
        if (target_.is_dead && !in_arena && species_.lore.player_deaths < SpeciesLore::max_count)
            ++species_.lore.player_deaths;
        end_action_in_form(target_, DefenceBit::form_quick_draw);
    }

    creature_record& attacker_;
    creature_record& target_;
    const Combatants fight_;
    const int species_number_;
    Species& species_;
    const int level_;
    const std::string killer_;
    const bool silly_;

    int damage_taken_ = 0;
    bool named_ = false; ///< A message has named the attacker already.
    bool touched_ = false;
    bool exploded_ = false;
    bool thief_flees_ = false;
};

} // namespace

// A stunned attacker first loses half its blows outright. Of the rest, 5% hit and 5% miss whatever
// the armour, and the others are rolled against it.
bool blow_hits_armour_class(int attacker_level, const creature_record& target, int power, int attacker_stun) {
    const int luck = random_below(100);
    if (attacker_stun != 0 && one_in(2)) return false;
    if (luck < 10) return luck < 5;

    const int armour = total_armour(target) + (target.attack_bits.has(AttackBit::drunken) ? target.level * 2 : 0);
    const int chance = power + attacker_level * 3;
    // With power 60 at level 10 the die has 90 sides; against armour 40 it must beat 30, which 60
    // of the 90 results do. The test for a positive chance keeps a die without sides from being
    // rolled.
    return chance > 0 && roll_die(chance) > armour * 3 / 4;
}

int blow_critical_level(int damage, int max_damage) {
    if (damage < 20 && !percent_chance(damage)) return 0;

    int level = damage >= max_damage && damage >= 40 ? 2 : 1;
    while (damage >= 20 && percent_chance(2)) ++level;
    // Adds one level for each threshold exceeded. A full 46 out of 46 starts at 2 and passes all
    // five, giving 7, the last row of both tables, before the rare 2% bonuses.
    for (const int threshold : {11, 18, 25, 33, 45}) level += damage > threshold;
    return level;
}

bool creature_melee_player(creature_record& attacker, creature_record& target) {
    // The look of the blows is settled first, even for an attacker that then holds back.
    const bool silly = player_creature.timed_hallucinating != 0 && one_in(2);
    if (creature_has_trait(Trait::makes_no_melee, attacker) || dungeon_has(DungeonFlag::no_melee)) return false;
    // Pets and other monsters that are not hostile may still fight monsters, but not the player.
    if (is_player_creature(target) && !attacker.is_hostile()) return false;
    NaturalAttack(attacker, target, silly).run();
    return true;
}
