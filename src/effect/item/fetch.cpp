/*
 * Moves the top object of a distant pile to the creature's own grid. The pile is either on the
 * current target, which must pass a series of refusals, or the first one met on a straight walk in
 * the given direction. Both ways end in the same pull, which checks the weight and relinks the
 * object. The creature's grid must be empty beforehand, because the pull overwrites the head of
 * that grid's object list.
 */
#include "effect/item/fetch.h"

#include <optional>

#include "core/message.h"
#include "effect/projection/path.h"
#include "game/target/targeting.h"
#include "model/creature.h"
#include "model/target.h"
#include "object/describe/describe_object.h"
#include "object/object_list.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"
#include "world/sight/seeing.h"
#include "world/sight/view.h"

namespace {

/// Why nothing can be fetched from a targeted grid; null when it can.
const char* fetch_refusal(Pos from, Pos target, bool need_view) {
    if (grid_distance(from, target) > normal_projection_range()) return "そんなに遠くにある物は取れません！";
    if (cell_at(target).first_object == 0) return "そこには何もありません。";
    if (cell_at(target).info.has(CellInfo::vault_grid)) return "アイテムがコントロールを外れて落ちた。";
    if (need_view && !grid_in_view(target)) return "そこはあなたの視界に入っていません。";
    return need_view && !projection_reaches(from, target) ? "そこは壁の向こうです。" : nullptr;
}

// Starts one step away from `from`. A grid that blocks projection ends the walk before its own
// pile is looked at, so objects lying in such a grid are not found. A zero step would stay on
// `from` for ever, hence the early return.
std::optional<Pos> first_pile_along(Pos from, Pos step) {
    if (step == Pos{}) return std::nullopt;
    for (Pos pos = from + step; is_on_floor(pos) && grid_distance(from, pos) <= normal_projection_range();
         pos += step) {
        if (!grid_has(pos, Terrain::project)) break;
        if (cell_at(pos).first_object != 0) return pos;
    }
    return std::nullopt;
}

void pull_top_object(const creature_record& creature, Pos source, int max_weight) {
    const std::int16_t index = cell_at(source).first_object;
    object_record& object = object_list[index];
    if (object.wgt > max_weight) return show_message("そのアイテムは重過ぎます。");

    // The object leaves its old list before its position and the new list head are set, so it is
    // not linked from two grids.
    unlink_object(index);
    object.set_pos(creature.pos());
    cell_at(creature.pos()).first_object = index;
    show_message_formatted("%^sがあなたの足元に飛んできた。", describe_object(object, ObjectDesc::name_only));
    memorize_grid(creature, creature.pos());
    redraw_word |= Redraw::map;
}

} // namespace

void fetch_object(creature_record& creature, int direction, int max_weight, bool need_view) {
    const Pos from = creature.pos();
    if (cell_at(from).first_object != 0) return show_message("自分の足の下にある物は取れません。");

    // Without a valid target this falls through to the walk, which ends silently when it finds no
    // pile.
    if (direction == direction_target && check_current_target()) {
        if (const char* refusal = fetch_refusal(from, target_pos, need_view)) return show_message(refusal);
        pull_top_object(creature, target_pos, max_weight);
    } else if (const std::optional<Pos> source = first_pile_along(from, direction_steps[direction])) {
        pull_top_object(creature, *source, max_weight);
    }
}
