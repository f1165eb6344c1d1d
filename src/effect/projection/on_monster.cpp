/*
 * Carries one effect through to the monster standing on a grid and reports whether the player
 * noticed. A rule picked by effect type works on a shared MonsterHit record, and the later steps
 * read damage, side effects, note and flags back from it. The order is barrier, side effects,
 * damage, redraw, then reactions, and since a monster can vanish on the way, hit.monster is tested
 * again before it is used. Totals for the whole projection go to projection_tally.
 */
#include "effect/projection/on_monster.h"

#include <algorithm>

#include "core/message.h"
#include "core/random.h"
#include "creature/damage.h"
#include "creature/kinds.h"
#include "creature/pending.h"
#include "creature/timed_effects.h"
#include "creature/traits.h"
#include "effect/polymorph.h"
#include "effect/projection/monster/blood_curse.h"
#include "effect/projection/monster/hit.h"
#include "effect/projection/projection.h"
#include "effect/projection/tally.h"
#include "effect/teleport/teleport.h"
#include "model/creature.h"
#include "model/damage_kind.h"
#include "model/flag_words.h"
#include "model/grid.h"
#include "model/location.h"
#include "model/object.h"
#include "model/species_id.h"
#include "model/sval.h"
#include "model/trait.h"
#include "model/tval.h"
#include "monster/death/death.h"
#include "monster/monster_list.h"
#include "monster/pain.h"
#include "monster/pet/relations.h"
#include "monster/pet/riding.h"
#include "monster/recall.h"
#include "monster/turn/goals.h"
#include "monster/visibility.h"
#include "object/drop.h"
#include "object/make/make_object.h"
#include "world/disturb.h"
#include "world/map/drawing.h"
#include "world/sight/view.h"

