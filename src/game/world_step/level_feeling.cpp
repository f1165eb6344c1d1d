/*
 * Rates how dangerous or rewarding the current floor is and tells the player when that feeling
 * changes. The ratings of monsters and of items not yet familiar are turned into scores and
 * summed, and the sum is measured against a row of thresholds. A smaller result is a stronger
 * feeling. The update runs only after a wait that shrinks with depth and searching skill.
 */
#include "game/world_step/level_feeling.h"

#include <algorithm>

#include "creature/traits.h"
#include "game/world_step/world_step.h"
#include "model/ego.h"
#include "model/game_time.h"
#include "model/location.h"
#include "model/object_kind.h"
#include "model/object_list.h"
#include "model/options.h"
#include "model/quest.h"
#include "model/quest_id.h"
#include "model/sval.h"
#include "monster/monster_list.h"
#include "object/knowledge.h"
#include "object/predicates.h"
#include "object/value.h"
#include "town/quest.h"
#include "ui/screen_commands.h"
#include "world/disturb.h"

namespace {

constexpr int no_feeling = 0;
constexpr int special_feeling = 1;
constexpr int dull_feeling = 10;
/// Each of these that a floor's score exceeds makes its feeling one step stronger than dull.
constexpr std::int64_t feeling_thresholds[] = {0, 15000, 50000, 105000, 180000, 390000, 680000, 1050000};

/// One outstanding thing counts for more than many slight ones.
std::int64_t score_of(int rating) {
    // A rating of 10 scores 600 and one of 100 scores 15000, so it takes 25 of the former to match
    // the latter. The sum is kept in 64 bits.
    return std::int64_t{rating} * (rating + 50);
}

bool is_crowded(const creature_record& monster) {
    constexpr Pos north_west = {-1, -1};
    const auto neighbours = std::ranges::count_if(neighbour_steps, [&](Pos step) {
        const Pos pos = monster.pos() + step;
        // The north-western neighbour is left out, and the bounds test has to come before the grid
        // is looked up.
        return step != north_west && is_inner_grid(pos) && monster_at(pos) != nullptr;
    });
    return neighbours >= (creature_has_trait(Trait::comes_in_groups, monster) ? 5 : 2);
}

int monster_rating(const creature_record& monster) {
    const Species& species = species_info[monster.species];
    const int out_of_depth = species.level - current_level;
    // Five levels too deep, an ordinary monster rates 50 and a unique 300. A unique still counts
    // up to 9 levels below the floor's own.
    const int danger = species.is_unique() ? 20 * (out_of_depth + 10) : 10 * out_of_depth;
    // Crowding adds a single point, even to a monster whose danger was cut to 0.
    return std::max(danger, 0) + is_crowded(monster);
}

int artifact_rating(const object_record& object) {
    const int value = object_true_value(object);
    // From 100 to 400: a value of 60000 passes two limits and rates 300.
    return 100 * (1 + (value > 10000) + (value > 50000) + (value > 100000));
}

int kind_rating(const object_record& object) {
    // Dragon gear is tested before the curse, so it keeps its rating when cursed, while the rings
    // and amulet below do not.
    if (object.tval == Tval::dragon_armour) return 300;
    if (is_dragon_gear(object)) return 50;
    if (object.is_cursed()) return 0;
    if (object.is(Tval::ring, sval::ring::speed)) return 250;
    return object.is(Tval::ring, sval::ring::resistance) || object.is(Tval::amulet, sval::amulet::esp) ? 150 : 0;
}

int object_rating(const object_record& object) {
    int rating = kind_rating(object);
    if (object.is_ego()) rating += 10 * e_info[object.name2].rating;
    if (has_artifact_name(object)) rating += artifact_rating(object);
    // Being out of depth adds 10 per level, so a kind of level 40 found on level 30 adds 100.
    // Curses and breakage forfeit this part only, not the ego or artifact part.
    if (!object.is_cursed() && !object.is_broken())
        rating += 10 * std::max(k_info[object.kind].level - current_level, 0);
    return rating;
}

bool is_familiar(const object_record& object) {
    return object.ident.has(Ident::sensed) || (is_object_known(object) && object.marks.has(ObjectMark::carried));
}

int turns_between_feelings(const creature_record& player) {
    // A searching skill of 140 or more gains nothing further.
    const int delay = std::max(150 - player.skill_searching, 10);
    // At level 50 with a skill of 50 this is 100 * 100 / 100, or 100 world steps.
    return (150 - current_level) * delay * turns_per_world_step / 100;
}

} // namespace

void update_level_feeling() {
    creature_record& player = player_creature;
    if (current_level == 0 || in_monster_battle) return;
    if (turn_counter - player.floor_entry_turn < turns_between_feelings(player) && !cheat_xtra) return;
    if (quest_has_own_feeling(quest_index_for_level(current_level))) return;

    const int feeling = rate_level_feeling();
    // The wait starts again even if the feeling turns out the same, so the entry turn also serves
    // as the turn of the last rating.
    player.floor_entry_turn = turn_counter;
    if (feeling == player.level_feeling) return;

    player.level_feeling = static_cast<std::uint8_t>(feeling);
    level_feeling_command();
    redraw_word |= Redraw::depth;
    if (disturb_minor) disturb_player(player, false);
}

int rate_level_feeling() {
    if (current_level == 0) return no_feeling;

    std::int64_t score = 0;
    for (const creature_record& monster : living_monsters()) {
        if (!monster.is_pet()) score += score_of(monster_rating(monster));
    }
    for (const object_record& object : LiveObjects{}) {
        // Familiar items are passed over before the artifact test, so an artifact the player
        // already knows of does not force the special feeling.
        if (is_familiar(object)) continue;
        // Without preserve mode, one unfamiliar artifact settles the answer whatever else is on
        // the floor.
        if (has_artifact_name(object) && !preserve_mode) return special_feeling;
        score += score_of(object_rating(object));
    }
    const auto exceeded =
        std::ranges::count_if(feeling_thresholds, [score](std::int64_t threshold) { return score > threshold; });
    // A score of 60000 exceeds three thresholds and gives 7. All eight give 2, so 1 is left to the
    // special case above.
    return dull_feeling - static_cast<int>(exceeded);
}

bool quest_has_own_feeling(int quest) {
    // The special numbers are ruled out first, so the quest list is not read for them.
    return !is_one_of(quest, quest_id::none, quest_id::gatekeeper) && !is_random_quest_number(quest) &&
           quest_list[quest].flags.has(QuestFlag::own_map);
}
