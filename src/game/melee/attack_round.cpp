/*
 * Resolves the blows of one hand against one target. The round looks for an opening, trains the
 * attacker and then swings until a blow passes the guard, so a call lands one blow at most. A
 * landed blow is announced, its whims are drawn, its damage is rolled and dealt, and only then
 * come the energy charge and the quake. The sneak state, the chaos whim, the vorpal cut and the
 * due quake are members that early steps set and later ones read, so the order of the steps
 * matters.
 */
#include "game/melee/attack_round.h"

#include <algorithm>
#include <cstdint>

#include "core/random.h"
#include "core/random_line.h"
#include "core/table_lookup.h"
#include "creature/damage.h"
#include "creature/pending.h"
#include "creature/timed_effects.h"
#include "creature/traits.h"
#include "effect/area/earthquake.h"
#include "game/melee/combatants.h"
#include "game/melee/hit_roll.h"
#include "game/melee/martial_arts.h"
#include "game/melee/training.h"
#include "model/artifact_id.h"
#include "model/game_run.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "model/sval.h"
#include "monster/death/death.h"
#include "monster/species_rules.h"
#include "object/describe/describe_object.h"
#include "object/object_flags.h"

namespace {

constexpr char jelly_symbol = 'j';
constexpr char spider_symbol = 'S';

/// The advantage that a stealthy class takes of its target.
enum class Sneak { none, backstab, surprise, fleeing };

/// By the multiplier of the cut, from 2.
constexpr const char* vorpal_messages[] = {"%sを斬った！",           "%sをぶった斬った！",
                                           "%sをメッタ斬りにした！", "%sをメッタメタに斬った！",
                                           "%sを刺身にした！",       "%sを斬って斬って斬りまくった！",
                                           "%sを細切れにした！"};

/// A chaotic weapon's whim on a blow that lands. Only the quake comes to anything, but each whim is drawn.
enum class ChaosWhim { none, drain, quake, confuse, teleport_away, polymorph };

// One blow in 20 gets past the first line, and two fifths of those end as a drain. A quake needs
// the other three fifths and then one chance in 250, which makes 3 in 25000 blows.
ChaosWhim draw_chaos_whim() {
    if (!one_in(2) || !one_in(10)) return ChaosWhim::none;
    if (roll_die(5) < 3) return ChaosWhim::drain;
    if (one_in(250)) return ChaosWhim::quake;
    if (!one_in(10)) return ChaosWhim::confuse;
    return one_in(2) ? ChaosWhim::teleport_away : ChaosWhim::polymorph;
}

/// One hand's part of an attack.
class AttackRound {
public:
    AttackRound(creature_record& attacker, creature_record& target, int hand, MeleeTechnique technique)
        : attacker_(attacker), target_(target), fight_(attacker, target), hand_(hand), technique_(technique),
          weapon_(attacker.inventory[slot::of_hand(hand)]), flags_(object_flag_words(weapon_)),
          martial_arts_(uses_martial_arts(attacker)) {}

    bool run() {
        sneak_ = find_opening();
        train();
        // Wakes the target whether or not a blow lands. It has to follow find_opening(), which
        // takes the paralysis as the sign for a backstab.
        set_timed_paralyzed(target_, 0);

        const int chance = hit_chance();
        const int blows = blow_count();
        // The count includes the misses: a hit after two misses passes 3 to land_blow(), and a
        // Berserker's energy is charged by that number.
        for (int tries = 1; tries <= blows && fight_.attacker.is_alive(); ++tries) {
            if (connects(chance)) {
                land_blow(tries);
                return true;
            }
            miss();
        }
        return false;
    }

private:
    bool is_class(Class which) const { return attacker_.class_index == which; }
    bool has_both_hands() const { return attacker_.hand_fights[0] && attacker_.hand_fights[1]; }
    // A weapon too heavy for the hand counts as unhandy, which rules out both the sneak attacks
    // and the Ninja's luck.
    bool has_handy_weapon() const { return is_melee_weapon_tval(weapon_.tval) && !attacker_.heavy_weapon[hand_]; }
    bool has_poison_needle() const { return weapon_.is(Tval::sword, sval::sword::poison_needle); }
    bool has_death_scythe() const { return weapon_.is(Tval::polearm, sval::polearm::death_scythe); }
    bool seeks_vital_point() const { return has_poison_needle() || technique_ == MeleeTechnique::vital_point; }
    bool catches_unaware() const { return is_one_of(sneak_, Sneak::backstab, Sneak::surprise); }
    bool meets(int artifact, char symbol) const {
        return weapon_.name1 == artifact && species_info[target_.species].symbol == symbol;
    }
    bool cannot_cut_target() const { return meets(artifact_id::arrow_cutting_sword, jelly_symbol); }

