/*
 * Carries out one attempt by a monster to use a power against the player. An aim is settled first,
 * since some aims dictate the power; then a trait is picked, the casting may fail or be blocked,
 * and the effect is looked up in the families of powers. One CastContext carries the facts to the
 * effect and brings its rolled damage back. Bookkeeping runs last, and only for an effect that
 * reported success. The helpers at the end find grids and launch bolts and beams.
 */
#include "monster/spell/casting.h"

#include <algorithm>
#include <vector>

#include "core/message.h"
#include "core/random.h"
#include "creature/kinds.h"
#include "creature/traits.h"
#include "effect/projection/path.h"
#include "effect/projection/projection.h"
#include "magic/monster_power/learned_power.h"
#include "magic/realm/chant.h"
#include "model/creature.h"
#include "model/flag_words.h"
#include "model/location.h"
#include "model/species.h"
#include "model/trait_info.h"
#include "monster/creature_handle.h"
#include "monster/describe.h"
#include "monster/recall.h"
#include "monster/spell/cast_context.h"
#include "monster/spell/power_trait.h"
#include "monster/turn/turns.h"
#include "world/current_dungeon.h"
#include "world/disturb.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"
#include "world/sight/view.h"

namespace {

// The choice is random and may come up empty, so pick_power asks this many times before giving up.
constexpr int choice_attempts = 10;
constexpr int last_trait = 999;
// Quests from 40 to 49, both included, in which a no-magic dungeon does not stop monsters from
// casting.
constexpr int first_free_quest = 40;
constexpr int last_free_quest = 49;

/// How the aim was settled: a power chosen from the list, or one of the three that the aim itself asks for.
enum class AimMode { choose, light_breath, disintegration_breath, star_burst };

// Any mode but `choose` already fixes the power, and pick_power then skips the random choice.
struct Aim {
    Pos grid;
    AimMode mode = AimMode::choose;
};

bool has(const creature_record& creature, Trait trait) {
    return creature_has_trait(trait, creature);
}

int spell_range() {
    return in_monster_battle ? 2 * max_projection_range : max_projection_range;
}

/// The aim when the player cannot be reached directly.
std::optional<Aim> aim_around_obstacles(const creature_record& caster, const creature_record& player) {
    // Reached only when no projection runs from the caster to the player. Tries are ordered:
    // breaths and the star burst at the player's own grid, then a grid beside the player, then the
    // remembered target.
    const int distance = caster.player_distance;
    const int half_range = spell_range() / 2;
    // With the way back from player to caster open, the chance is 1/10 + 9/10 x 1/2 = 55%;
    // otherwise it is 10%.
    if (has(caster, Trait::breathes_disintegration) && distance < half_range &&
        disintegration_reaches(caster.pos(), player.pos()) &&
        (one_in(10) || (projection_reaches(player.pos(), caster.pos()) && one_in(2)))) {
        return Aim{player.pos(), AimMode::disintegration_breath};
    }
    if (has(caster, Trait::breathes_light) && distance < half_range && grid_line_of_sight(caster.pos(), player.pos()) &&
        one_in(5)) {
        return Aim{player.pos(), AimMode::light_breath};
    }
    // The burst need not reach the player: its path must end within 3 grids of the player and in
    // line of sight.
    if (has(caster, Trait::cast_star_burst) && distance <= spell_range()) {
        const Pos end = trace_spell_path_end(caster.pos(), player.pos());
        if (grid_distance(end, player.pos()) <= 3 && grid_line_of_sight(end, player.pos()) && one_in(5)) {
            return Aim{player.pos(), AimMode::star_burst};
        }
    }

    // A grid beside the player is preferred; the remembered target serves only when there is none
    // and both its coordinates are nonzero.
    std::optional<Aim> aim;
    if (const std::optional<Pos> near = find_grid_toward_player(caster, player.pos())) {
        aim = Aim{*near};
    } else if (caster.target_y != 0 && caster.target_x != 0) {
        aim = Aim{caster.target()};
    }
    // A last resort that asks for no line of sight. The die is thrown before `!aim` is tested, so
    // reordering the condition changes the sequence of random numbers.
    if (has(caster, Trait::breathes_light) && distance < half_range && one_in(5) && !aim) {
        aim = Aim{player.pos(), AimMode::light_breath};
    }
    return aim;
}

std::optional<Aim> choose_aim(const creature_record& caster, const creature_record& player) {
    if (!projection_reaches(caster.pos(), player.pos())) return aim_around_obstacles(caster, player);
    Aim aim{player.pos()};
    // The player may stand on a grid that itself stops projections, and then a fitting breath may
    // replace the free choice. With both breaths possible, disintegration gets 1/2, light 1/4 and
    // the free choice 1/4.
    const Feature& ground = feature_at(player.pos());
    if (!ground.has(Terrain::project)) {
        if (has(caster, Trait::breathes_disintegration) && ground.has(Terrain::hurt_disi) && one_in(2)) {
            aim.mode = AimMode::disintegration_breath;
        } else if (has(caster, Trait::breathes_light) && ground.has(Terrain::los) && one_in(2)) {
            aim.mode = AimMode::light_breath;
        }
    }
    return aim;
}

// Keeps the traits that the caster has and whose table entry carries a nonzero `spell`, in rising
// trait number. The count of the table bounds the scan as well as last_trait, so a shorter table
// is not overrun.
std::vector<Trait> castable_traits(const creature_record& caster) {
    std::vector<Trait> castable;
    for (int number = 0; number <= last_trait && number < creature_flag_info.count(); ++number) {
        const Trait trait = static_cast<Trait>(number);
        if (creature_flag_info[number].spell != 0 && has(caster, trait)) castable.push_back(trait);
    }
    return castable;
}

// The fixed modes do not consult `castable`, because the aim was given only to a caster that has
// the trait. An empty result makes the caller report that no action was spent.
std::optional<Trait> pick_power(creature_record& caster, const creature_record& player, AimMode mode,
                                const std::vector<Trait>& castable) {
    switch (mode) {
    case AimMode::light_breath: return Trait::breathes_light;
    case AimMode::disintegration_breath: return Trait::breathes_disintegration;
    case AimMode::star_burst: return Trait::cast_star_burst;
    case AimMode::choose: break;
    }
    for (int attempt = 0; attempt < choice_attempts; ++attempt) {
        if (const auto chosen = choose_monster_spell(caster, player, castable)) return chosen;
    }
    return std::nullopt;
}

bool casting_fails(creature_record& caster, creature_record& player, int rlev, const std::string& name) {
    // The failure rate falls with level: 25 - 4/4 = 24% at level 1, 25 - 53/4 = 12% at level 50,
    // and 0 from level 97. A dull-witted caster has no such rate, but the no-magic and stun checks
    // below still apply to it.
    const int failure = has(caster, Trait::dull_witted) ? 0 : 25 - (rlev + 3) / 4;
    const bool no_magic_here = dungeon_has(DungeonFlag::no_magic) && current_level != 0 &&
                               !(current_quest >= first_free_quest && current_quest <= last_free_quest);
    // A no-magic dungeon fails the casting outright, and a stunned caster fails half the time
    // before the rate is even rolled. At level 50 a stunned caster thus fails 50% + 50% x 12% =
    // 56% of the time.
    if (!no_magic_here && !(caster.timed_stun != 0 && one_in(2)) && random_below(100) >= failure) return false;
    disturb_player(player, true);
    show_message_formatted("%^sは呪文を唱えようとしたが失敗した。", name);
    return true;
}

void remember_imitation(creature_record& player, const CastContext& cast) {
    // The two arrays run in parallel, oldest first, so both must shift together. When they are
    // full the oldest entry is dropped to make room at the end.
    if (player.imitation_count >= max_imitated_powers) {
        std::shift_left(player.imitated_powers.begin(), player.imitated_powers.end(), 1);
        std::shift_left(player.imitated_power_levels.begin(), player.imitated_power_levels.end(), 1);
        --player.imitation_count;
    }
    player.imitated_powers[player.imitation_count] = static_cast<std::int16_t>(index_of(cast.power()));
    player.imitated_power_levels[player.imitation_count] = static_cast<std::int16_t>(cast.damage);
    ++player.imitation_count;
    redraw_word |= Redraw::imitation;
    new_power_highlight = true;
}

void note_power_in_lore(int species, Trait trait) {
    SpeciesLore& lore = species_info[species].lore;
    // Powers are numbered from first_monster_power_trait and packed 32 to a word: number 37 sets
    // bit 5 of word 1. A trait outside that range sets no bit but still counts as a use.
    const int number = index_of(trait) - first_monster_power_trait;
    if (number >= 0 && number < monster_power_count) lore.seen_powers[number / 32] |= 1U << (number % 32);
    if (lore.power_uses < SpeciesLore::fully_known) ++lore.power_uses;
}

// Runs after the effect, so it works from cast.species and touches the caster only through the
// handle, which tells whether it is still there.
void record_after_casting(CastContext& cast, const CreatureHandle& caster, bool seen_in_view) {
    creature_record& player = cast.player;
    const int trait = index_of(cast.trait);
    // Summoning powers are offered for learning here, on the player's action alone, without
    // consulting cast.learnable.
    if (player.action == Action::learning && is_summoning_power(cast.power()) &&
        trait < first_monster_power_trait + monster_power_count) {
        try_learn_monster_spell(cast.power(), player);
    }
    // cast.damage must have been filled by the effect before this point, as it is stored beside
    // the power.
    if (player.class_index == Class::imitator && seen_in_view && time_stopper_index == 0 &&
        cast.trait != Trait::cast_species_special && cast.power() != MonsterPower::none) {
        remember_imitation(player, cast);
    }
    // Known by what the effect has left: a caster that died of it, vanished or was hidden by it teaches nothing.
    if (caster && monster_teaches_lore(*caster)) note_power_in_lore(cast.species, cast.trait);
    // The death is credited to the species noted before the effect, so it counts even if the
    // caster perished too. Arena deaths are left out, and the counter stops at max_count.
    SpeciesLore& lore = species_info[cast.species].lore;
    if (player.is_dead && !in_arena && lore.player_deaths < SpeciesLore::max_count) ++lore.player_deaths;
}

} // namespace

