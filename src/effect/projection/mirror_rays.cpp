/*
 * Flies the two rays that react to mirrors, both built on MirrorRay, which owns a path that grows
 * during the flight. The ray is shown and hits objects grid by grid, while creatures are struck
 * later, over whole stretches of the path. The seeker strikes after each leg, and the super ray
 * once at the very end. Meeting a mirror cuts the path there, removes the mirror and appends new
 * legs.
 */
#include "effect/projection/mirror_rays.h"

#include <utility>
#include <vector>

#include "core/random.h"
#include "effect/projection/animation.h"
#include "effect/projection/on_grid.h"
#include "effect/projection/on_monster.h"
#include "effect/projection/on_objects.h"
#include "effect/projection/path.h"
#include "effect/projection/projection.h"
#include "effect/projection/tally.h"
#include "model/creature.h"
#include "model/grid.h"
#include "model/terrain.h"
#include "world/feature_change.h"
#include "world/grid_terrain.h"

namespace {

/// The steps that both rays share.
class MirrorRay {
public:
    // The flight is kept by reference and has to outlive the ray, while the path is taken over
    // because the ray alters it.
    MirrorRay(const Flight& flight, std::vector<Pos> path)
        : flight_(flight), path_(std::move(path)), animation_(flight.effect) {}

    int length() const { return static_cast<int>(path_.size()); }
    Pos at(int step) const { return path_[step]; }

    /// Shows the ray on a grid of its path and destroys what lies there.
    void fly_over(int step) {
        if (!flight_.flags.has(PROJ_NO_DRAW)) {
            animation_.show_step(step == 0 ? flight_.start : at(step - 1), at(step), flight_.flags.has(PROJ_BEAM));
        }
        // `|=` always makes the call; `||` would skip the effect itself once something had been
        // noticed.
        noticed_ |= project_on_objects(flight_.caster.get(), at(step), flight_.effect);
    }

    /// Ends the path at the mirror that it has met, and uses the mirror up.
    void break_on_mirror(int step) {
        // The rest of the planned path is dropped, so that legs added later start right behind the
        // mirror.
        path_.resize(step + 1);
        projection_origin = at(step);
        remove_placed_feature(player_creature, at(step));
    }

    // Callers loop up to length(), which they must read afresh at each step, since this makes the
    // path longer while they walk it.
    void extend(Pos from, Pos toward) {
        const std::vector<Pos> leg = projection_path(from, toward, flight_.range, flight_.flags);
        path_.insert(path_.end(), leg.begin(), leg.end());
    }

    void strike_terrain(int step) {
        noticed_ |= project_on_grid(flight_.caster.get(), 0, at(step), flight_.damage, flight_.effect);
    }

    /// Hits the monsters and the terrain from a step to the present end of the path.
    void strike_from(int first_step) {
        for (int step = first_step; step < length(); ++step) {
            noticed_ |= project_on_creature(flight_.caster.get(), 0, at(step), flight_.damage, flight_.effect,
                                            flight_.flags, true);
            // This runs after each grid, so that a hit is looked at before the next grid is
            // struck.
            if (flight_.tracks_hit) track_single_monster_hit();
            strike_terrain(step);
        }
    }

    /// Whether the player noticed anything.
    bool finish() {
        animation_.erase_trail();
        return noticed_;
    }

private:
    const Flight& flight_;
    std::vector<Pos> path_;
    ProjectionAnimation animation_;
    bool noticed_ = false;
};

void split_at_mirror(MirrorRay& ray, int mirror_step) {
    const Pos mirror = ray.at(mirror_step);
    ray.break_on_mirror(mirror_step);
    // Only the terrain up to the mirror is struck here; creatures there wait for the final strike
    // over the whole path.
    for (int step = 0; step <= mirror_step; ++step) ray.strike_terrain(step);
    // The legs are laid end to end in the one path, and the caller's loop then flies them one
    // after another.
    for (const Pos neighbour : Area::around(mirror, 1)) ray.extend(mirror, neighbour);
}

} // namespace

bool fly_seeker(const Flight& flight, std::vector<Pos> path) {
    MirrorRay ray(flight, std::move(path));
    int leg_start = 0;
    for (int step = 0; step < ray.length(); ++step) {
        ray.fly_over(step);
        const Pos pos = ray.at(step);
        if (!grid_is_mirror(cell_at(pos))) continue;

        ray.break_on_mirror(step);
        // The next mirror is picked after this one is gone, so the ray cannot choose the grid on
        // which it stands. Each bounce costs a mirror, and once none is left the ray heads for a
        // random grid nearby.
        const Pos next = pick_random_mirror_grid(pos);
        ray.strike_from(leg_start);
        ray.extend(pos, next);
        // The mirror's grid belongs to both legs: it ends the one just struck and begins the next.
        leg_start = step;
    }
    ray.strike_from(leg_start);
    return ray.finish();
}

bool fly_super_ray(const Flight& flight, std::vector<Pos> path) {
    MirrorRay ray(flight, std::move(path));
    bool split = false;
    for (int step = 0; step < ray.length(); ++step) {
        ray.fly_over(step);
        // After the split, the remaining grids are only flown over, so further mirrors are neither
        // used up nor able to split the ray again.
        if (split) continue;
        // This test comes before the one for mirrors, so a mirror on a grid that blocks
        // projections would not split the ray.
        if (!grid_has(ray.at(step), Terrain::project)) break;
        split = grid_is_mirror(cell_at(ray.at(step)));
        if (split) split_at_mirror(ray, step);
    }
    ray.strike_from(0);
    return ray.finish();
}

std::vector<Pos> mirror_grids() {
    std::vector<Pos> mirrors;
    for (int x = 0; x < floor_width; ++x) {
        for (int y = 0; y < floor_height; ++y) {
            if (grid_is_mirror(cell_at({y, x}))) mirrors.push_back({y, x});
        }
    }
    return mirrors;
}

Pos pick_random_mirror_grid(Pos from) {
    // The list is built anew for each pick because mirrors vanish during a flight.
    const std::vector<Pos> mirrors = mirror_grids();
    return mirrors.empty() ? Pos{random_spread(from.y, 2), random_spread(from.x, 2)} : random_choice(mirrors);
}