    // At level 30 with stealth 5 the skill is 180 + 20 + 40 = 240. Standing in monster light cuts
    // that to 80, unless the technique is close_in. A target above level 900 / 20 + 10 = 55 would
    // divide it by three once more. The penalties stack.
    int sneak_skill() const {
        const int level = attacker_.level;
        int skill = level * 6 + attacker_.skill_stealth * 4 + 40;
        if (attacker_.in_monster_light && technique_ != MeleeTechnique::close_in) skill /= 3;
        if (attacker_.curse_bits.has(CURSE_ANGERS_MONSTERS)) skill /= 2;
        if (challenge_level(target_) > level * level / 20 + 10) skill /= 3;
        return skill;
    }

    // The openings are tried from best to worst. A backstab on a visible paralysed target needs no
    // roll. A surprise needs the shadow defence and a roll: skill 240 against level 30 succeeds
    // when the draw from 0 to 239 is above 50. A failed surprise can still turn into a stab at a
    // fleeing target.
    Sneak find_opening() const {
        if (!is_class(Class::rogue) && !is_class(Class::ninja)) return Sneak::none;
        if (!has_handy_weapon()) return Sneak::none;

        const bool visible = is_visible_target(target_);
        if (visible && target_.timed_paralyzed != 0) return Sneak::backstab;
        // The stealthy weigh their chance before they look whether the target can be seen.
        if (attacker_.defence_bits.has(DefenceBit::shadow) &&
            random_below(sneak_skill()) > challenge_level(target_) + 20 && visible && !target_.immune_all) {
            return Sneak::surprise;
        }
        return visible && target_.timed_afraid != 0 ? Sneak::fleeing : Sneak::none;
    }

    // Something held that is not a melee weapon trains neither the weapon nor the bare hands.
    void train() {
        if (!weapon_.exists()) {
            train_bare_hands(attacker_, target_);
        } else if (is_melee_weapon_tval(weapon_.tval)) {
            train_weapon(attacker_, weapon_, target_);
        }
    }

    int hit_chance() const {
        int chance = (attacker_.hand_to_hit[hand_] + weapon_.tohit) * 3 + attacker_.skill_melee;
        if (technique_ == MeleeTechnique::drawing_strike) chance += 60;
        if (attacker_.defence_bits.has(DefenceBit::form_demon)) chance += 150;
        // Recklessness gives whichever is larger, a flat 60 or half as much again. They meet at
        // 120: a chance of 100 becomes 160 by the flat bonus, while 200 becomes 300 by the factor.
        return attacker_.reckless_attack ? std::max(chance + 60, chance * 3 / 2) : chance;
    }

    int blow_count() const {
        using enum MeleeTechnique;
        // These attacks stake everything on a single swing, whatever number of blows the hand has.
        if (has_poison_needle() || is_one_of(technique_, vital_point, stunning_blow, triple_strike, drawing_strike))
            return 1;
        return attacker_.blows[hand_] + (technique_ == cold ? 2 : 0);
    }

    bool passes_guard(int chance) const {
        // Attacks on a vital point ignore armour and skill. With one fighting hand one_in(1) lets
        // the blow through, and with both hands it is one in two. A poison needle used for a
        // triple strike doubles the odds against it again, to one in four with both hands.
        if (seeks_vital_point())
            return one_in((has_both_hands() ? 2 : 1) * (technique_ == MeleeTechnique::triple_strike ? 2 : 1));
        // A Ninja who catches the target unaware skips the hit roll, but not against a target that
        // is immune to everything.
        if (is_class(Class::ninja) && catches_unaware() && !target_.immune_all) return true;
        return hit_roll_test(chance, total_armour(target_), attacker_, is_visible_target(target_));
    }

    bool connects(int chance) const {
        // A reckless critical pays for its certain critical here: half of the blows that got past
        // the guard are lost.
        return passes_guard(chance) && !(technique_ == MeleeTechnique::reckless_critical && one_in(2));
    }

