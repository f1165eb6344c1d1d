#pragma once

#include <array>

/// A grid position, or a step between two of them: row first.
struct Pos {
    int y = 0;
    int x = 0;

    constexpr Pos& operator+=(Pos step) { return *this = *this + step; }
    friend constexpr Pos operator+(Pos a, Pos b) { return {a.y + b.y, a.x + b.x}; }
    friend constexpr Pos operator-(Pos a, Pos b) { return {a.y - b.y, a.x - b.x}; }
    friend constexpr Pos operator*(Pos step, int times) { return {step.y * times, step.x * times}; }
    friend constexpr bool operator==(Pos, Pos) = default;
};

/// Directions are the keypad digits. 5 takes no step; an aiming prompt uses it for the current target.
inline constexpr int direction_here = 5;
inline constexpr int direction_target = 5;

/// The step of each keypad direction.
inline constexpr std::array<Pos, 10> direction_steps = {
    {{0, 0}, {1, -1}, {1, 0}, {1, 1}, {0, -1}, {0, 0}, {0, 1}, {-1, -1}, {-1, 0}, {-1, 1}}};

/// The eight real directions, straight ones first.
inline constexpr std::array<int, 8> neighbour_directions = {2, 8, 6, 4, 3, 1, 9, 7};

/// The steps of `neighbour_directions`, in the same order.
inline constexpr std::array<Pos, 8> neighbour_steps = {
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

/// The grid one step from `from` in a keypad direction.
constexpr Pos step_from(Pos from, int direction) {
    return from + direction_steps[direction];
}

/// The grids of a rectangle, both corners included, row by row: `for (Pos pos : Area{first, last})`.
struct Area {
    Pos first;
    Pos last;

    struct Iterator {
        Pos pos;
        int first_x;
        int last_x;

        constexpr Pos operator*() const { return pos; }
        constexpr Iterator& operator++() {
            if (++pos.x > last_x) pos = {pos.y + 1, first_x};
            return *this;
        }
        constexpr bool operator!=(const Iterator& end) const { return pos.y < end.pos.y; }
    };

    static constexpr Area around(Pos centre, int radius) {
        return {centre - Pos{radius, radius}, centre + Pos{radius, radius}};
    }
    constexpr bool contains(Pos pos) const {
        return pos.y >= first.y && pos.y <= last.y && pos.x >= first.x && pos.x <= last.x;
    }
    constexpr Iterator begin() const { return first.x > last.x ? end() : Iterator{first, first.x, last.x}; }
    constexpr Iterator end() const { return {{last.y + 1, first.x}, first.x, last.x}; }
};