namespace {

/// An effect that singles out one kind of being acts on that kind as its general form does on all.
effect_type effect_as_felt_by(const creature_record& monster, effect_type effect) {
    // A monster outside the singled-out kind keeps the specific effect, so the rule lookup still
    // sees the narrow type for it.
    switch (effect) {
    case GF_DISP_EVIL: return is_evil_creature(monster) ? GF_DISP_ALL : effect;
    case GF_AWAY_EVIL: return is_evil_creature(monster) ? GF_AWAY_ALL : effect;
    case GF_TURN_EVIL: return is_evil_creature(monster) ? GF_TURN_ALL : effect;
    case GF_STASIS_EVIL: return is_evil_creature(monster) ? GF_STASIS : effect;
    case GF_DISP_GOOD: return is_good_creature(monster) ? GF_DISP_ALL : effect;
    case GF_CONTROL_ANIMAL: return is_animal_creature(monster) ? GF_CHARM : effect;
    default: return effect;
    }
}

// Asks the families in the listed order and takes the first rule offered, so an effect known to
// two families is settled by the earlier one. A null result makes project_on_creature return false
// before anything has changed.
MonsterRule rule_for(effect_type effect) {
    for (const auto family : {damage_rule_for, status_rule_for, control_rule_for, mental_rule_for, special_rule_for}) {
        if (const MonsterRule rule = family(effect)) return rule;
    }
    return nullptr;
}

// Negative hit points count as already dead; a monster at exactly 0 can still be hit.
bool is_spared(const creature_record& monster, const creature_record* caster) {
    if (&monster == caster || monster.hp < 0) return true;
    return companions_spared && is_one_of(monster.species, species_id::first_companion, species_id::second_companion);
}

// The note is replaced only when the barrier took away real damage. An effect that arrived with 0
// keeps the note its rule gave it.
void pass_barrier(MonsterHit& hit, bool cuts_through) {
    const int before = hit.damage;
    hit.damage = adjust_damage_for_barrier(*hit.monster, before, cuts_through);
    if (before > 0 && hit.damage == 0) hit.note = "はダメージを受けていない。";
}

/// Replaces the note by that of a side effect which the monster cannot hide.
void show_side_effect(MonsterHit& hit, std::string_view note) {
    hit.obvious |= hit.seen;
    hit.note = note;
}

/// A state that the monster is in already deepens by only half the amount.
int deepened(int current, int amount) {
    // With 20 turns running, an amount of 10 gives 25; with none running it gives the full 10.
    return current > 0 ? current + amount / 2 : amount;
}

void apply_stun(MonsterHit& hit) {
    creature_record& monster = *hit.monster;
    if (creature_has_any_trait(monster, Trait::resists_sound, Trait::resists_projected_stun, Trait::never_stunned))
        return;
    // The note must be chosen before the timer is set, because it depends on whether the monster
    // was stunned beforehand.
    show_side_effect(hit, monster.timed_stun > 0 ? "はひどくもうろうとした。" : "はもうろうとした。");
    set_timed_stun(monster, deepened(monster.timed_stun, hit.stun));
    hit.angers = true;
}

void apply_confusion(MonsterHit& hit) {
    creature_record& monster = *hit.monster;
    if (creature_has_any_trait(monster, Trait::never_confused, Trait::resists_chaos)) return;
    show_side_effect(hit, monster.timed_confused > 0 ? "はさらに混乱したようだ。" : "は混乱したようだ。");
    set_timed_confused(monster, deepened(monster.timed_confused, hit.confusion));
    hit.angers = true;
}

// Lowers the maximum but leaves at least 1. The hit counts as noticed and angering even when
// nothing is left to take.
void apply_max_hp_loss(MonsterHit& hit) {
    creature_record& monster = *hit.monster;
    hit.obvious |= hit.seen;
    hit.angers = true;
    const int loss = std::min(hit.max_hp_loss, monster.max_hp - 1);
    if (loss <= 0) return;
    monster.max_hp -= loss;
    hit.note = "は弱くなったようだ。";
    // Current hit points may not stay above the new maximum, so the damage is raised to cover the
    // gap. At 100 of 100 with a loss of 30, the maximum becomes 70 and the damage at least 30.
    hit.damage = std::max(hit.damage, monster.hp - monster.max_hp);
}

void apply_polymorph(MonsterHit& hit) {
    if (hit.is_unique() || hit.has(Trait::quest_monster) || is_player_mount(*hit.monster)) return;
    // Level is the resistance: a level 30 monster resists 30 times in 90, and from level 90 on the
    // change never succeeds.
    if (roll_die(90) <= hit.level()) return;

    if (polymorph_creature(hit.caster.get(), hit.pos)) {
        show_side_effect(hit, "が変身した！");
        // The blow is spent on the change, so the new form does not take the damage meant for the
        // old one.
        hit.damage = 0;
    } else {
        hit.note = hit_note::no_effect;
    }
    // The creature on the grid may now be a different one, so it is looked up again; the steps
    // that follow accept a null here.
    hit.monster = monster_at(hit.pos);
}

/// The player's mount never leaves the player's grid.
void apply_teleport(MonsterHit& hit) {
    if (is_player_mount(*hit.monster)) return;
    show_side_effect(hit, "が消え去った！");
    teleport_creature(*hit.monster, hit.teleport_distance, Teleport::any_terrain);
    // The redraw, the blood curse and the tally's last_hit all read hit.pos, so it has to follow
    // the monster to its new grid.
    hit.pos = hit.monster->pos();
}

// Polymorph comes before teleport and fear, so those two act on whatever stands there after the
// change. Stun and confusion are set on the old form.
void apply_side_effects(MonsterHit& hit) {
    if (hit.stun > 0) apply_stun(hit);
    if (hit.confusion > 0) apply_confusion(hit);
    if (hit.max_hp_loss > 0) apply_max_hp_loss(hit);
    if (hit.polymorph) apply_polymorph(hit);
    if (!hit.monster) return;

    if (hit.teleport_distance > 0) apply_teleport(hit);
    if (hit.fear > 0) {
        set_timed_afraid(*hit.monster, hit.monster->timed_afraid + hit.fear);
        hit.angers = true;
    }
}

/// `within_earshot`: the monster was near enough for its pain to be told.
void deal_damage(MonsterHit& hit, bool within_earshot, bool blames_player) {
    // This can remove the monster, which leaves hit.monster null; hence the test before anything
    // else touches it.
    damage_creature(hit.caster.get(), *hit.monster, DamageKind::combat, hit.damage, {}, hit.death_note);
    if (!hit.monster) return;

    creature_record& monster = *hit.monster;
    if (hit.sleep > 0) anger_friendly_monster(monster);
    // A witnessed note takes precedence over the cry of pain. The cry is also left out when a hit
    // does no damage and only frightens.
    if (!hit.note.empty() && hit.witnessed) {
        show_message_formatted("%s%s", hit.name, hit.note);
    } else if (within_earshot && (hit.damage != 0 || hit.fear == 0)) {
        show_pain_message(monster, hit.damage);
    }

    // Sleep is set after the damage and after the monster has been angered. In the other branch a
    // friendly monster turns only if the player is to blame and the hit hurt or provoked it.
    if (hit.sleep > 0) {
        set_timed_paralyzed(monster, hit.sleep);
    } else if (blames_player && (hit.damage > 0 || hit.angers)) {
        anger_friendly_monster(monster);
    }
}

// Takes the species separately because the monster may be gone by now; its recall is then
// refreshed even if the hit was unseen.
void refresh_display(const MonsterHit& hit, int species) {
    if (in_monster_battle) {
        track_monster_health(cell_at(hit.pos).monster_index);
        redraw_word |= Redraw::health;
        process_redraw_flags(player_creature);
    }
    if (hit.monster) update_monster_view(player_creature, *hit.monster, false);
    redraw_grid(player_creature, hit.pos);
    if (hit.seen || !hit.monster) refresh_recall_of(species);
}

void react_to_damage(creature_record& monster, int damage, projection_flags flags) {
    if (monster.is_hostile() && !flags.has(PROJ_HIDE_ORIGIN)) set_creature_target(monster, projection_origin);
    if (!is_player_mount(monster)) return;
    // Hit points are read after the damage was dealt. With a maximum of 90, a mount left at 31
    // passes on 13 of 25 damage, half rounded up, while one left at 30 passes on all 25.
    const int jolt = monster.hp > monster.max_hp / 3 ? (damage + 1) / 2 : damage;
    projection_tally.mount_damage_taken = std::min(jolt, max_unseating_damage);
}

void drop_photograph(int species) {
    object_record photograph = make_plain_object(Tval::statue, sval::statue::photograph);
    // The pval carries the species pictured. The photograph lands near the player, not near the
    // monster.
    photograph.pval = species;
    photograph.ident |= Ident::fully_known;
    drop_object_near(photograph, -1, player_creature.pos());
}

} // namespace

