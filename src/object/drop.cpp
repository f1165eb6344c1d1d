/*
 * Puts objects on the floor, either on one exact bare grid or on the best grid near a starting
 * point. A drop near a grid first rolls for breakage, then scores the grids in reach, then merges
 * the object into a matching stack or adds it as a new entry, and last redraws the grid. Object
 * list index 0 means that nothing was added, and both ways of placing test for it. When an object
 * cannot be added, its fixed artifact is released before the object is given up.
 */
#include "object/drop.h"

#include <optional>
#include <vector>

#include "core/message.h"
#include "core/random.h"
#include "core/sound_request.h"
#include "model/creature.h"
#include "model/game_run.h"
#include "model/location.h"
#include "model/options.h"
#include "model/sound.h"
#include "object/artifact/fixed_artifact.h"
#include "object/describe/describe_object.h"
#include "object/knowledge.h"
#include "object/make/make_object.h"
#include "object/object_list.h"
#include "object/stacking.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"
#include "world/map/drawing.h"
#include "world/sight/seeing.h"

namespace {

constexpr int max_pile_size = 99;

/// A dropped object lands within this many grids in each direction, and no farther than this squared distance.
constexpr int landing_reach = 3;
// This cuts the corners off the square: an offset of (1, 3) gives 10 and is allowed, (2, 3) gives
// 13 and is not.
constexpr int max_landing_distance_squared = 10;
/// A landing grid scores this, less its squared distance times the weight and less its pile.
constexpr int best_landing_score = 1000;
// Distance is traded against pile size. Five objects on the origin that do not merge score 1000 -
// 0 - 6 = 994, the same as an empty grid one step away, 1000 - 5 - 1.
constexpr int distance_weight = 5;

bool can_hold_objects(Pos pos) {
    return is_inner_grid(pos) && grid_has(pos, Terrain::drop) && !cell_at(pos).info.has(CellInfo::placed_feature);
}

bool is_bare_floor(Pos pos) {
    return can_hold_objects(pos) && objects_at(pos).empty();
}

void show_grid(Pos pos) {
    memorize_grid(player_creature, pos);
    redraw_grid(player_creature, pos);
}

void place_new_object(const object_record& object, Pos pos) {
    if (add_object_to_grid(object, pos) != 0) {
        show_grid(pos);
    } else {
        release_fixed_artifact(object);
    }
}

object_record* stack_that_absorbs(const object_record& object, Pos pos) {
    return objects_at(pos).find([&](const object_record& lying) { return objects_merge_fully(lying, object); });
}

/// The nearest grid within reach, and of those the one with the smallest pile.
std::optional<Pos> best_landing_grid(const object_record& object, Pos origin) {
    std::optional<Pos> best;
    int best_score = 0;
    int ties = 0;
    for (const Pos pos : Area::around(origin, landing_reach)) {
        const Pos offset = pos - origin;
        const int distance_squared = offset.y * offset.y + offset.x * offset.x;
        if (distance_squared > max_landing_distance_squared || !can_hold_objects(pos) ||
            !projection_reaches(origin, pos))
            continue;

        // The pile is counted as it would be after the drop. A merge adds no entry, so a pile of
        // 99 still takes an object that one of its stacks absorbs.
        const int pile_size = objects_at(pos).size() + (stack_that_absorbs(object, pos) != nullptr ? 0 : 1);
        const int score = best_landing_score - distance_weight * distance_squared - pile_size;
        if (pile_size > max_pile_size || score < best_score) continue;

        // Picks evenly among equal scores without storing them: the second tied grid replaces the
        // first with chance 1/2, the third replaces the holder with chance 1/3, and so on. A
        // better score starts the count again at 1.
        ties = score > best_score ? 1 : ties + 1;
        best_score = score;
        if (one_in(ties)) best = pos;
    }
    return best;
}

/// An artifact is too precious to vanish: it bounces on, and at last lands anywhere at all.
std::optional<Pos> distant_landing_grid(Pos origin) {
    constexpr int max_bounces = 1000;
    Pos pos = origin;
    // A random walk in which each bounce starts from the last inner grid reached. That grid need
    // not be able to hold objects, so the walk can cross walls.
    for (int bounce = 0; bounce < max_bounces; ++bounce) {
        const Pos next = {random_spread(pos.y, 1), random_spread(pos.x, 1)};
        if (!is_inner_grid(next)) continue;
        pos = next;
        if (can_hold_objects(pos)) return pos;
    }

    // The walk found nothing, so choose among all the floor grids that can hold an object; with
    // none, even an artifact gets no landing.
    std::vector<Pos> candidates;
    for (const Pos candidate : inner_floor_area())
        if (can_hold_objects(candidate)) candidates.push_back(candidate);
    if (candidates.empty()) return std::nullopt;
    return random_choice(candidates);
}

void report_vanished(const object_record& object, std::string_view reason_for_wizards) {
    show_message_formatted("%sは消えた。", short_object_name(object));
    if (wizard_mode) show_message(reason_for_wizards);
}

} // namespace

void place_random_object(Pos pos, MakeModes mode) {
    object_record object;
    if (is_bare_floor(pos) && create_random_object(object, mode, object_generation_level))
        place_new_object(object, pos);
}

void place_gold_at(Pos pos) {
    if (!is_bare_floor(pos)) return;
    object_record gold;
    make_gold_object(gold);
    place_new_object(gold, pos);
}

int drop_object_near(const object_record& object, int chance, Pos pos) {
    if (!object.exists()) return 0;
    if (!has_artifact_name(object) && percent_chance(chance)) {
        if (wizard_mode) show_message("(破損)");
        return 0;
    }

    std::optional<Pos> landing = best_landing_grid(object, pos);
    if (!landing && has_artifact_name(object)) landing = distant_landing_grid(pos);
    if (!landing) {
        report_vanished(object, "(床スペースがない)");
        if (preserve_mode) release_unknown_artifact(object);
        return 0;
    }

    // Stays 0 after a merge, since the object then has no list entry of its own.
    int index = 0;
    if (object_record* stack = stack_that_absorbs(object, *landing)) {
        object_record dropped = object;
        merge_objects(dropped, *stack);
    } else if (index = add_object_to_grid(object, *landing); index == 0) {
        report_vanished(object, "(アイテムが多過ぎる)");
        release_fixed_artifact(object);
        return 0;
    }

    show_grid(*landing);
    request_sound_effect(Sound::drop);
    // Only a chance of exactly 0 drops silently at the player's feet; `never_breaks` is -1 and so
    // still gives the message.
    if (chance != 0 && *landing == player_creature.pos()) show_message("何かが足下に転がってきた。");
    return index;
}

void drop_good_objects(int count, Pos pos, bool great, bool known) {
    for (int i = 0; i < count; ++i) {
        object_record object;
        // A failed creation uses up its turn, so fewer than `count` objects may drop.
        if (!create_random_object(object, great ? make_great : MakeMode::good, object_generation_level)) continue;
        if (known) {
            make_kind_aware(object);
            mark_identified(object);
        }
        drop_object_near(object, never_breaks, pos);
    }
}