    void miss() {
        // A miss gives the attacker away, so later blows of the round have no backstab or surprise
        // bonus and a Ninja must roll to hit again. An opening on a fleeing target survives the
        // miss.
        if (catches_unaware()) sneak_ = Sneak::none;
        const bool rebounds = has_death_scythe() && one_in(3);
        fight_.play(rebounds ? Sound::hit : Sound::miss);
        fight_.tell("%sは%sの攻撃をかわした。", fight_.target_name, fight_.attacker_name);
        if (!rebounds) return;

        fight_.tell("振り回した大鎌が自分自身に返ってきた！");
        damage_creature(nullptr, attacker_, DamageKind::cutting, 0, "死の大鎌");
        process_redraw_flags(player_creature);
    }

    std::string weapon_name() const {
        if (!weapon_.exists()) return "素手";
        return is_melee_weapon_tval(weapon_.tval) ? short_object_name(weapon_) : "何か";
    }

    void announce_hit() const {
        const std::string& attacker = fight_.attacker_name;
        const std::string& target = fight_.target_name;
        fight_.play(Sound::hit);
        switch (sneak_) {
        case Sneak::backstab: return fight_.tell("%sは冷酷にも眠っている無力な%sを突き刺した！", attacker, target);
        case Sneak::surprise: return fight_.tell("%sは不意を突いて%sに強烈な一撃を喰らわせた！", attacker, target);
        case Sneak::fleeing: return fight_.tell("%sは逃げる%sを背中から突き刺した！", attacker, target);
        case Sneak::none:
            if (!martial_arts_) fight_.tell("%sは%sで%sを攻撃した。", attacker, weapon_name(), target);
        }
    }

    // At level 40 a damage of 20 becomes 20 * (3 + 2) = 100 for a backstab, 20 * (5 + 3) / 2 = 80
    // for a surprise and 30 for a fleeing target. Multiplying before halving keeps the half steps
    // of the surprise factor.
    int with_sneak_bonus(int damage) const {
        switch (sneak_) {
        case Sneak::backstab: return damage * (3 + attacker_.level / 20);
        case Sneak::surprise: return damage * (5 + attacker_.level * 2 / 25) / 2;
        case Sneak::fleeing: return damage * 3 / 2;
        default: return damage;
        }
    }

    int vorpal_odds() const {
        return is_one_of(weapon_.name1, artifact_id::verse_sword, artifact_id::chain_sword) ? 2 : 4;
    }

    bool rolls_vorpal_cut() const {
        const bool keen = flags_.has(ObjectFlag::vorpal) || attacker_.chants(Hex::darkened_blade);
        // The cut comes on one blow in 4 * 3 / 2 = 6, or one in 3 for the two artifacts with odds
        // of 2. A target that the weapon cannot cut is spared the multiplier as well.
        return keen && one_in(vorpal_odds() * 3 / 2) && !cannot_cut_target();
    }

    void announce_vorpal_cut() const {
        if (weapon_.name1 == artifact_id::verse_sword) {
            fight_.tell("刃が歌う――ひと振りで風を、ふた振りで影を！");
        } else if (weapon_.name1 != artifact_id::chain_sword) {
            fight_.tell("%sをグッサリ切り裂いた！", fight_.target_name);
        } else if (one_in(2)) {
            if (const auto noise = random_line_from_file("chainswd_j.txt")) fight_.tell("%s", *noise);
        }
    }

    int vorpal_cut(int damage) const {
        announce_vorpal_cut();
        // The multiplier grows for as long as the roll keeps succeeding, so it has no upper limit.
        // The first message belongs to 2 and the seventh to 8.
        int multiplier = 2;
        while (one_in(vorpal_odds())) ++multiplier;
        damage *= multiplier;
        // Comes before the comparison with the hit points, so that the message is chosen by the
        // reduced damage.
        if (target_.immune_all) damage /= 100;
        fight_.tell(damage > target_.hp ? "%sを真っ二つにした！" : entry_or_last(vorpal_messages, multiplier - 2),
                    fight_.target_name);
        return damage;
    }