bool CastContext::powerful() const {
    return creature_has_trait(Trait::mighty_caster, caster);
}

MonsterPower CastContext::power() const {
    return power_of_trait(trait);
}

MonsterPower CastContext::learnable_power() const {
    return learnable ? power() : MonsterPower::none;
}

// A null text means silence for that case, so an effect can speak only to the blind or only to the
// sighted. tell_by_sight has no such test and needs both texts.
void CastContext::tell(const char* blind_text, const char* seen_text) const {
    const char* text = blind ? blind_text : seen_text;
    if (text != nullptr) show_message_formatted(text, name);
}

void CastContext::tell_by_sight(const char* unseen_text, const char* seen_text) const {
    show_message_formatted(seen ? seen_text : unseen_text, name);
}

// Does not look at `learnable`; a trait without a power is the one case filtered out here.
void CastContext::offer_learning() const {
    if (power() != MonsterPower::none) try_learn_monster_spell(power(), player);
}

// The first family that knows the trait settles the matter, and later ones are not asked. A
// direct_only power refused for its aim returns before the player is disturbed.
bool cast_monster_power(CastContext& cast) {
    for (const auto find :
         {find_projected_power, find_status_power, find_self_power, find_summoning_power, find_special_power}) {
        const std::optional<PowerEffect> effect = find(cast.trait);
        if (!effect) continue;
        if (effect->direct_only && !cast.direct) return false;
        disturb_player(cast.player, true);
        return effect->cast(cast);
    }
    return false;
}