// The grid must hold a monster that is not spared and the effect must have a rule; otherwise the
// result is false and the tally stays untouched.
bool project_on_creature(creature_record* caster, int distance, Pos pos, int damage, effect_type effect,
                         projection_flags flags, bool caster_visible) {
    creature_record* monster = monster_at(pos);
    if (monster == nullptr || is_spared(*monster, caster)) return false;
    const MonsterRule rule = rule_for(effect_as_felt_by(*monster, effect));
    if (rule == nullptr) return false;

    // Species and earshot are recorded now, since the monster may later change form, move away or
    // die.
    const int species = monster->species;
    const bool within_earshot = monster->player_distance <= max_sight || in_monster_battle;
    const bool monster_blow = flags.has(PROJ_HIDE_ORIGIN) && caster != nullptr && !is_player_creature(caster);
    MonsterHit hit(caster, *monster, distance, damage);
    hit.caster_visible = caster_visible;
    if (is_player_mount(*monster)) disturb_player(player_creature, true);

    rule(hit);
    // A rule that sets a result has the last word: barrier, damage, redraw and tally are all
    // skipped.
    if (hit.result) return *hit.result;

    // Every step from here on can be the end of the monster.
    if (hit.monster) pass_barrier(hit, effect == GF_PSY_SPEAR);
    // A blow greater than the remaining hit points skips the side effects, so a dying monster is
    // not polymorphed or teleported away. Damage equal to the hit points still allows them.
    if (hit.monster && hit.damage <= hit.monster->hp) apply_side_effects(hit);
    // For GF_DRAIN_MANA the damage figure is not taken from hit points, and the note is not shown
    // from here either.
    if (hit.monster && effect != GF_DRAIN_MANA) deal_damage(hit, within_earshot, !monster_blow);
    if (effect == GF_BLOOD_CURSE && one_in(4)) unleash_blood_curse(hit.caster, hit.monster, hit.pos);

    refresh_display(hit, species);
    if (hit.monster && hit.damage > 0) react_to_damage(*hit.monster, hit.damage, flags);
    if (hit.photo_species != 0) drop_photograph(hit.photo_species);

    ++projection_tally.monsters_hit_count;
    projection_tally.last_hit = hit.pos;
    return hit.obvious;
}