    // The order decides what is multiplied. Slays and the sneak bonus work on the dice, then the
    // critical, then the vorpal cut, and the weapon's own bonus is added last. With no critical,
    // 20 from the dice, a cut of 3 and a bonus of 10 give 70, not 90.
    int weapon_damage() {
        int damage =
            roll_dice(weapon_.dd + attacker_.blow_dice_bonus[hand_], weapon_.ds + attacker_.blow_sides_bonus[hand_]);
        damage = with_sneak_bonus(slay_multiplier(attacker_, weapon_, damage, target_, technique_, false));

        // Judged before the critical and the vorpal cut: a damage of 40 that a critical later
        // lifts past 50 still needs the one in 7. The quake itself waits until land_blow() has
        // dealt the damage.
        quake_due_ = (attacker_.impact_blows[hand_] && (damage > 50 || one_in(7))) || chaos_whim_ == ChaosWhim::quake ||
                     technique_ == MeleeTechnique::earthquake;

        if (!seeks_vital_point()) {
            damage = roll_melee_critical(attacker_, weapon_.wgt, weapon_.tohit, attacker_.hand_to_hit[hand_], damage,
                                         technique_);
        }
        if (cuts_deep_) damage = vorpal_cut(damage);
        return damage + weapon_.todam;
    }

    int scaled_by_technique(int damage) const {
        switch (technique_) {
        case MeleeTechnique::all_out:
        case MeleeTechnique::triple_strike: return 2 * damage;
        // The blood whirl does nothing to a target that is not living, and only half damage while
        // the attacker has no open cut.
        case MeleeTechnique::blood_whirl:
            if (!species_is_living(target_.species)) return 0;
            return attacker_.timed_cut == 0 ? damage / 2 : damage;
        case MeleeTechnique::evil_cleaver:
        case MeleeTechnique::stunning_blow: return 0;
        default: return damage;
        }
    }

    int after_artifact_qualms(int damage) const {
        if (cannot_cut_target()) {
            fight_.tell("「手応えがない……こう柔らかくては刃が立たぬ。」");
            return 0;
        }
        if (meets(artifact_id::spider_shy_weapon, spider_symbol)) {
            fight_.tell("「脚の多い相手だけは、どうにも腰が引ける！」");
            return damage / 2;
        }
        return damage;
    }

    void stun_target() {
        fight_.anger_target();
        // At level 25 the stun lasts 10 + (1 to 15) + 5 turns. On a target already stunned only
        // half is added: 20 turns on top of 30 left make 40.
        const int turns = 10 + roll_die(15) + attacker_.level / 5;
        if (creature_has_trait(Trait::never_stunned, target_))
            return fight_.tell("%s には効果がなかった。", fight_.target_name);

        const bool stunned = target_.timed_stun != 0;
        fight_.tell(stunned ? "%sはひどくもうろうとした。" : "%s はもうろうとした。", fight_.target_name);
        set_timed_stun(target_, target_.timed_stun + (stunned ? turns / 2 : turns));
    }

    int vital_point_damage() const {
        // Against level 70 the odds lie between one in 6 and one in 15, since the divisor is
        // itself rolled. Failure leaves a scratch of 1, and so does any target without a vital
        // point. Success deals one more than the remaining hit points.
        if (!one_in(random_below(challenge_level(target_) / 7) + 6) || has_no_vital_point(target_)) return 1;
        fight_.tell("%sの急所を突き刺した！", fight_.target_name);
        return target_.hp + 1;
    }

    /// A Ninja's blade finds its mark best in the dark.
    int with_ninja_luck(int damage) const {
        // With a light the Ninja gets past this line on only one blow in 7. Without one, every
        // blow goes on to the rolls below.
        if (attacker_.light_radius > 0 && !one_in(7)) return damage;
        if (one_in(sneak_ == Sneak::backstab ? 13 : sneak_ != Sneak::none ? 15 : 27)) {
            fight_.tell("刃が%sに深々と突き刺さった！", fight_.target_name);
            return damage * 5;
        }

        // Widened to 64 bits, because doubling a large hit point total could overflow an int.
        const bool weakened = std::int64_t{target_.hp} * 2 < target_.max_hp;
        const bool hardy = has_no_vital_point(target_);
        // A target below half its hit points is open to a roll that gets rarer with more blows: 3
        // and 2 blows make it one in 60. The other way, one in 666 or one in 11 on an unaware
        // target, is closed to a hardy one.
        const bool deadly = (weakened && one_in((attacker_.blows[0] + attacker_.blows[1] + 1) * 10)) ||
                            ((one_in(666) || (catches_unaware() && one_in(11))) && !hardy);
        if (!deadly) return damage;
        // Only a weakened target that is not hardy dies outright. A hardy one with 300 of 1000 hit
        // points, struck for 40, takes the larger of 200 and 150.
        if (hardy || !weakened) {
            fight_.tell("%sに致命傷を負わせた！", fight_.target_name);
            return std::max(damage * 5, target_.hp / 2);
        }
        fight_.tell("刃が%sの急所を貫いた！", fight_.target_name);
        return target_.hp + 1;
    }

