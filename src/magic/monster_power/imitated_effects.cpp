/*
 * Repeats a monster's power on behalf of the imitator. cast_imitated_spell tries its handlers in a
 * fixed order: summons, projected powers, the imitator's own versions, then the shared ones. In
 * the last two steps nullopt passes the power on, while false means that the player cancelled a
 * prompt. Projected powers and the cry of the time stop read current_imitation_damage, so that
 * global must be set before the call.
 */
#include <algorithm>
#include <optional>

#include "core/message.h"
#include "core/random.h"
#include "creature/healing.h"
#include "creature/timed_effects.h"
#include "effect/aim.h"
#include "effect/summons.h"
#include "game/target/direction_prompt.h"
#include "game/target/targeting.h"
#include "magic/monster_power/imitation.h"
#include "magic/monster_power/power_effects.h"
#include "model/creature.h"
#include "model/location.h"
#include "model/placement_mode.h"
#include "model/target.h"
#include "monster/placement/summoning.h"

namespace {

using enum MonsterPower;

/// An imitated summons always brings pets, in their groups.
constexpr placement_mode pet_group = Placement::pet | Placement::group;

enum class SummonMode {
    pets,        ///< Pets in groups.
    chance_pets, ///< The same, and now and then a unique: one draw for the whole casting.
    royal_pets,  ///< Pets in groups, uniques allowed.
};

// One row per power. The count is the number of summoning calls, not of monsters, since the group
// flag lets one call bring several.
struct ImitatedSummon {
    MonsterPower power;
    const char* message;
    summon_type kind;
    int count;
    SummonMode mode;
};

// summon_kin and summon_rocket_demons have no row, because imitate_summons deals with them before
// it searches here.
constexpr ImitatedSummon imitated_summons[] = {
    {summon_one_monster, "仲間を召喚した。", summon_type::any, 1, SummonMode::chance_pets},
    {summon_many_monsters, "モンスターを召喚した！", summon_type::any, 6, SummonMode::chance_pets},
    {summon_ants, "アリを召喚した。", summon_type::ant, 6, SummonMode::pets},
    {summon_spiders, "蜘蛛を召喚した。", summon_type::spider, 6, SummonMode::pets},
    {summon_hounds, "ハウンドを召喚した。", summon_type::hound, 4, SummonMode::pets},
    {summon_hydras, "ヒドラを召喚した。", summon_type::hydra, 4, SummonMode::pets},
    {summon_angel, "天使を召喚した！", summon_type::angel, 1, SummonMode::pets},
    {summon_demon, "混沌の宮廷から悪魔を召喚した！", summon_type::demon, 1, SummonMode::chance_pets},
    {summon_undead, "アンデッドの強敵を召喚した！", summon_type::undead, 1, SummonMode::chance_pets},
    {summon_dragon, "ドラゴンを召喚した！", summon_type::dragon, 1, SummonMode::chance_pets},
    {summon_greater_undead, "強力なアンデッドを召喚した！", summon_type::greater_undead, 6, SummonMode::chance_pets},
    {summon_ancient_dragons, "古代ドラゴンを召喚した！", summon_type::ancient_dragon, 4, SummonMode::chance_pets},
    {summon_amberites, "アンバーの王族を召喚した！", summon_type::amberite, 4, SummonMode::royal_pets},
    {summon_uniques, "特別な強敵を召喚した！", summon_type::unique, 4, SummonMode::royal_pets},
};

placement_mode chance_mode(const creature_record& imitator) {
    const int level = imitator.level;
    // The draw runs from 1 to level + 50 and must be below level / 10. At level 50 that is 1 to 4
    // out of 100, so 4%; at level 20 only a 1 out of 70 will do; below level 20 uniques never
    // come.
    return 1 + random_below(level + 50) < level / 10 ? pet_group | Placement::allow_unique : pet_group;
}

bool summon_at_target(const creature_record& imitator, summon_type kind, placement_mode mode) {
    // Reads the global target_pos, so imitate_summons calls this only after interactive_target has
    // succeeded.
    return summon_by_type(nullptr, target_pos, imitator.level, kind, mode);
}

int rocket_demon_count() {
    // Gives 1 to 3 below level 50 and 2 to 4 from level 50 on.
    return std::min(1 + random_below(3) + current_level / 50, 4);
}

// Each unique that does not come is replaced by a greater undead.
bool imitate_summons(creature_record& imitator, MonsterPower power) {
    // Rolled before the target prompt, so a cancelled prompt has already used up this draw. Other
    // powers draw nothing here.
    const int rocket_demons = power == summon_rocket_demons ? rocket_demon_count() : 0;
    // Cancelling here summons nothing, and the false travels back to command_imitate, which then
    // keeps the remembered power and spends no energy.
    if (!interactive_target(imitator, TargetMode::target)) return false;
    if (power == MonsterPower::summon_kin) {
        show_message("援軍を召喚した。");
        for (int each = 0; each < 4; ++each) ::summon_kin(imitator, imitator.level, target_pos, pet_group);
        return true;
    }
    if (power == summon_rocket_demons) {
        show_message("サイバーデーモンを召喚した！");
        for (int each = 0; each < rocket_demons; ++each)
            summon_at_target(imitator, summon_type::rocket_demon, pet_group);
        return true;
    }
    const auto row = std::ranges::find(imitated_summons, power, &ImitatedSummon::power);
    // A summoning power without a row does nothing and shows no message, but still counts as used.
    if (row == std::ranges::end(imitated_summons)) return true;
    show_message(row->message);
    const placement_mode royal = pet_group | Placement::allow_unique;
    // The summons that may bring a unique decide it once, for every monster of the casting.
    const bool chance_needed = row->mode == SummonMode::chance_pets || power == summon_uniques;
    // For summon_uniques this mode serves only the replacements, as the uniques themselves come in
    // the royal mode. When the draw is not needed it is skipped, which leaves the random sequence
    // alone.
    const placement_mode chance = chance_needed ? chance_mode(imitator) : pet_group;
    const placement_mode mode = row->mode == SummonMode::pets         ? pet_group
                                : row->mode == SummonMode::royal_pets ? royal
                                                                      : chance;
    for (int each = 0; each < row->count; ++each) {
        // The summoning call stands first in the condition, so it runs for every power. With
        // summon_uniques, if two of the four calls fail, two calls for greater undead follow; a
        // replacement that fails is not tried again.
        if (!summon_at_target(imitator, row->kind, mode) && power == summon_uniques)
            summon_at_target(imitator, summon_type::greater_undead, chance);
    }
    return true;
}

bool drain_mana(const PowerCast& cast) {
    const std::optional<int> direction = ask_aim_direction(cast.caster);
    if (!direction) return false;
    const int level = cast.level;
    // The strength is level plus 1 to 3 * level: 11 to 40 at level 10. imitated_spell_info shows
    // the same range as d30+10, so change both together.
    burst_ball_at_target(cast.caster, *direction, GF_DRAIN_MANA, level + 1 + random_below(level * 3), 0);
    return true;
}

bool heal_wounds(const PowerCast& cast) {
    show_message("自分の傷に念を集中した。");
    heal_hit_points(cast.caster, cast.level * 6);
    set_timed_stun(cast.caster, 0);
    set_timed_cut(cast.caster, 0);
    return true;
}

bool globe_of_invulnerability(const PowerCast& cast) {
    show_message("無傷の球の呪文を唱えた。");
    // Lasts 8 to 14 turns, which the menu shows as d7+7.
    set_timed_invulnerable(cast.caster, 8 + random_below(7));
    return true;
}

bool send_away(const PowerCast& cast) {
    const std::optional<int> direction = ask_aim_direction(cast.caster);
    if (!direction) return false;
    aim_bolt_from_player(*direction, beam_flags, GF_AWAY_ALL, cast.level);
    return true;
}

/// What the imitator cries as it stops time depends on how long the monster stopped it.
const char* time_stop_cry(int damage) {
    // Each pair is a value and its double, so a doubled imitation keeps the same cry: 3 becomes 6,
    // and 1 becomes 2.
    if (damage == 3 || damage == 6) return "「時よ！」";
    if (damage == 1 || damage == 2) return "「刻の歯車よ、我が掌にて止まれ！」";
    return "hek!";
}

std::optional<bool> cast_imitator_power(const PowerCast& cast, MonsterPower power) {
    switch (power) {
    case mana_drain: return drain_mana(cast);
    case MonsterPower::heal_self: return heal_wounds(cast);
    case invulnerability: return globe_of_invulnerability(cast);
    case send_target_away: return send_away(cast);
    case MonsterPower::time_stop: stop_time(cast.caster, time_stop_cry(current_imitation_damage)); return true;
    // Not a failure: it lets cast_imitated_spell go on to the shared powers.
    default: return std::nullopt;
    }
}

} // namespace

bool cast_imitated_spell(creature_record& imitator, MonsterPower power) {
    // Checked first, because the number comes from a cast of a stored value and the lookups below
    // expect a real power.
    if (index_of(power) > monster_power_count - 1) {
        show_message("hoge?");
        return true;
    }
    // The imitator casts at the plain character level, and the last value changes from -2 to -3 at
    // level 36.
    const PowerCast cast{imitator, imitator.level, imitator.level >= 36 ? -3 : -2};
    if (is_summoning_power(power)) return imitate_summons(imitator, power);
    if (const ProjectedPower* row = projected_power(power)) {
        // The hand of doom keeps its own strength; every other power repeats the damage it was seen to do.
        if (power == doom_hand) return cast_projected_power(cast, *row, std::nullopt);
        return cast_projected_power(cast, *row, current_imitation_damage);
    }
    if (const std::optional<bool> used = cast_imitator_power(cast, power)) return *used;
    if (const std::optional<bool> used = cast_shared_power(cast, power)) return *used;
    // A power that no handler knows still counts as used, so its entry is forgotten and the turn
    // is spent.
    return true;
}
