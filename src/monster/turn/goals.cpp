/*
 * Decides where a monster wants to go and turns that into keypad directions, best first. One path
 * points it at another monster and writes just the front of the caller's list; the other picks a
 * goal grid or a line of flight and replaces the whole list. Both lean on tests of reach, and the
 * second also reads the flow values stored in the cells (`cost`, `dist`, `when`). Headings called
 * `away` point from the goal back to the monster, so the step taken runs opposite to them. Nothing
 * here moves the monster; the caller tries the directions in turn.
 */
#include "monster/turn/goals.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/random.h"
#include "creature/traits.h"
#include "effect/projection/path.h"
#include "model/creature.h"
#include "model/location.h"
#include "model/species.h"
#include "model/target.h"
#include "monster/monster_list.h"
#include "monster/pet/relations.h"
#include "monster/pet/riding.h"
#include "monster/species_rules.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"
#include "world/sight/view.h"

namespace {

constexpr int flee_distance_limit = 25;
constexpr int always_stand_distance = 5;
constexpr int hiding_rings = 9;
// Compared with the gap between the stamp on the player's grid and the one on the monster's: a gap
// of 127 is still followed, 128 is not.
constexpr int scent_memory = 127;

bool has(const creature_record& monster, Trait trait) {
    return creature_has_trait(trait, monster);
}

/// The three directions that lead toward a grid, best first.
std::array<int, 3> directions_toward(Pos from, Pos to) {
    const int dy = to.y - from.y;
    const int dx = to.x - from.x;
    // y grows downward, so a negative dy means up. From y 5, x 5 to y 3, x 9 gives dy -2 and dx 4,
    // hence 9, 6, 8: the diagonal first, then its two neighbours.
    if (dx == 0) return dy < 0 ? std::array{8, 7, 9} : std::array{2, 1, 3};
    if (dy == 0) return dx > 0 ? std::array{6, 9, 3} : std::array{4, 7, 1};
    if (dy < 0) return dx < 0 ? std::array{7, 4, 8} : std::array{9, 6, 8};
    return dx < 0 ? std::array{1, 4, 2} : std::array{3, 6, 2};
}

// Overwrites three entries and leaves the others alone, so random tries that the caller put
// further back survive as a fallback. {0, 0} stands for no grid and leaves the list untouched.
bool head_for(const creature_record& monster, Pos to, MoveDirections& directions) {
    if (to == Pos{0, 0}) return false;
    const std::array<int, 3> toward = directions_toward(monster.pos(), to);
    std::copy(toward.begin(), toward.end(), directions.begin());
    return true;
}

/// Walls do not stop it, unless it carries the player, who cannot follow.
bool passes_walls(const creature_record& monster, const creature_record& player) {
    // A mount that bores through walls is held back by them whatever the player can do; one that
    // walks through them is held back only when the player cannot pass.
    const bool mount = is_player_mount(monster);
    return (has(monster, Trait::walks_through_walls) && !(mount && !player.can_pass_walls)) ||
           (has(monster, Trait::bores_through_walls) && !mount);
}

bool can_reach(const creature_record& monster, const creature_record& player, Pos to) {
    return passes_walls(monster, player) ? disintegration_reaches(monster.pos(), to)
                                         : projection_reaches(monster.pos(), to);
}

/// Pets fight where the player wants them to: near at hand, or away from the player. Distances are from the player.
bool pet_would_go_for(const creature_record& pet, const creature_record& player, const creature_record& candidate) {
    const int distance = candidate.player_distance;
    if (distance > species_info[pet.species].detection_range) return false;
    const int follow = player.pet_keep_distance;
    // With a distance of 6, a pet 3 grids from the player takes enemies up to 6 away from the
    // player, and a pet 9 grids away takes them up to 9. With -10, only enemies more than 10 away
    // will do.
    if (follow >= 0) return distance <= pet.player_distance || distance <= follow;
    return distance > -follow;
}

// Callers read 0 as "no flow value here", not as the cheapest grid, and must handle it before
// comparing costs.
int flow_cost_at(Pos pos) {
    return cell_at(pos).cost;
}

/// The neighbour of the monster to go for by sound or scent, if any.
std::optional<Pos> neighbour_by_flow(const creature_record& monster, const creature_record& player) {
    const Pos here = monster.pos();
    // Without a flow cost underfoot the monster falls back on scent, and gives up if its own grid
    // has no stamp or too old a one. The result is an offset from the monster, not a grid.
    if (flow_cost_at(here) == 0) {
        const int stamp = cell_at(here).when;
        if (stamp == 0 || cell_at(player.pos()).when - stamp > scent_memory) return std::nullopt;
        // The freshest trail around wins, even one older than this grid's own.
        std::optional<Pos> best;
        int best_stamp = 0;
        for (const Pos step : neighbour_steps) {
            const Pos next = here + step;
            if (is_on_floor(next) && cell_at(next).when > best_stamp) {
                best_stamp = cell_at(next).when;
                best = step;
            }
        }
        return best;
    }
    const bool counts_steps = has(monster, Trait::forces_doors);
    std::optional<Pos> best;
    int best_value = 0;
    // Walking the neighbours backwards while letting equal values replace the best means that, on
    // a tie, the neighbour earliest in `neighbour_steps` wins. The monster's own value is not
    // compared, so the step may lead to a costlier grid.
    for (auto step = neighbour_steps.rbegin(); step != neighbour_steps.rend(); ++step) {
        const Pos next = here + *step;
        if (!is_on_floor(next)) continue;
        const int value = counts_steps ? cell_at(next).dist : cell_at(next).cost;
        if (value == 0 || (best && value > best_value)) continue;
        best_value = value;
        best = *step;
    }
    return best;
}

/// True when a grid next to the player replaced the player's grid as the goal.
bool choose_monster_goal(const creature_record& monster, const creature_record& player, Pos& goal, bool no_flow) {
    // This comes before the `no_flow` and wall checks, so a spell user looks for a firing position
    // even when those would send it straight at the player. The goal is then a grid next to the
    // monster.
    if (species_has_any_spell_trait(species_info[monster.species]) &&
        flow_step_keeping_line_of_fire(monster, player, goal)) {
        return true;
    }
    if (no_flow || passes_walls(monster, player)) return false;
    if ((grid_in_view(monster.pos()) || in_monster_battle) && projection_reaches(player.pos(), monster.pos())) {
        return false;
    }
    const std::optional<Pos> step = neighbour_by_flow(monster, player);
    if (!step) return false;
    // The step is stretched from the player's grid so that it outweighs a small offset between the
    // two. For a monster five grids left of the player with a step up, the heading is dx -5, dy
    // 16, and 8 is tried first.
    goal = player.pos() + *step * 16;
    return true;
}

/// A pack monster makes for the free grids around the player, and goes for the player once it stands beside it.
/// False when it stays with the plain goal.
bool surround_player(const creature_record& monster, const creature_record& player, Pos& goal) {
    if (!has(monster, Trait::comes_in_groups) || !monster.is_hostile()) return false;
    const int distance = cell_at(monster.pos()).dist;
    if (distance >= 3) return false;
    const bool sees = grid_in_view(monster.pos()) && projection_reaches(player.pos(), monster.pos());
    if (!sees && distance >= 10) return false;
    if (Area::around(player.pos(), 1).contains(monster.pos())) {
        goal = player.pos();
        return true;
    }
    for (int i = 0; i < 8; ++i) {
        // Starting at the list index spreads the pack: index 13 begins with neighbour 5, index 14
        // with neighbour 6. If the species can enter none of the eight, the goal stays at the last
        // one on the floor and the result is still true.
        const Pos next = player.pos() + neighbour_steps[(monster.list_index + i) & 7];
        if (!is_on_floor(next)) continue;
        goal = next;
        if (species_can_enter_cell(next, monster.species)) return true;
    }
    return true;
}

bool enemy_at_target(const creature_record& monster) {
    const Pos target = monster.target();
    if (target == Pos{0, 0}) return false;
    const creature_record* other = monster_at(target);
    // Sight and projection must both hold, so a remembered target behind an obstacle does not draw
    // the monster away from the player.
    return other != nullptr && monsters_are_at_war(monster, *other) && grid_line_of_sight(monster.pos(), target) &&
           projection_reaches(monster.pos(), target);
}

/// The keypad directions for a heading, as rows of the octant table.
MoveDirections directions_for_heading(Pos away) {
    const int dy = away.y;
    const int dx = away.x;
    const int ay = std::abs(dy);
    const int ax = std::abs(dx);
    // An axis dominates when it is more than twice the other. With the goal 10 right and 2 down,
    // the heading is dx -10, dy -2; 10 > 4, so the list is 6, 3, 9, 2, 8. The three unused entries
    // become 0 and end the list.
    const bool mostly_dx = ax > 2 * ay;
    const bool mostly_dy = ay > 2 * ax;
    auto list = [](int first, std::array<int, 4> then) {
        return MoveDirections{first, then[0], then[1], then[2], then[3]};
    };
    if (mostly_dx) {
        if (dx <= 0) return dy >= 0 ? list(6, {9, 3, 8, 2}) : list(6, {3, 9, 2, 8});
        return dy >= 0 ? list(4, {7, 1, 8, 2}) : list(4, {1, 7, 2, 8});
    }
    if (mostly_dy) {
        if (dy >= 0) return dx < 0 ? list(8, {9, 7, 6, 4}) : list(8, {7, 9, 4, 6});
        return dx < 0 ? list(2, {3, 1, 6, 4}) : list(2, {1, 3, 4, 6});
    }
    if (dy >= 0 && dx <= 0) return ax >= ay ? list(9, {6, 8, 3, 7}) : list(9, {8, 6, 7, 3});
    if (dy >= 0) return ax >= ay ? list(7, {4, 8, 1, 9}) : list(7, {8, 4, 9, 1});
    if (dx <= 0) return ax >= ay ? list(3, {6, 2, 9, 1}) : list(3, {2, 6, 1, 9});
    return ax >= ay ? list(1, {4, 2, 7, 3}) : list(1, {2, 4, 3, 7});
}

// Built once and indexed by distance, with ring 0 left empty. Offsets with a `grid_distance` above
// `hiding_rings` are dropped because there is no ring to hold them.
const std::vector<std::vector<Pos>>& hiding_ring_offsets() {
    static const std::vector<std::vector<Pos>> rings = [] {
        std::vector<std::vector<Pos>> made(hiding_rings + 1);
        for (const Pos offset : Area::around({0, 0}, hiding_rings)) {
            const int distance = grid_distance({0, 0}, offset);
            if (distance >= 1 && distance <= hiding_rings) made[distance].push_back(offset);
        }
        return made;
    }();
    return rings;
}

} // namespace