    int blow_damage() {
        int damage =
            (martial_arts_ ? land_martial_arts_blow(fight_, hand_) : weapon_damage()) + attacker_.hand_to_dam[hand_];
        // The hand's bonus is already in the sum, so the technique scales it too. The floor of 0
        // keeps a negative bonus from passing on as negative damage.
        damage = after_artifact_qualms(std::max(scaled_by_technique(damage), 0));
        if (technique_ == MeleeTechnique::stunning_blow) stun_target();

        const bool berserker_pierces = is_class(Class::berserker) && one_in(2);
        damage = adjust_damage_for_barrier(target_, damage, has_death_scythe() || berserker_pierces);
        // Replaces everything rolled so far, the barrier's reduction included. The earlier steps
        // still run for their side effects, such as a quake falling due.
        if (seeks_vital_point()) damage = vital_point_damage();
        return is_class(Class::ninja) && has_handy_weapon() ? with_ninja_luck(damage) : damage;
    }

    /// A Berserker pays only for the blows that were swung. Of two hands, the first takes three fifths of the time.
    void charge_for_blows_swung(int tries) const {
        const int energy = command_energy;
        const int blows = std::max<int>(attacker_.blows[hand_], 1);
        // Take 100 energy, 4 blows and a hit on the second. A single hand pays 50. The first of
        // two hands pays 100 * 2 * 3 / 20 = 30. The second pays 60 for the first hand's share and
        // 20 for its own.
        if (!has_both_hands()) {
            command_energy = energy * tries / blows;
        } else if (hand_ == 0) {
            command_energy = energy * tries * 3 / (blows * 5);
        } else {
            command_energy = energy * 3 / 5 + energy * tries * 2 / (blows * 5);
        }
    }

    /// The weapon's whims are settled as the blow lands, before its damage is rolled.
    void draw_whims() {
        if (flags_.has(ObjectFlag::chaotic)) chaos_whim_ = draw_chaos_whim();
        cuts_deep_ = rolls_vorpal_cut();
    }

    void land_blow(int tries) {
        announce_hit();
        draw_whims();
        const int damage = blow_damage();
        // Worked out before the damage is dealt, because the target's record may be gone
        // afterwards.
        const bool beneath_notice = challenge_level(target_) + 15 < attacker_.level;
        if (fight_.watched && (wizard_mode || cheat_xtra)) show_damage_figures(target_, damage);
        damage_creature(&attacker_, target_, DamageKind::combat, damage, {});
        // Dealing damage can have consequences for the attacker as well, so the handle is asked
        // before its record is read again.
        if (!fight_.attacker) return;

        if (fight_.attacker.is_player()) {
            if (is_class(Class::berserker)) charge_for_blows_swung(tries);
            if (weapon_.name1 == artifact_id::arrow_cutting_sword && beneath_notice)
                fight_.tell("「この刃を抜くほどの相手ではなかったな。」");
        }
        // Left to the end, since nothing after it reads either creature.
        if (quake_due_) quake_area(&attacker_, attacker_.pos(), 10);
    }

    creature_record& attacker_;
    creature_record& target_;
    const Combatants fight_;
    const int hand_;
    const MeleeTechnique technique_;
    // Held by value, so the whole round reads the same weapon even if the slot changes meanwhile.
    // It must stay declared ahead of flags_, which is initialised from it.
    const object_record weapon_; ///< All zero for an empty hand.
    const ObjectFlags flags_;
    const bool martial_arts_;
    Sneak sneak_ = Sneak::none;
    ChaosWhim chaos_whim_ = ChaosWhim::none;
    bool cuts_deep_ = false;
    bool quake_due_ = false;
};

} // namespace

bool melee_attack_round(creature_record& attacker, creature_record& target, int hand, MeleeTechnique technique) {
    // A fresh object for each call means that no opening, whim or miss carries over from one hand
    // to the other.
    return AttackRound(attacker, target, hand, technique).run();
}
