#pragma once

#include <cstdint>
#include <vector>

#include "model/pos.h"

struct FractalShape {
    /// Points farther apart than this many grids are unrelated, so a larger grain gives smoother shapes.
    int grain = 1;
    int roughness = 1;
    /// The edge of the map is kept higher than this.
    int cutoff = 0;
};

/// Fractal heights over a rectangle of the floor, lowest at its centre.
class HeightMap {
public:
    /// The map reaches `extent` rows and columns from its centre: at least 2 and at most 127.
    HeightMap(Pos centre, Pos extent, FractalShape shape);

    Pos centre() const { return area_.first + Pos{size_.y / 2, size_.x / 2}; }
    Area area() const { return area_; }
    int height_at(Pos pos) const { return heights_[index_of_point(pos - area_.first)]; }

private:
    int index_of_point(Pos point) const { return point.y * (size_.x + 1) + point.x; }
    int largest_size() const;

    // These take points in fixed-point rows and columns from the top left corner.
    int height_of(Pos fine) const;
    void store(Pos fine, int height);
    void set_midpoint(Pos fine, Pos reach);
    void set_centre_point(Pos fine, Pos reach);
    void subdivide(Pos step);

    Pos size_;
    Area area_;
    FractalShape shape_;
    std::vector<std::int16_t> heights_;
};
