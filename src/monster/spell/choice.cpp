/*
 * Decides which of its castable powers a monster uses. A dull-witted caster draws evenly from the
 * whole list; others have the list sorted into situational groups and go through an ordered set of
 * random rules, which may end without a choice. One of those rules asks whether the player has
 * effects worth dispelling, and the second half of the code answers that from the player's timed
 * effects, songs, stances, brands and mount. Nothing here changes the caster or the player.
 */
#include <algorithm>
#include <vector>

#include "core/random.h"
#include "creature/kinds.h"
#include "creature/traits.h"
#include "model/creature.h"
#include "model/location.h"
#include "model/species.h"
#include "model/species_id.h"
#include "monster/monster_list.h"
#include "monster/spell/casting.h"
#include "monster/turn/turns.h"

namespace {

// The close-range rule asks for less than this, so it applies at distance 3 but not at 4.
constexpr int tactic_distance = 4;
// The three speeds are exclusive upper bounds: at or above them, being hastened no longer counts
// as worth dispelling.
constexpr int fast_player_speed = 145;
constexpr int fast_lightspeed = 136;
constexpr int fast_mount_speed = 135;
// Compared with `>`, so the exemptions for demons and ninjas begin at level 45.
constexpr int seasoned_level = 44;

/// A run of consecutive traits, first and last included.
using TraitRange = std::pair<Trait, Trait>;

/// The situational groups that the choice draws from. A trait may stand in several.
struct Groups {
    // cast_short_teleport stands in both escape and tactic, and cast_psycho_spear in both attack
    // and its own group, so such a trait gets a chance under more than one rule.
    std::vector<Trait> escape, attack, summon, tactic, annoy, invulnerability, haste, time_stop, special, psycho_spear,
        raise_dead, heal, dispel;
};

// Ranges are compared by trait number with both ends included. The grouping therefore rests on the
// order of the traits: one inserted inside a range joins that group unasked.
bool in_any(Trait trait, std::initializer_list<TraitRange> ranges) {
    const int number = index_of(trait);
    return std::ranges::any_of(ranges, [number](TraitRange range) {
        return number >= index_of(range.first) && number <= index_of(range.second);
    });
}

TraitRange only(Trait trait) {
    return {trait, trait};
}

// The tests are independent, with no `else` between them, so that one trait can enter several
// groups. A trait that matches none can be picked only by a dull-witted caster.
Groups sort_into_groups(std::span<const Trait> castable) {
    using enum Trait;
    Groups groups;
    for (const Trait trait : castable) {
        if (in_any(trait,
                   {{cast_short_teleport, cast_long_teleport}, {cast_send_target_away, cast_send_target_off_floor}}))
            groups.escape.push_back(trait);
        if (in_any(trait, {{fires_rocket, cast_darkness_storm},
                           {cast_wounds_1, cast_magic_missile},
                           only(cast_doom_hand),
                           only(cast_psycho_spear)})) {
            groups.attack.push_back(trait);
        }
        if (in_any(trait, {{summons_kin, summons_uniques}})) groups.summon.push_back(trait);
        if (trait == cast_short_teleport) groups.tactic.push_back(trait);
        if (in_any(trait, {only(piercing_scream),
                           {cast_mana_drain, cast_wounds_3},
                           {cast_fear, cast_paralysis},
                           only(cast_pull_target),
                           only(cast_send_target_off_floor),
                           {cast_darken_area, cast_amnesia}})) {
            groups.annoy.push_back(trait);
        }
        if (trait == cast_invulnerability) groups.invulnerability.push_back(trait);
        if (trait == cast_haste_self) groups.haste.push_back(trait);
        if (trait == cast_time_stop) groups.time_stop.push_back(trait);
        // Without this entry the group stays empty in a monster battle, and both rules that draw
        // on it pass.
        if (trait == cast_species_special && !in_monster_battle) groups.special.push_back(trait);
        if (trait == cast_psycho_spear) groups.psycho_spear.push_back(trait);
        if (trait == cast_animate_dead) groups.raise_dead.push_back(trait);
        if (trait == cast_heal_self) groups.heal.push_back(trait);
        if (trait == cast_dispel_effects) groups.dispel.push_back(trait);
    }
    return groups;
}

// An even draw from the group. An empty group gives none, which sends the rules on to the next
// one.
std::optional<Trait> any_of(const std::vector<Trait>& group) {
    if (group.empty()) return std::nullopt;
    return group[random_below(static_cast<int>(group.size()))];
}

// True `bound` times in a hundred, as random_below(100) gives 0 to 99.
bool below(int bound) {
    return random_below(100) < bound;
}

// Both twins must still be allowed to exist; once either has max_alive 0, their special rule is
// off.
bool twins_still_matter() {
    return species_info[species_id::first_twin].max_alive != 0 && species_info[species_id::second_twin].max_alive != 0;
}

int special_chance(int species) {
    if (species == species_id::joined_twins) return 70;
    if (species == species_id::grenadier) return 40;
    return 50;
}

// The twins are excluded because apply_rules gives them a rule of their own, tied to their hit
// points. The others roll their species' percentage.
bool special_applies(const creature_record& caster) {
    const int species = caster.species;
    if (species == species_id::mold_spreader || species == species_id::first_twin ||
        species == species_id::second_twin) {
        return false;
    }
    return below(special_chance(species));
}

bool target_is_invulnerable(const creature_record& target) {
    return target.timed_invulnerable != 0 || (target.class_index == Class::bard && target.sings(Song::invulnerability));
}

/// The rules of the choice, in order; the first that applies and finds its group filled gives the power.
std::optional<Trait> apply_rules(const creature_record& caster, const creature_record& target, const Groups& groups) {
    const bool time_runs = time_stopper_index == 0;
    const bool badly_hurt = caster.hp * 3 < caster.max_hp; // Exact shares: 3 of 10 is below a third.
    // The condition is worked out before the group is looked at, so dice may be thrown even for an
    // empty group. Passing a rule does not end the choice: with the group empty, the next rule
    // gets its turn.
    const auto rule = [](bool applies, const std::vector<Trait>& group) {
        return applies ? any_of(group) : std::nullopt;
    };
    const bool twin = caster.species == species_id::first_twin || caster.species == species_id::second_twin;
    // The ability to make traps is reason enough to blink away at close range, even with no attack
    // in the list.
    const bool attack_or_traps = !groups.attack.empty() ||
                                 species_info[caster.species].trait_levels.grants(Trait::cast_make_traps, caster.level);

    if (auto chosen = rule(below(15) && time_runs, groups.time_stop)) return chosen;
    // No die here: a twin below half its hit points, such as 49 of 100, uses its special power
    // whenever time_stop has not been chosen and both twins still matter.
    if (auto chosen = rule(twin && caster.hp * 2 < caster.max_hp && twins_still_matter(), groups.special))
        return chosen;
    if (auto chosen = rule(badly_hurt && one_in(2), groups.heal)) return chosen;
    // Fear alone is enough to try an escape, whatever the hit points.
    if (auto chosen = rule((badly_hurt || caster.timed_afraid != 0) && one_in(2), groups.escape)) return chosen;
    if (auto chosen = rule(special_applies(caster), groups.special)) return chosen;
    if (auto chosen = rule(caster.player_distance < tactic_distance && attack_or_traps && below(75) && time_runs,
                           groups.tactic)) {
        return chosen;
    }
    if (auto chosen = rule(below(40), groups.summon)) return chosen;
    if (auto chosen = rule(one_in(2) && player_has_dispellable_effects(target, caster), groups.dispel)) return chosen;
    if (auto chosen = rule(below(40), groups.raise_dead)) return chosen;
    // Against an invulnerable target the psychic spear comes first, and the general attack chance
    // drops from 85% to 40%. If neither gives a power, the rules below still apply.
    if (target_is_invulnerable(target)) {
        if (auto chosen = rule(below(50), groups.psycho_spear)) return chosen;
        if (auto chosen = rule(below(40), groups.attack)) return chosen;
    } else if (auto chosen = rule(below(85), groups.attack)) {
        return chosen;
    }
    // The second chance for the short teleport, this time at any distance.
    if (auto chosen = rule(below(50) && time_runs, groups.tactic)) return chosen;
    if (auto chosen = rule(caster.timed_invulnerable == 0 && below(50), groups.invulnerability)) return chosen;
    // A milder wound than the first healing rule asks for: 74 of 100 passes, since 296 is below
    // 300, while 75 does not.
    if (auto chosen = rule(caster.hp * 4 < caster.max_hp * 3 && below(25), groups.heal)) return chosen;
    if (auto chosen = rule(below(20) && caster.timed_fast == 0, groups.haste)) return chosen;
    // The last rule may fail as well, and then there is no choice; pick_power answers that by
    // asking again.
    return rule(below(80), groups.annoy);
}

bool sings_for(const creature_record& player, Song song) {
    return player.class_index == Class::bard && player.sings(song);
}

/// What a breather finds worth dispelling: the timed resistance or the song, not the guard of an empty mind.
struct ElementBreath {
    // Ties a breath to the player's timed resistance, immunity and stance against it. Members are
    // held as pointers so that one loop serves all four elements.
    Trait breath;
    std::int16_t creature_record::*timed_resistance;
    bool creature_record::*immune;
    DefenceBit stance;
};

constexpr ElementBreath element_breaths[] = {
    {Trait::breathes_acid, &creature_record::timed_resist_acid, &creature_record::immune_acid, DefenceBit::immune_acid},
    {Trait::breathes_fire, &creature_record::timed_resist_fire, &creature_record::immune_fire, DefenceBit::immune_fire},
    {Trait::breathes_elec, &creature_record::timed_resist_elec, &creature_record::immune_elec, DefenceBit::immune_elec},
    {Trait::breathes_cold, &creature_record::timed_resist_cold, &creature_record::immune_cold, DefenceBit::immune_cold},
};

// Pairs each brand on the player's attacks with the trait that makes its owner proof against it.
constexpr std::pair<AttackBit, Trait> brand_proofs[] = {
    {AttackBit::brand_acid, Trait::proof_acid_brand},     {AttackBit::brand_elec, Trait::proof_elec_brand},
    {AttackBit::brand_fire, Trait::proof_fire_brand},     {AttackBit::brand_cold, Trait::proof_cold_brand},
    {AttackBit::brand_poison, Trait::proof_poison_brand},
};

// These count whatever the caster can do. Berserk is ignored for the berserker class, and of the
// timed shapes only the demon lord counts.
bool has_lasting_guard(const creature_record& player) {
    return player.is_invulnerable() || player.timed_wraith_form != 0 || player.timed_stone_skin != 0 ||
           player.timed_magic_defence != 0 || player.timed_multi_shadow != 0 || player.timed_mirror_aura != 0 ||
           (player.timed_berserk != 0 && player.class_index != Class::berserker) ||
           (player.timed_shape != 0 && player.shape_kind == Shape::demon_lord);
}

// A resistance matters only if this caster has the matching breath. A player resisting fire for a
// time gives a caster with only cold breath no reason to dispel.
bool has_guard_against_breaths(const creature_record& player, const creature_record& caster) {
    for (const ElementBreath& element : element_breaths) {
        if (!creature_has_trait(element.breath, caster)) continue;
        if (element.breath == Trait::breathes_fire && is_demon_creature(player) && player.level > seasoned_level) {
            continue;
        }
        // With immunity, losing the timed resistance or the song would change little, so neither
        // counts. The immunity stance is judged separately and counts even then.
        const bool temporary =
            !(player.*element.immune) && (player.*element.timed_resistance != 0 || sings_for(player, Song::resistance));
        if (temporary || player.defence_bits.has(element.stance)) return true;
    }
    // Poison resistance is also held worth dispelling by a caster that breathes radiation.
    const bool breathes_poison =
        creature_has_trait(Trait::breathes_poison, caster) || creature_has_trait(Trait::breathes_radiation, caster);
    if (breathes_poison && !(player.class_index == Class::ninja && player.level > seasoned_level)) {
        if (player.timed_resist_poison != 0 || sings_for(player, Song::resistance)) return true;
        if (player.defence_bits.has(DefenceBit::ward_poison)) return true;
    }
    return false;
}

} // namespace