// False leaves the monster its action; true means it is spent, which includes a failed casting and
// one stopped by the barrier.
bool monster_cast_spell_at_player(creature_record& caster, creature_record& target) {
    creature_record& player = target;
    // A confused monster also forgets its remembered target.
    if (caster.timed_confused != 0) {
        caster.set_target({0, 0});
        return false;
    }
    if (caster.monster_flags.has(MonsterFlag::calm) || !caster.is_hostile()) return false;
    // Beyond range the monster goes on only if it remembers a target, which may serve as the aim.
    if (caster.player_distance > spell_range() && caster.target_y == 0) return false;

    const std::optional<Aim> aim = choose_aim(caster, player);
    if (!aim) return false;
    // The remembered target is good for one attempt. It must be cleared after choose_aim, which
    // may still read it, and stays cleared even if the attempt ends below.
    caster.set_target({0, 0});

    // The trait is a placeholder until the power has been picked.
    CastContext cast{.caster = caster, .player = player, .trait = Trait::harmless, .aim = aim->grid};
    cast.species = caster.species;
    cast.rlev = std::max<int>(species_info[caster.species].level, 1);
    cast.may_light = has(caster, Trait::cast_darken_area) && player.class_index == Class::ninja &&
                     !has(caster, Trait::weak_to_light) && !is_undead_creature(caster) && !has_darkness_trait(caster);

    const std::vector<Trait> castable = castable_traits(caster);
    if (castable.empty() || !player.is_playing || player.is_dead || player.leaving_floor) return false;
    cast.name = describe_creature(caster);

    const std::optional<Trait> chosen = pick_power(caster, player, aim->mode, castable);
    if (!chosen) return false;
    cast.trait = *chosen;

    if (casting_fails(caster, player, cast.rlev, cast.name)) return true;
    // Asked only after the failure roll, so a casting that fizzles never meets the barrier.
    if (hex_barrier_blocks_spell(player, caster)) {
        show_message_formatted("反魔法バリアが%^sの呪文をかき消した。", cast.name);
        return true;
    }

    // Compares grids, not reach: a breath or star burst aimed at the player around an obstacle
    // counts as direct too.
    cast.direct = aim->grid == player.pos();
    cast.blind = player.timed_blind != 0;
    cast.seen = !cast.blind && caster.is_visible;
    const bool in_view = grid_in_view(caster.pos());
    // The player must see the caster, have its grid in view, and not be inside stopped time.
    cast.learnable = cast.seen && in_view && time_stopper_index == 0;

    // Must be made before the effect runs, so that record_after_casting can tell whether the
    // caster survived it.
    const CreatureHandle still_there(&caster);
    if (!cast_monster_power(cast)) return false;
    record_after_casting(cast, still_there, cast.seen && in_view);
    return true;
}

