/*
 * Applies an effect to the player, provided the grid is the player's and the blow is not evaded or
 * cast by the player or mount. A reflectable bolt may be turned back as a new projection;
 * otherwise the damage is capped, reduced by distance and handed to the rule for the effect
 * through a PlayerHit. Revenge, the rider's share of the tally and a late substitution then work
 * from what the rule left in that record.
 */
#include "effect/projection/on_player.h"

#include <algorithm>
#include <span>

#include "core/message.h"
#include "core/random.h"
#include "effect/projection/player/hit.h"
#include "effect/projection/projection.h"
#include "effect/projection/reflection.h"
#include "effect/projection/revenge.h"
#include "effect/projection/tally.h"
#include "effect/teleport/jump.h"
#include "model/creature.h"
#include "model/creature_marks.h"
#include "monster/pet/riding.h"
#include "world/disturb.h"

namespace {

constexpr int max_projected_damage = 1600;

// Searches the bodily rules first, then the mental ones. The pointer leads into the rule table
// itself, so nothing is copied or owned here.
const PlayerRule* rule_for(effect_type effect) {
    for (const std::span<const PlayerRule> family : {bodily_player_rules(), mental_player_rules()}) {
        const auto rule = std::ranges::find(family, effect, &PlayerRule::effect);
        if (rule != family.end()) return &*rule;
    }
    return nullptr;
}

bool is_player_or_mount(const creature_record* caster) {
    return caster != nullptr && (caster == &player_creature || is_player_mount(*caster));
}

// Checked after the hit, with the damage the rule left over, so a blow reduced to 0 does not
// trigger the escape.
bool may_substitute(const creature_record* caster, int damage) {
    return player_creature.defence_bits.has(DefenceBit::substitution) && damage != 0 && caster != nullptr;
}

/// The chance is drawn before anyone asks who cast the blow, even when there is no one to slip away from.
bool escapes_in_time(const creature_record* caster, int damage) {
    creature_record& player = player_creature;
    // At level 50 the threshold is 30 + 20, which succeeds for 50 of the 55 possible draws; at
    // level 10 it is 26 of 55.
    return player.defence_bits.has(DefenceBit::substitution) && damage != 0 &&
           random_below(55) < player.level * 3 / 5 + 20 && caster != nullptr && !is_player_or_mount(caster) &&
           substitution_escape(player, true);
}

/// What the player is told of a bolt that is turned back; null when it gets through.
const char* roll_reflection(const creature_record& player) {
    const bool blind = player.timed_blind != 0;
    const bool parries = player.defence_bits.has(DefenceBit::form_wind) && !blind;
    // One bolt in ten gets through either defence. No draw is made when the player has neither.
    if ((!player.reflects_missiles && !parries) || one_in(10)) return nullptr;
    // Blindness rules out the parry but not innate reflection, so a blind player only learns that
    // something bounced.
    if (blind) return "何かが跳ね返った！";
    return parries ? "つむじ風のような太刀筋で弾き返した！" : "攻撃が跳ね返った！";
}

void apply_rule(PlayerHit& hit, effect_type effect) {
    const PlayerRule* rule = rule_for(effect);
    if (rule == nullptr) {
        // An effect without a rule does nothing to the player, and zero damage also keeps the
        // rider tally and the late substitution from acting on it.
        hit.damage = 0;
        return;
    }
    if (rule->blind_message != nullptr && hit.player.timed_blind != 0) show_message(rule->blind_message);
    rule->apply(hit);
}

} // namespace

bool project_on_player(creature_record* caster, std::string_view caster_name, int distance, Pos pos, int damage,
                       effect_type effect, projection_flags flags, MonsterPower power) {
    creature_record& player = player_creature;
    // The escape is tried before the caster is checked, so the draw is made even for the player's
    // own effects.
    if (pos != player.pos() || escapes_in_time(caster, damage) || is_player_or_mount(caster)) return false;

    if (const char* reflection = flags.has(PROJ_REFLECTABLE) ? roll_reflection(player) : nullptr) {
        show_message(reflection);
        // The bolt heads back toward the caster's grid, or to a scattered aim if there is no
        // caster. It is launched without a caster, at the damage that came in before cap and
        // distance, and stays reflectable.
        const Pos aim = caster != nullptr ? reflected_aim(pos, caster->pos()) : scattered_aim(pos);
        launch_projection(nullptr, 0, aim, damage, effect,
                          PROJ_STOP_AT_CREATURE | PROJ_AFFECT_CREATURES | PROJ_REFLECTABLE, power);
        disturb_player(player, true);
        return true;
    }

    // The cap comes before the distance reduction, so 2000 damage weakens with distance as if it
    // had been 1600.
    PlayerHit hit(caster, damage_at_distance(std::min(damage, max_projected_damage), distance), power);
    apply_rule(hit, effect);

    avenge_damage_to_player(hit.caster.get(), caster_name, hit.damage_taken);
    if (player.is_riding() && hit.damage > 0)
        projection_tally.rider_damage_taken = std::min(hit.damage, max_unseating_damage);
    disturb_player(player, true);
    // The caster is fetched from the hit again because revenge has run since; without a caster
    // there is no substitution.
    if (may_substitute(hit.caster.get(), hit.damage)) substitution_escape(player, false);
    return true;
}