// Gives none for an empty list. Otherwise a dull-witted caster always gets a power, while the
// rules may still decline for the rest.
std::optional<Trait> choose_monster_spell(creature_record& caster, const creature_record& target,
                                          std::span<const Trait> castable) {
    if (castable.empty()) return std::nullopt;
    if (creature_has_trait(Trait::dull_witted, caster)) {
        return castable[random_below(static_cast<int>(castable.size()))];
    }
    return apply_rules(caster, target, sort_into_groups(castable));
}

bool player_has_dispellable_effects(const creature_record& player, const creature_record& caster) {
    if (has_lasting_guard(player)) return true;
    if (has_guard_against_breaths(player, caster)) return true;
    if (player.timed_resist_all != 0 || player.timed_joke_strength != 0) return true;
    // The proof is looked for on the player, not on the caster: a brand the player is proof
    // against is passed over.
    for (const auto& [brand, proof] : brand_proofs) {
        if (player.attack_bits.has(brand) && !creature_has_trait(proof, player)) return true;
    }
    // The speed bound covers all three sources, so a player at 145 gives no reason through haste
    // or either song.
    if (player.speed < fast_player_speed &&
        (player.timed_fast != 0 || sings_for(player, Song::speed) || sings_for(player, Song::great_heroism))) {
        return true;
    }
    if (player.timed_lightspeed != 0 && player.speed < fast_lightspeed) return true;
    // The mount's index is used only while riding. Its haste counts below speed 135, a lower bound
    // than the rider's own.
    if (player.is_riding()) {
        const creature_record& mount = monster_list[player.mount_index];
        if (mount.speed < fast_mount_speed && mount.timed_fast != 0) return true;
    }
    return false;
}
