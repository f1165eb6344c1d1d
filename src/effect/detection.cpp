/*
 * Senses traps, doors, stairs, treasure, objects and monsters within a range and shows them on the
 * map. Most reveal functions pick a test and hand it to one of three scans, over grids, objects or
 * monsters, which mark and redraw whatever matches. report() then decides whether to announce the
 * find. Its answer is what the callers get back, so false can also mean that something was found
 * and shown in silence.
 */
#include "effect/detection.h"

#include <climits>

#include "core/message.h"
#include "core/text.h"
#include "creature/kinds.h"
#include "creature/traits.h"
#include "model/object_list.h"
#include "model/player_turn.h"
#include "monster/monster_list.h"
#include "monster/recall.h"
#include "monster/species_rules.h"
#include "monster/visibility.h"
#include "object/trap_placement.h"
#include "world/current_dungeon.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"
#include "world/map/drawing.h"

namespace {

/// The song of detection repeats its findings every turn. Each is announced only up to this stage of the song.
namespace last_stage {
constexpr int terrain = 0;
constexpr int monsters = 3;
constexpr int objects = 6;
// No stage lies above this, so these finds are announced at every stage.
constexpr int any = INT_MAX;
} // namespace last_stage

constexpr const char* monsters_sensed = "モンスターの存在を感じとった！";

bool report(creature_record& creature, bool found, int last_announced_stage, std::string_view message) {
    // The song silences a message only once its stage has passed the limit. At stage 4, monsters
    // (3) go unannounced while objects (6) are still reported.
    if (!found || (creature.sings(Song::detection) && creature.detection_song_stage() > last_announced_stage))
        return false;
    show_message(message);
    return true;
}

int effective_range(int range) {
    // Whole division: 30 becomes 10, and a range below 3 leaves only the creature's own grid.
    return dungeon_has(DungeonFlag::darkness) ? range / 3 : range;
}

bool reveal_grids_with_feature_flag(const creature_record& creature, int range, Terrain flag,
                                    bool marks_searched_area = false) {
    range = effective_range(range);
    bool found = false;
    for (const Pos pos : Area{{1, 1}, {floor_height - 2, floor_width - 1}}) {
        const int distance = grid_distance(creature.pos(), pos);
        if (distance > range) continue;

        grid_cell& cell = cell_at(pos);
        if (marks_searched_area) {
            // Grids exactly at the range lose the unsafe mark but do not count as searched, so the
            // searched area ends one grid short of the rim.
            if (distance < range) cell.info |= CellInfo::trap_detected;
            cell.info.clear(CellInfo::unsafe);
            redraw_grid(creature, pos);
        }
        // The marking above applies to every grid in range, the rest only to those with the
        // feature.
        if (!grid_has(pos, flag)) continue;
        // Uncovered before the redraw, so that the map can show the feature itself.
        reveal_hidden_grid(pos);
        cell.info |= CellInfo::remembered;
        redraw_grid(creature, pos);
        found = true;
    }
    return found;
}

bool mark_floor_objects(const creature_record& creature, int range, bool (*matches)(const object_record&)) {
    range = effective_range(range);
    bool found = false;
    for (object_record& object : LiveObjects{}) {
        // An object with a holder is being carried and does not count as lying on the floor.
        if (object.holder != 0 || grid_distance(creature.pos(), object.pos()) > range || !matches(object)) continue;
        object.marks |= ObjectMark::seen;
        redraw_grid(creature, object.pos());
        found = true;
    }
    return found;
}

bool is_magic_object(const object_record& object) {
    using enum Tval;
    // The bonuses to hit and damage count by their sum: +3 and -1 make an object magic, +5 and -5
    // alone do not.
    if (has_artifact_name(object) || object.is_ego() || object.toac > 0 || object.tohit + object.todam > 0) return true;
    // These kinds are magic whatever their bonuses.
    return is_device_tval(object.tval) || is_book_tval(object.tval) ||
           is_one_of(object.tval, whistle, amulet, ring, scroll, potion);
}

/// Whether being found this way tells something about the species.
enum class Recall { unchanged, refreshed };

template <typename Test>
bool show_monsters(creature_record& creature, int range, Recall recall, Test matches) {
    range = effective_range(range);
    bool found = false;
    for (creature_record& monster : living_monsters()) {
        if (grid_distance(creature.pos(), monster.pos()) > range || !matches(monster)) continue;
        if (recall == Recall::refreshed) refresh_recall_of(monster.species);
        // The flags go on before the view is updated, so the update already finds the monster
        // marked as detected.
        monster.monster_flags2 |= MonsterFlag2::shown | MonsterFlag2::detected;
        repair_monsters_pending = true;
        update_monster_view(creature, monster, false);
        found = true;
    }
    return found;
}

bool is_invisible(const creature_record& monster) {
    return creature_has_trait(Trait::unseen_body, monster);
}

/// Monsters that look like the objects are shown with them.
bool reveal_objects_and_mimics(creature_record& creature, int range, bool (*matches)(const object_record&),
                               std::string_view message, std::string_view symbols) {
    const bool objects = report(creature, mark_floor_objects(creature, range, matches), last_stage::objects, message);
    // The call stands on the left so that it runs even when objects were announced; the other way
    // round, the || would skip the mimics.
    return reveal_monsters_by_symbol(creature, range, symbols) || objects;
}

} // namespace

