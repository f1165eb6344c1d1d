/*
 * Fills a rectangle with fractal heights by repeated halving. The constructor sets the corners
 * high and the centre to 0, then subdivide fills the points between, taking the mean of known
 * neighbours plus a random deviation. Coordinates carry a fraction of a grid, so that sizes which
 * are no power of two can be halved as well.
 */
#include "world/generate/height_map.h"

#include <algorithm>

#include "core/random.h"
#include "world/generate/grid_building.h"

namespace {

/// One grid in fixed point.
constexpr int unit = 256;
constexpr int not_computed = -1;

// Even, so that the centre falls on a point: an extent of 9 gives size 18, thus 19 points with 9
// on either side. The limits make sizes 4 to 254.
int size_for(int extent) {
    return 2 * std::clamp(extent, 2, 127);
}

/// How far a point strays from the mean of neighbours that lie `reach` to either side of it.
int roll_deviation(int reach) {
    // A reach of 1024, four grids, rolls 1 to 8 and takes off 4: from -3 to 4.
    return roll_die(2 * reach / unit) - reach / unit;
}

} // namespace

HeightMap::HeightMap(Pos centre, Pos extent, FractalShape shape)
    : size_{size_for(extent.y), size_for(extent.x)}, area_(centred_area(centre, size_.y + 1, size_.x + 1)),
      shape_(shape), heights_((size_.y + 1) * (size_.x + 1), not_computed) {
    for (const Pos corner : corners_of({{0, 0}, size_})) store(corner * unit, largest_size());
    store((centre - area_.first) * unit, 0);
    // Goes on while either step exceeds one grid. Size 18 starts at 4608 and has its last pass at
    // 288, whose half steps of 144 skip no grid.
    for (Pos step = size_ * unit; step.y > unit || step.x > unit; step = {step.y / 2, step.x / 2}) subdivide(step);
}

int HeightMap::largest_size() const {
    return std::max(size_.y, size_.x);
}

int HeightMap::height_of(Pos fine) const {
    return heights_[index_of_point({fine.y / unit, fine.x / unit})];
}

void HeightMap::store(Pos fine, int height) {
    const Pos point = {fine.y / unit, fine.x / unit};
    const bool on_edge = !widened({{0, 0}, size_}, -1).contains(point);
    heights_[index_of_point(point)] = on_edge ? std::max(height, shape_.cutoff + 1) : height;
}

void HeightMap::set_midpoint(Pos fine, Pos reach) {
    // Keeps heights set earlier, such as the 0 at the centre.
    if (height_of(fine) != not_computed) return;
    const int length = reach.y + reach.x;
    // One part of reach is 0, so the sum is the distance. With grain 4, a reach of 8 grids rolls a
    // fresh height and one of 4 takes the mean.
    if (length / unit > shape_.grain) return store(fine, roll_die(largest_size()));

    const int mean = (height_of(fine - reach) + height_of(fine + reach)) / 2;
    store(fine, mean + roll_deviation(length) * shape_.roughness / 16);
}

void HeightMap::set_centre_point(Pos fine, Pos reach) {
    if (height_of(fine) != not_computed) return;
    if (reach.x / unit > shape_.grain) return store(fine, roll_die(largest_size()));

    int sum = 0;
    for (const Pos corner : corners_of({fine - reach, fine + reach})) sum += height_of(corner);
    // 22 / 256 is the sixteenth of a midpoint, stretched for the diagonal.
    store(fine, sum / 4 + shape_.roughness * (roll_deviation(reach.x) * 22 / 256));
}

void HeightMap::subdivide(Pos step) {
    // The neighbours read in this pass lie on multiples of step, so coarser passes must come
    // first.
    const Pos half = {step.y / 2, step.x / 2};
    const Pos end = size_ * unit;
    for (int x = half.x; x <= end.x - half.x; x += step.x) {
        for (int y = 0; y <= end.y; y += step.y) set_midpoint({y, x}, {0, half.x});
    }
    for (int y = half.y; y <= end.y - half.y; y += step.y) {
        for (int x = 0; x <= end.x; x += step.x) set_midpoint({y, x}, {half.y, 0});
    }
    for (int x = half.x; x <= end.x - half.x; x += step.x) {
        for (int y = half.y; y <= end.y - half.y; y += step.y) set_centre_point({y, x}, half);
    }
}