bool choose_monster_target(creature_record& player, creature_record& monster, MoveDirections& directions) {
    // The riding target comes before the pet target, and 0 means none was chosen. A chosen monster
    // is headed for without asking whether it is hostile or within reach, unlike those found by
    // the scan below.
    for (const int chosen :
         {is_player_mount(monster) ? riding_target_index : 0, monster.is_pet() ? pet_target_index : 0}) {
        if (chosen != 0 && monster_exists(monster_list[chosen])) {
            return head_for(monster, monster_list[chosen].pos(), directions);
        }
    }

    const int end = monster_list_end;
    // Outside a monster battle the scan runs through slots 1, 2 and so on. In a battle it starts
    // at a random slot and may run backwards, so low slots are not favoured; starting above `end`
    // keeps `position` positive, and so the remainder valid, through all `end` steps.
    int position = end + 1;
    int step = 1;
    if (in_monster_battle) {
        position = random_below(end) + 1 + end;
        if (one_in(2)) step = -1;
    }
    for (int looked = 0; looked < end; ++looked, position += step) {
        const int slot = position % end;
        if (slot == 0 || slot == monster.list_index) continue;
        const creature_record& candidate = monster_list[slot];
        if (!monster_exists(candidate)) continue;
        if (monster.is_pet() && !pet_would_go_for(monster, player, candidate)) continue;
        if (!monsters_are_at_war(monster, candidate) || !can_reach(monster, player, candidate.pos())) continue;
        return head_for(monster, candidate.pos(), directions);
    }
    return false;
}