bool reveal_traps(creature_record& creature, int range, bool known) {
    const bool found = reveal_grids_with_feature_flag(creature, range, Terrain::trap, known);
    // Set even when no trap was found, since the area has been searched all the same.
    if (known) creature.in_trap_detected_area = true;
    return report(creature, found, last_stage::terrain, "トラップの存在を感じとった！");
}

bool reveal_doors(creature_record& creature, int range) {
    return report(creature, reveal_grids_with_feature_flag(creature, range, Terrain::door), last_stage::terrain,
                  "ドアの存在を感じとった！");
}

bool reveal_stairs(creature_record& creature, int range) {
    return report(creature, reveal_grids_with_feature_flag(creature, range, Terrain::stairs), last_stage::terrain,
                  "階段の存在を感じとった！");
}

bool reveal_buried_treasure(creature_record& creature) {
    const bool found = reveal_grids_with_feature_flag(creature, default_detection_range, Terrain::has_gold);
    // Treasure in the rock is terrain, but it shares the longer limit of the objects.
    return report(creature, found, last_stage::objects, "埋蔵された財宝の存在を感じとった！");
}

bool reveal_gold(creature_record& creature, int range) {
    const auto is_gold = [](const object_record& object) { return object.tval == Tval::gold; };
    // Monsters with this symbol are announced by a message of their own.
    return reveal_objects_and_mimics(creature, range, is_gold, "財宝の存在を感じとった！", "$");
}

bool reveal_floor_objects(creature_record& creature, int range) {
    const auto is_item = [](const object_record& object) { return object.tval != Tval::gold; };
    return reveal_objects_and_mimics(creature, range, is_item, "アイテムの存在を感じとった！", "!=?|/`");
}

bool reveal_magic_objects(creature_record& creature) {
    // Unlike the two searches above, this one leaves the mimics out.
    const bool found = mark_floor_objects(creature, default_detection_range, is_magic_object);
    return report(creature, found, last_stage::any, "魔法のアイテムの存在を感じとった！");
}

bool reveal_monsters(creature_record& creature, int range) {
    const auto can_be_seen = [&](const creature_record& monster) {
        // Unseen bodies are passed over unless the creature can see them. Only this search leaves
        // the recall as it is.
        return creature.see_invisible || !is_invisible(monster);
    };
    return report(creature, show_monsters(creature, range, Recall::unchanged, can_be_seen), last_stage::monsters,
                  monsters_sensed);
}

bool reveal_invisible_monsters(creature_record& creature, int range) {
    // Finds every unseen body in range, also for a creature that could see it anyway.
    return report(creature, show_monsters(creature, range, Recall::refreshed, is_invisible), last_stage::monsters,
                  "透明な生物の存在を感じとった！");
}

bool reveal_nonliving_monsters(creature_record& creature) {
    const auto is_nonliving = [](const creature_record& monster) { return !species_is_living(monster.species); };
    const bool found = show_monsters(creature, default_detection_range, Recall::refreshed, is_nonliving);
    return report(creature, found, last_stage::any, "自然でないモンスターの存在を感じた！");
}

bool reveal_evil_monsters(creature_record& creature) {
    const auto is_evil = [](const creature_record& monster) { return is_evil_creature(monster); };
    const bool found = show_monsters(creature, default_detection_range, Recall::refreshed, is_evil);
    return report(creature, found, last_stage::any, "邪悪な生物の存在を感じとった！");
}

bool reveal_monsters_with_minds(creature_record& creature) {
    const auto has_mind = [](const creature_record& monster) { return !creature_has_trait(Trait::mindless, monster); };
    const bool found = show_monsters(creature, default_detection_range, Recall::refreshed, has_mind);
    return report(creature, found, last_stage::any, "殺気を感じとった！");
}

bool reveal_monsters_by_symbol(creature_record& creature, int range, std::string_view symbols) {
    const auto has_symbol = [&](const creature_record& monster) {
        // Goes by the symbol of the true species, so a disguise neither hides a monster nor makes
        // it match.
        return contains_char(symbols, species_info[monster.species].symbol);
    };
    return report(creature, show_monsters(creature, range, Recall::refreshed, has_symbol), last_stage::monsters,
                  monsters_sensed);
}

bool reveal_all_nearby(creature_record& creature, int range) {
    // Called on its own, because its extra parameter keeps it out of the list below.
    bool found = reveal_traps(creature, range);
    for (const auto reveal :
         {reveal_doors, reveal_stairs, reveal_gold, reveal_floor_objects, reveal_invisible_monsters, reveal_monsters}) {
        // Every search runs, whatever was found before. One monster can match several of them and
        // so give rise to more than one message.
        found |= reveal(creature, range);
    }
    return found;
}