// Each row lists the eight neighbours as y, x offsets, starting with the corner that faces the
// caster. With the caster at y 5, x 20 and the player at y 10, x 10, row 1 applies and y 9, x 11
// is tried first.
std::optional<Pos> find_grid_toward_player(const creature_record& caster, Pos pos) {
    static constexpr std::array<std::array<Pos, 8>, 4> orders = {{
        {{{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}},
        {{{-1, 1}, {-1, 0}, {-1, -1}, {0, 1}, {0, -1}, {1, 1}, {1, 0}, {1, -1}}},
        {{{1, -1}, {1, 0}, {1, 1}, {0, -1}, {0, 1}, {-1, -1}, {-1, 0}, {-1, 1}}},
        {{{1, 1}, {1, 0}, {1, -1}, {0, 1}, {0, -1}, {-1, 1}, {-1, 0}, {-1, -1}}},
    }};
    // A caster on the same row counts as below, and one in the same column as to the right.
    const bool above = caster.pos_y < pos.y;
    const bool left = caster.pos_x < pos.x;
    const int quadrant = above ? (left ? 0 : 1) : (left ? 2 : 3);
    for (const Pos offset : orders[quadrant]) {
        const Pos next = pos + offset;
        // The bounds are checked before the grid is read, as neighbours at the map's edge may lie
        // outside it.
        if (!is_on_floor(next)) continue;
        if (grid_has(next, Terrain::project) && projection_reaches(caster.pos(), next)) return next;
    }
    return std::nullopt;
}

// Stops before the first grid that blocks projection. If the very first step is blocked, the
// result is `from` itself.
Pos trace_spell_path_end(Pos from, Pos to) {
    Pos last = from;
    for (const Pos step : projection_path(from, to, spell_range(), {})) {
        if (!grid_has(step, Terrain::project)) break;
        last = step;
    }
    return last;
}

// The bolt can be reflected and stops at the first creature, so something standing in between may
// take it. Passing no power when `learnable` is false keeps the projection from teaching it.
bool monster_bolt_at(creature_record& target, int damage, MonsterPower power, creature_record& caster,
                     effect_type effect, bool learnable) {
    return launch_projection(&caster, 0, target.pos(), damage, effect,
                             PROJ_REFLECTABLE | PROJ_HIT_RIDER | PROJ_AFFECT_CREATURES | PROJ_STOP_AT_CREATURE,
                             learnable ? power : MonsterPower::none);
}

// Unlike the bolt, this carries no reflectable flag and passes through its target; its effect and
// power are fixed.
bool monster_beam_at(bool learnable, creature_record& target, creature_record& caster, int damage) {
    return launch_projection(&caster, 0, target.pos(), damage, GF_PSY_SPEAR,
                             PROJ_HIT_RIDER | PROJ_AFFECT_CREATURES | PROJ_PASS_TARGET | PROJ_BEAM,
                             learnable ? MonsterPower::psycho_spear : MonsterPower::none);
}