bool monster_should_flee(const creature_record& monster, const creature_record& player) {
    const int follow = player.pet_keep_distance;
    // Pets answer here and go no further, so neither fear nor weakness makes them flee. With a
    // setting of -10, a pet backs off at 10 grids or less.
    if (monster.is_pet()) return follow < 0 && monster.player_distance <= -follow;
    // Checked before fear: even a frightened monster stops fleeing beyond this distance.
    if (monster.player_distance > flee_distance_limit) return false;
    if (monster.timed_afraid != 0) return true;
    if (monster.player_distance <= always_stand_distance) return false;

    // Bit 8 of the list index makes half of the slots count as eight levels bolder. A level 10
    // monster in slot 8 gets 43: it stands against player level 38, flees from level 47, and at
    // levels 39 to 46 health decides.
    const long long m = species_info[monster.species].level + (monster.list_index & 8) + 25;
    const long long p = player.level;
    if (m > p + 4) return false;
    if (m + 4 <= p) return true;
    // Compares level plus four times the share of health left, multiplied out by both maxima so
    // that no division rounds. With both at 43, an unhurt player scores 47, and the monster flees
    // as soon as it is wounded.
    return (p * player.max_hp + 4 * player.hp) * monster.max_hp > (m * monster.max_hp + 4 * monster.hp) * player.max_hp;
}

bool flow_step_keeping_line_of_fire(const creature_record& monster, const creature_record& player, Pos& goal) {
    if (projection_reaches(monster.pos(), player.pos())) return false;
    const bool stopped_by_walls = !passes_walls(monster, player);
    const bool stopped_by_doors =
        stopped_by_walls && !has(monster, Trait::forces_doors) && !has(monster, Trait::paths_through_doors);
    int now = flow_cost_at(monster.pos());
    // A grid without a cost counts as 999 underfoot and 998 next door. So a wall passer already
    // off the flow may step to another such grid, while one standing at cost 5 refuses it.
    if (now == 0) now = 999;
    int best = 999;
    bool found = false;
    for (auto step = neighbour_steps.rbegin(); step != neighbour_steps.rend(); ++step) {
        const Pos next = monster.pos() + *step;
        if (!is_on_floor(next)) continue;
        if (next == player.pos()) return false;
        int cost = flow_cost_at(next);
        if (stopped_by_walls && cost == 0) continue;
        if (stopped_by_doors && feature_is_closed_door(cell_at(next).f_idx)) continue;
        if (cost == 0) cost = 998;
        if (cost > now || !projection_reaches(next, player.pos()) || cost > best) continue;
        best = cost;
        goal = next;
        found = true;
    }
    return found;
}

