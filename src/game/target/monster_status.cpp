/*
 * Makes two short texts about a monster: its level with its state of health, and the number of
 * kills needed for the next level. Both ask `is_familiar`, so a species without kills in its lore,
 * or a disguised monster, gives question marks instead of numbers; wizard mode lifts this for the
 * kill count only. The kill count is worked out in fixed point with 32 fraction bits, so that
 * fractions of experience are not lost.
 */
#include <algorithm>

#include "core/format.h"
#include "core/table_lookup.h"
#include "core/wide_arithmetic.h"
#include "creature/experience.h"
#include "creature/kinds.h"
#include "game/target/look.h"
#include "model/creature.h"
#include "model/game_run.h"
#include "model/options.h"
#include "model/species.h"
#include "monster/species_rules.h"

namespace {

constexpr std::uint64_t most_kills_shown = 999;

struct HealthWords {
    int least_percent;
    const char* living;
    const char* lifeless;
};

// Rows run from the highest threshold down, and `health_word` takes the first that fits. The last
// row must stay at 0, or the search could end without a match.
constexpr HealthWords health_words[] = {
    {100, "無傷", "無ダメージ"}, {60, "軽傷", "小ダメージ"},  {25, "負傷", "中ダメージ"},
    {10, "重傷", "大ダメージ"},  {0, "半死半生", "倒れかけ"},
};

const char* health_word(const creature_record& monster) {
    // Rounds down, so 199 of 200 hit points give 99 and miss the top row. Negative hit points
    // count as 0, and a maximum below 1 is divided as 1.
    const std::int64_t percent =
        monster.hp >= monster.max_hp ? 100 : std::int64_t{std::max(monster.hp, 0)} * 100 / std::max(monster.max_hp, 1);
    const HealthWords& words =
        *std::ranges::find_if(health_words, [&](const HealthWords& row) { return percent >= row.least_percent; });
    return species_is_living(monster.shown_species) ? words.living : words.lifeless;
}

/// Whether the player knows what such a monster is worth.
bool is_familiar(const creature_record& monster) {
    return species_info[monster.shown_species].lore.total_kills != 0 &&
           !monster.monster_flags2.has(MonsterFlag2::disguised);
}

/// The quotient as a whole part and a 32-bit fraction.
std::uint64_t fixed_point_quotient(std::uint64_t dividend, std::uint64_t divisor) {
    // Shifting only the remainder keeps the low bits of the result without pushing a large
    // dividend out of range. For 7 / 2 the whole part is 3, and the remainder 1 adds half of 2^32,
    // which makes 3.5. The divisor must not be zero.
    return (dividend / divisor << 32) + (dividend % divisor << 32) / divisor;
}

} // namespace

std::string describe_monster_health(const creature_record& monster, bool with_attitude) {
    const char* attitude = !with_attitude          ? ""
                           : monster.is_pet()      ? ", ペット"
                           : monster.is_friendly() ? ", 友好的"
                                                   : "";
    const std::string state =
        format_text("%s%s%s", health_word(monster), attitude, monster.is_clone() ? ", clone" : "");
    if (!is_familiar(monster)) return format_text("Lv???, %s", state);

    const int level = species_info[monster.shown_species].level;
    return format_text(cheat_hear ? "Lv%d, %s [Ego:%d]" : "Lv%d, %s", level, state, monster.monster_ego);
}

std::string kills_to_next_level_text(const creature_record& viewer, const creature_record& monster) {
    // A viewer at the level limit leaves here, before the table below is read for a next level.
    if (viewer.level >= viewer.level_max || is_android(viewer)) return "**";
    if (!is_familiar(monster) && !wizard_mode) return "??";

    const Species& species = species_info[monster.shown_species];
    // Level 10 and 30 experience against a highest level of 18 give 300 / 20 = 15 for each kill.
    const std::uint64_t per_kill =
        fixed_point_quotient(std::int64_t{species.level} * species.exp, viewer.level_highest + 2);
    const std::uint64_t goal =
        fixed_point_quotient(std::int64_t{entry_or_last(experience_table, viewer.level - 1)} * viewer.exp_factor, 100);
    const std::uint64_t needed = goal - join_words(viewer.exp, viewer.exp_fraction);

    // Rounds up: at 15 for each kill, 60 needed makes 4 kills and 61 makes 5. A monster worth
    // nothing would divide by zero, so it shows the cap, which still fits the three digits of the
    // format.
    const std::uint64_t kills = per_kill == 0 ? most_kills_shown : (needed + per_kill - 1) / per_kill;
    return format_text("%03ld", std::min(kills, most_kills_shown));
}
