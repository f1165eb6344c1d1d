/*
 * Resolves attacks on the mind, which may rebound on whoever made them. A rule first turns away
 * monsters that cannot be affected, then lets the monster resist. A resisted attack may be thrown
 * back by `strikes_back`, after which the caster gets a save and, failing it, takes the damage and
 * perhaps an affliction. Outcomes for the monster go into the `MonsterHit`, but damage, mana and
 * afflictions for the caster are applied at once.
 */
#include <algorithm>

#include "core/message.h"
#include "core/random.h"
#include "creature/body_states.h"
#include "creature/damage.h"
#include "creature/kinds.h"
#include "creature/resistance.h"
#include "creature/timed_effects.h"
#include "effect/projection/mana_drain.h"
#include "effect/projection/monster/hit.h"
#include "model/character_class.h"
#include "model/creature.h"
#include "model/damage_kind.h"
#include "model/flag_words.h"
#include "model/trait.h"
#include "monster/describe.h"
#include "monster/pet/relations.h"
#include "world/geometry.h"

namespace {

constexpr const char* mind_collapses = "の精神は崩壊し、肉体は抜け殻となった。";
constexpr const char* caster_saves = "しかし効力を跳ね返した！";

/// The turns of each affliction that a backlash may lay on the caster.
struct Afflictions {
    int confusion = 0;
    int stun = 0;
    int fear = 0;
    int paralysis = 0;
};

/// A caster with free action cannot be held, so no paralysis is drawn for one.
Afflictions psychic_affliction(const creature_record& caster, int damage) {
    // One kind is drawn out of four, and the other fields stay 0. With 20 damage, confusion and
    // fear last 4 to 23 turns, stun and paralysis 1 to 20.
    switch (random_below(4)) {
    case 0: return {.confusion = random_below(damage) + 4};
    case 1: return {.stun = roll_die(damage)};
    case 2: return {.fear = random_below(damage) + 4};
    default: return caster.free_action ? Afflictions{} : Afflictions{.paralysis = roll_die(damage)};
    }
}

// Fear takes two of the four draws, so it comes up half the time. Stun and confusion last half the
// damage, rounded down, so a damage of 1 gives 0 turns of them. The same table serves for the
// monster and for the caster.
Afflictions domination_affliction(int damage) {
    switch (random_below(4)) {
    case 0: return {.stun = damage / 2};
    case 1: return {.confusion = damage / 2};
    default: return {.fear = damage};
    }
}

void afflict_caster(MonsterHit& hit, const Afflictions& turns) {
    creature_record& caster = *hit.caster;
    // Turns are added to those already running, and a field of 0 leaves its counter alone.
    if (turns.confusion > 0) set_timed_confused(caster, caster.timed_confused + turns.confusion);
    if (turns.stun > 0) set_timed_stun(caster, caster.timed_stun + turns.stun);
    if (turns.paralysis > 0) set_timed_paralyzed(caster, caster.timed_paralyzed + turns.paralysis);
    if (turns.fear == 0) return;
    if (hit.has(Trait::never_afraid)) {
        hit.note = hit_note::unaffected;
    } else {
        set_timed_afraid(caster, caster.timed_afraid + turns.fear);
    }
}

/// The mind of an undead demon may turn an attack that it has resisted back on the caster.
bool strikes_back(const MonsterHit& hit) {
    // A true result proves that there is a caster, and the backlash code relies on that when it
    // dereferences the handle.
    if (!hit.caster || !is_undead_species(hit.species()) || !is_demon_species(hit.species())) return false;
    // The monster's level must exceed half the caster's, and even then it strikes back only half
    // the time. The message below makes this a call to be made once per hit.
    if (hit.level() <= hit.caster->level / 2 || !one_in(2)) return false;
    show_message_formatted("%^sの堕落した精神は攻撃を跳ね返した！", hit.name);
    return true;
}

bool caster_makes_save(const MonsterHit& hit) {
    // Against a level 40 monster the draw is 0 to 119, so a saving throw of 60 succeeds half the
    // time.
    return random_below(100 + hit.level() / 2) < saving_throw(*hit.caster);
}

bool caster_escapes_psychic_backlash(const MonsterHit& hit) {
    // A shadowed caster never escapes the damage this way, but `suffer_backlash` spares it the
    // affliction.
    return caster_makes_save(hit) && !is_shadowed(*hit.caster);
}

void suffer_backlash(MonsterHit& hit, int damage,
                     Afflictions (*draw_affliction)(const creature_record& caster, int damage)) {
    damage_creature(&player_creature, *hit.caster, DamageKind::attack, damage, describe_creature(*hit.caster));
    // Both handles are tested again after the damage, since `afflict_caster` dereferences the
    // caster and reads the monster's traits. The affliction itself follows one time in four.
    if (hit.caster && hit.monster && one_in(4) && !is_shadowed(*hit.caster))
        afflict_caster(hit, draw_affliction(*hit.caster, damage));
}

void change_caster_mana(const MonsterHit& hit, int change) {
    creature_record& caster = *hit.caster;
    // A loss stops at 0 and a gain at the maximum.
    caster.mana = change < 0 ? std::max(caster.mana + change, 0) : std::min(caster.mana + change, caster.max_mana);
    redraw_word |= Redraw::mana;
    window_word |= Window::spells;
}

// Mindless and immune monsters get the same refusal. The test for immunity runs only when the
// first has not already settled the matter.
bool refuse_if_beyond_psionics(MonsterHit& hit) {
    if (hit.has(Trait::mindless)) hit.refuse(hit_note::immune);
    return hit.has(Trait::mindless) || hit.refuse_if_immune();
}

void dampen(MonsterHit& hit) {
    hit.damage /= 3;
    hit.note = hit_note::resists;
}

bool resists_psionics(MonsterHit& hit) {
    // The traits decide without a roll. Otherwise, with 20 damage the die has 60 sides, and a
    // level 30 monster resists on 29 of them.
    const bool resists =
        hit.has(Trait::strange_mind) || hit.has(Trait::dull_witted) || hit.level() > roll_die(3 * hit.damage);
    // The damage is cut to a third here, so a backlash that follows works with the smaller amount:
    // 20 becomes 6.
    if (resists) dampen(hit);
    return resists;
}

// Needs positive damage for the draw, which both sets the range and gives 4 to damage + 3 turns.
// The sleep branch alone writes a note.
void shake_mind(MonsterHit& hit) {
    const int kind = random_below(4);
    const int turns = random_below(hit.damage) + 4;
    switch (kind) {
    case 0: hit.confusion = turns; break;
    case 1: hit.stun = turns; break;
    case 2: hit.fear = turns; break;
    default: hit.sleep = turns; hit.note = hit_note::falls_asleep;
    }
}

void psi(MonsterHit& hit) {
    // What counts is the line of sight between the monster and the player, whoever the caster is.
    if (!grid_line_of_sight(hit.pos, player_creature.pos())) {
        if (hit.witnessed) show_message_formatted("%sはあなたが見えないので影響されない！", hit.name);
        return hit.skip();
    }
    hit.death_note = mind_collapses;
    if (refuse_if_beyond_psionics(hit)) return;

    if (!resists_psionics(hit)) {
        if (hit.damage > 0 && one_in(4)) shake_mind(hit);
    } else if (strikes_back(hit)) {
        // Emptying the damage before the caster's save means that the monster is unharmed whether
        // or not the caster escapes. A monster that resists without striking back still takes the
        // reduced damage.
        const int damage = hit.take_power();
        if (caster_escapes_psychic_backlash(hit)) return show_message(caster_saves);
        suffer_backlash(hit, damage, psychic_affliction);
    }
}

void feed_on_pain(const MonsterHit& hit) {
    // With 20 damage the five dice give 5 to 100, hence 1 to 25 mana. The monster's remaining hit
    // points do not limit it.
    const int pain = roll_dice(5, hit.damage);
    show_message_formatted("あなたは%sの苦痛を%sに変換した！", hit.name,
                           hit.caster->class_index == Class::mindcrafter ? "超能力パワー" : "魔力");
    change_caster_mana(hit, pain / 4);
}

void psi_drain(MonsterHit& hit) {
    if (refuse_if_beyond_psionics(hit)) return;

    if (!resists_psionics(hit)) {
        if (hit.damage > 0 && hit.caster) feed_on_pain(hit);
    } else if (strikes_back(hit)) {
        const int damage = hit.take_power();
        if (caster_escapes_psychic_backlash(hit)) return show_message("あなたは効力を跳ね返した！");
        show_message("超能力パワーを吸いとられた！");
        // The sum is negated before it is halved, so the loss rounds towards zero: 15 costs 7
        // mana.
        change_caster_mana(hit, -roll_dice(5, damage) / 2);
        suffer_backlash(hit, damage, psychic_affliction);
    }
}

/// True when the blast strikes home.
bool blast_mind(MonsterHit& hit) {
    show_message_formatted("%sをじっと睨んだ。", hit.name);
    if (hit.is_immune()) {
        hit.skip();
    } else if (hit.has(Trait::never_confused) || hit.withstands(hit.caster_level)) {
        hit.refuse(hit_note::unaffected);
    } else if (hit.has(Trait::mindless)) {
        hit.refuse(hit_note::immune);
    } else if (hit.has(Trait::strange_mind)) {
        dampen(hit);
    } else {
        hit.note = "は精神攻撃を食らった。";
        hit.death_note = mind_collapses;
        hit.confusion = random_below(8) + 8;
        return true;
    }
    return false;
}

void brain_smash(MonsterHit& hit) {
    if (!blast_mind(hit)) return;
    hit.stun = random_below(8) + 8;
    // The slowness is applied immediately, while stun and confusion wait in the hit.
    set_timed_slow(*hit.monster, hit.monster->timed_slow + 10);
}

void dominate(MonsterHit& hit) {
    if (!hit.monster->is_hostile() || hit.refuse_if_immune(hit_note::no_effect)) return;
    // The damage is only the strength of the will here; from this point on the monster takes none.
    const int power = hit.take_power();

    if (hit.has(Trait::quest_monster) || hit.has(Trait::never_confused) || hit.withstands(power)) {
        if (!strikes_back(hit)) return hit.fizzle(hit_note::no_effect);
        if (caster_makes_save(hit)) return show_message(caster_saves);
        suffer_backlash(hit, power, [](const creature_record&, int damage) { return domination_affliction(damage); });
    } else if (power > 29 && roll_die(100) < power) {
        hit.note = "があなたに隷属した。";
        make_monster_pet(*hit.monster);
    } else {
        const Afflictions turns = domination_affliction(power);
        hit.stun = turns.stun;
        hit.confusion = turns.confusion;
        hit.fear = turns.fear;
    }
}

void drain_mana(MonsterHit& hit) {
    if (hit.is_immune()) return hit.skip();
    if (!hit.caster) return show_message_formatted("%sから精神エネルギーを吸いとった。", hit.name);
    feed_on_drained_mana(*hit.caster, hit.damage, hit.caster_visible);
}

} // namespace

MonsterRule mental_rule_for(effect_type effect) {
    switch (effect) {
    case GF_PSI: return psi;
    case GF_PSI_DRAIN: return psi_drain;
    // The wrapper drops the result of `blast_mind`, whose type would not fit `MonsterRule`.
    case GF_MIND_BLAST: return [](MonsterHit& hit) { blast_mind(hit); };
    case GF_BRAIN_SMASH: return brain_smash;
    case GF_DOMINATION: return dominate;
    case GF_DRAIN_MANA: return drain_mana;
    default: return nullptr;
    }
}
