/*
 * Carries out a learned monster power and writes its text for the menu. Strengths rest on
 * effective_level rather than on the character's level. use_learned_spell tries summons, projected
 * powers, the learner's own versions and the shared ones in turn, and nullopt from the last two
 * means that the power is not theirs. The figures in other_info repeat the formulas of the casting
 * functions, so both must change together.
 */
#include <optional>

#include "core/format.h"
#include "core/message.h"
#include "core/random.h"
#include "creature/healing.h"
#include "creature/timed_effects.h"
#include "effect/aim.h"
#include "game/target/direction_prompt.h"
#include "magic/monster_power/learned_power.h"
#include "magic/monster_power/learned_summons.h"
#include "magic/monster_power/power_effects.h"
#include "magic/power_info.h"
#include "model/creature.h"

namespace {

using enum MonsterPower;

/// The learner casts as a monster of this level: 1 at level 1, 20 at 25 and 50 at 50.
int effective_level(const creature_record& caster) {
    // Grows with the square of the level and rounds down: at level 25, 65 * 65 - 1550 is 2675, and
    // 2675 / 130 gives 20. Level 1 gives 131 / 130, so the result does not reach 0.
    return ((caster.level + 40) * (caster.level + 40) - 1550) / 130;
}

PowerCast learner_cast(creature_record& caster) {
    const int level = effective_level(caster);
    // The test is on the effective level, which jumps from 39 to 41 between character levels 42
    // and 43, so -3 begins at level 43.
    return {caster, level, level > 40 ? -3 : -2};
}

bool drain_mana(const PowerCast& cast) {
    const std::optional<int> direction = ask_aim_direction(cast.caster);
    if (!direction) return false;
    // At effective level 20 the strength is 21 to 40, shown in the menu as d20+20.
    burst_ball_at_target(cast.caster, *direction, GF_DRAIN_MANA, cast.level + 1 + random_below(cast.level), 0);
    return true;
}

bool heal_wounds(const PowerCast& cast) {
    show_message("自分の傷に念を集中した。");
    heal_hit_points(cast.caster, cast.level * 4);
    set_timed_stun(cast.caster, 0);
    set_timed_cut(cast.caster, 0);
    return true;
}

bool globe_of_invulnerability(const PowerCast& cast) {
    show_message("無傷の球の呪文を唱えた。");
    // Lasts 5 to 8 turns, shown as 4+d4.
    set_timed_invulnerable(cast.caster, 5 + random_below(4));
    return true;
}

bool send_away(const PowerCast& cast) {
    const std::optional<int> direction = ask_aim_direction(cast.caster);
    if (!direction) return false;
    // The strength is a fixed 100, while the imitator's version uses the level.
    aim_bolt_from_player(*direction, beam_flags, GF_AWAY_ALL, 100);
    return true;
}

bool stop_the_clock(const PowerCast& cast) {
    stop_time(cast.caster, "「時よ！」");
    return true;
}

/// The powers whose learned form is the learner's own.
std::optional<bool> cast_learner_power(const PowerCast& cast, MonsterPower power) {
    switch (power) {
    case mana_drain: return drain_mana(cast);
    case MonsterPower::heal_self: return heal_wounds(cast);
    case invulnerability: return globe_of_invulnerability(cast);
    case send_target_away: return send_away(cast);
    case MonsterPower::time_stop: return stop_the_clock(cast);
    // Hands the power on to cast_shared_power; false would instead end the command as cancelled.
    default: return std::nullopt;
    }
}

std::string other_info(const creature_record& caster, MonsterPower power) {
    const int level = effective_level(caster);
    switch (power) {
    case mana_drain: return format_text(" %sd%d+%d", info_label::healing, level, level);
    case haste_self: return format_text(" %sd%d+%d", info_label::duration, level + 20, level);
    case MonsterPower::heal_self: return format_text(" %s%d", info_label::healing, level * 4);
    case invulnerability: return format_text(" %s4+d4", info_label::duration);
    case short_teleport: return format_text(" %s10", info_label::range);
    case long_teleport: return format_text(" %s%d", info_label::range, level * 5);
    case animate_dead: return format_text(" %s5", info_label::range);
    default: return "";
    }
}

} // namespace

bool use_learned_spell(creature_record& caster, MonsterPower power, bool success) {
    const int number = index_of(power);
    if (number > monster_power_count - 1) {
        show_message("hoge?");
        return true;
    }
    const PowerCast cast = learner_cast(caster);
    // Only summons look at success. attempt_power passes false for them alone, so a failed power
    // of another kind never gets here.
    if (is_summoning_power(power)) return summon_for_learner(cast, power, success);
    // With nullopt no damage is imposed from outside, unlike an imitation, which passes the
    // remembered damage.
    if (const ProjectedPower* row = projected_power(power)) return cast_projected_power(cast, *row, std::nullopt);
    if (const std::optional<bool> used = cast_learner_power(cast, power)) return *used;
    if (const std::optional<bool> used = cast_shared_power(cast, power)) return *used;
    return true;
}

std::string learned_spell_info_text(const creature_record& caster, MonsterPower power) {
    // A projected power may have no text function of its own; it then falls through to other_info,
    // which gives an empty text for powers it does not list.
    if (const ProjectedPower* row = projected_power(power); row != nullptr && row->learned_info != nullptr)
        return row->learned_info(caster, effective_level(caster));
    return other_info(caster, power);
}