bool find_monster_hiding_grid(const creature_record& player, const creature_record& monster, Pos& away) {
    const Flags<Crossing> mode = is_player_mount(monster) ? Flags<Crossing>(Crossing::as_mount) : Flags<Crossing>{};
    const int own_distance = cell_at(monster.pos()).dist;
    int allowance = 2;
    // The nearest ring with a hidden grid wins, and within it the grid farthest from the player.
    // The detour allowed is twice the ring: with an own `dist` of 6, ring 3 accepts up to 12. A
    // monster flagged `no_flow` skips that limit.
    for (int ring = 1; ring <= hiding_rings; ++ring, allowance += 2) {
        std::optional<Pos> winner;
        int farthest = -1;
        for (const Pos offset : hiding_ring_offsets()[ring]) {
            const Pos pos = monster.pos() + offset;
            if (!is_inner_grid(pos) || !can_species_cross_feature(cell_at(pos).f_idx, monster.species, mode)) continue;
            const int distance = cell_at(pos).dist;
            const bool near = monster.monster_flags2.has(MonsterFlag2::no_flow) ||
                              (distance != 0 && distance <= own_distance + allowance);
            if (!near || projection_reaches(player.pos(), pos)) continue;
            const int from_player = grid_distance(pos, player.pos());
            if (from_player > farthest) {
                farthest = from_player;
                winner = pos;
            }
        }
        if (winner) {
            away = monster.pos() - *winner;
            return true;
        }
    }
    return false;
}

bool flee_step_by_flow(const creature_record& monster, Pos& away) {
    const Pos destination = monster.pos() - away;
    std::optional<Pos> best;
    int best_score = -1;
    for (auto step = neighbour_steps.rbegin(); step != neighbour_steps.rend(); ++step) {
        const Pos next = monster.pos() + *step;
        if (!is_on_floor(next)) continue;
        // Rewards closeness to the hiding grid and penalises closeness to the player by flow. Two
        // grids from the destination with `dist` 4 scores 1000 - 100 = 900; with `dist` 1 it
        // scores 1000 - 250 = 750. Scores stop at 0, which still beats the initial -1.
        const int score = std::max(0, 5000 / (grid_distance(next, destination) + 3) - 500 / (cell_at(next).dist + 1));
        if (score < best_score) continue;
        best_score = score;
        best = next;
    }
    if (!best) return false;
    away = monster.pos() - *best;
    return true;
}

bool choose_monster_move_directions(creature_record& monster, creature_record& player, MoveDirections& directions) {
    Pos goal = player.pos();
    const bool fleeing = monster_should_flee(monster, player);
    // The flag counts only at a flow cost of 3 or more; closer in, or where there is no cost, flow
    // may still be used.
    const bool no_flow = monster.monster_flags2.has(MonsterFlag2::no_flow) && flow_cost_at(monster.pos()) >= 3;

    bool goal_set = false;
    if (!fleeing) {
        if (enemy_at_target(monster)) {
            goal = monster.target();
            goal_set = true;
        } else if (surround_player(monster, player, goal)) {
            goal_set = true;
        } else {
            choose_monster_goal(monster, player, goal, no_flow);
        }
    }

    Pos away = monster.pos() - goal;
    if (fleeing && monster.is_pet()) {
        // Swapping the operands turns the heading round, so the same direction table leads away
        // from the player. Pets run straight and do not look for cover.
        away = goal - monster.pos();
    } else if (fleeing && !goal_set) {
        Pos step{};
        const bool hides =
            find_monster_hiding_grid(player, monster, step) && !no_flow && flee_step_by_flow(monster, step);
        away = hides ? step : goal - monster.pos();
    }
    if (away == Pos{0, 0}) return false;
    directions = directions_for_heading(away);
    return true;
}

bool monster_can_break_glass(const creature_record& monster) {
    // A monster with 900 `max_hp` needs 300 hit points, one with 450 needs 200, since 200 is the
    // floor. Dull-witted ones need none.
    return has(monster, Trait::dull_witted) || monster.hp >= std::max(monster.max_hp / 3, 200);
}

void set_creature_target(creature_record& creature, Pos target) {
    creature.set_target(target);
}
