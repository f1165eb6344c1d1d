/*
 * Adds, drains and restores experience and keeps the level in step with it. Gains, losses and
 * restorations end in check_experience_level, which first bounds the totals and the level limit,
 * then takes levels away or grants them one at a time. Thresholds come from one of two tables,
 * scaled by the creature's own factor. The present points, the points a restoration returns to and
 * a running peak are kept apart. The gaining and losing functions turn androids away, since their
 * points are set from equipment.
 */
#include "creature/experience.h"

#include <algorithm>

#include "core/message.h"
#include "core/random.h"
#include "core/scoped_value.h"
#include "core/sound_request.h"
#include "core/table_lookup.h"
#include "creature/growth/stat_choice.h"
#include "creature/kinds.h"
#include "creature/pending.h"
#include "creature/sighting.h"
#include "creature/stats.h"
#include "magic/power/mutation.h"
#include "model/creature.h"
#include "model/sound.h"
#include "object/pickup/rule_list.h"
#include "save/play_record.h"

namespace {

constexpr int mortal_level_limit = 30;

std::int32_t bounded_experience(std::int64_t points) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(points, 0, max_experience));
}

// Leaves 0 <= exp <= exp_max <= exp_highest <= max_experience. The order counts, because each
// total is raised to the one settled just before it.
void settle_experience(creature_record& creature) {
    creature.exp = bounded_experience(creature.exp);
    creature.exp_max = std::max(bounded_experience(creature.exp_max), creature.exp);
    creature.exp_highest = std::max(bounded_experience(creature.exp_highest), creature.exp_max);
}

void set_level_limit(creature_record& creature) {
    // A rank of -1 still leaves the limit at 30, and each rank above 0 adds a level until
    // max_creature_level.
    creature.level_max = std::clamp(mortal_level_limit + creature.divine_rank, mortal_level_limit, max_creature_level);
}

bool must_lose_level(const creature_record& creature) {
    // The test for level 1 comes first, so the threshold is never asked for level 0. With a factor
    // of 100, level 3 is lost below 45 points, the same number that may_gain_level asks of level
    // 2, so the two tests cannot both hold.
    return creature.level > 1 && (creature.level > creature.level_max ||
                                  creature.exp < experience_to_pass_level(creature, creature.level - 1));
}

bool may_gain_level(const creature_record& creature) {
    return creature.level < creature.level_max && creature.exp >= experience_to_pass_level(creature, creature.level);
}

void recompute_for_level(creature_record& creature) {
    creature.update_word |= Update::bonuses | Update::hit_points | Update::mana | Update::spells;
    redraw_word |= Redraw::title | Redraw::level;
    window_word |= Window::character;
    process_all_pending(creature);
}

void announce_level(creature_record& creature) {
    request_sound_effect(Sound::level);
    if (is_player_creature(creature)) show_message_formatted("レベル %d にようこそ。", creature.level);
    redraw_word |= Redraw::experience;
    window_word |= Window::inventory | Window::spells;
    // The notice stays set until this function returns, so it covers the recomputation below but
    // not the second one in gain_level.
    const ScopedValue announce_gains(level_up_notice, true);
    recompute_for_level(creature);
}

void gain_stat_for_level(creature_record& creature) {
    // The player chooses a stat at levels 10, 20, 30 and so on; other even levels, and those same
    // levels for other creatures, raise one at random.
    if (creature.level_highest % 10 == 0 && is_player_creature(creature)) {
        raise_stat_of_choice(creature);
    } else if (creature.level_highest % 2 == 0) {
        increase_stat(creature, random_choice(all_stats));
    }
}

void gain_level(creature_record& creature) {
    const bool is_player = is_player_creature(creature);
    // A level regained after a loss is not a first time, so it brings no stat, mutation or record
    // entry again.
    const bool first_time = ++creature.level > creature.level_highest;
    bool mutates = false;
    if (first_time) {
        creature.level_highest = creature.level;
        mutates = creature.has_race(Race::beastman) && one_in(creature.is_pure_race() ? 4 : 7);
        if (is_player) record_play_event(PlayEvent::level_up, creature.level);
    }

    announce_level(creature);
    if (first_time) gain_stat_for_level(creature);
    if (mutates) {
        if (is_player) show_message("あなたは変わった気がする...");
        add_mutation(creature, random_mutation, is_player);
    }
    window_word |= Window::spells;
    // The stat and the mutation arrived after the recomputation in announce_level, so the bonuses,
    // hit points and mana are worked out once more.
    recompute_for_level(creature);
}

} // namespace

std::int64_t experience_to_pass_level(const creature_record& creature, int level) {
    const std::int64_t base =
        entry_or_last(is_android(creature) ? android_experience_table : experience_table, level - 1);
    // Level 1 reads entry 0, which is 20; with a factor of 150 the creature leaves it at 30
    // points.
    return base * creature.exp_factor / 100;
}

void gain_experience(creature_record& creature, std::int32_t points, std::uint32_t fraction) {
    if (creature.is_dead || is_android(creature)) return;

    creature.exp_fraction += fraction;
    // The unsigned sum wraps on overflow and is then smaller than what was added: three quarters
    // plus a half leaves a quarter, and the carry adds one whole point.
    const bool carry = creature.exp_fraction < fraction;
    creature.exp = bounded_experience(std::int64_t{creature.exp} + points + carry);
    // While drained, the restorable total also grows by a fifth of the gain: 500 of 1000 plus 100
    // points gives 600 of 1020.
    if (creature.exp < creature.exp_max) creature.exp_max += points / 5;
    check_experience_level(creature);
}

void lose_experience(creature_record& creature, std::int32_t amount) {
    if (is_android(creature)) return;
    // The loss stops at zero, and exp_max is left alone so that restore_experience_level has
    // something to return to.
    creature.exp -= std::min(amount, creature.exp);
    check_experience_level(creature);
}

bool drain_experience(creature_record& creature, std::int32_t amount, std::int32_t held_amount, int hold_chance) {
    if (is_android(creature)) return false;
    if (creature.hold_life && percent_chance(hold_chance)) {
        show_message("しかし自己の生命力を守りきった！");
        return false;
    }
    show_message(creature.hold_life ? "生命力を少し吸い取られた気がする！" : "生命力が体から吸い取られた気がする！");
    lose_experience(creature, creature.hold_life ? held_amount : amount);
    return true;
}

bool restore_experience_level(creature_record& creature) {
    if (creature.exp >= creature.exp_max) return false;
    show_if_sighted(creature, "生命力が戻ってきた気がする。");
    creature.exp = creature.exp_max;
    check_experience_level(creature);
    return true;
}

void check_experience_level(creature_record& creature) {
    const bool is_player = is_player_creature(creature);
    const int old_level = creature.level;
    settle_experience(creature);
    set_level_limit(creature);
    if (is_player) redraw_word |= Redraw::experience;
    process_all_pending(creature);

    // Both loops read the totals and level_max, so these must be settled before this point.
    while (must_lose_level(creature)) {
        --creature.level;
        recompute_for_level(creature);
    }
    while (may_gain_level(creature)) gain_level(creature);

    // Pickup rules can depend on the level.
    if (is_player && creature.level != old_level) load_pickup_rule_file(false);
}

void recompute_level_quietly(creature_record& creature) {
    settle_experience(creature);
    set_level_limit(creature);
    // Climbs from level 1 by the same test as a real gain, but level_highest, stats and mutations
    // stay untouched.
    creature.level = 1;
    while (may_gain_level(creature)) ++creature.level;
}
