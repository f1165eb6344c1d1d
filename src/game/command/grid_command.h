#pragma once

#include <functional>
#include <string_view>

#include "model/pos.h"

// What the commands that work on an adjacent grid have in common.

/// Turns a count typed before the command into repetitions of it.
void repeat_by_typed_count();

/// Tells why there is nothing to do. Gives false, so that the command is not repeated.
bool refuse_attempt(std::string_view message);

/// Tells of a failure that is worth another try. Gives true.
bool fail_attempt(std::string_view message);

/// Attacks the monster that stands on a grid, if there is one other than the mount.
bool attack_monster_in_the_way(Pos pos);

/// Works on a grid; true when the attempt may be repeated.
using GridAttempt = std::function<bool(Pos pos, int direction)>;

enum class Underfoot { refused, allowed };

/// Asks for a direction and makes the attempt there. Repetitions go on only while the attempt asks for them.
void run_grid_command(const GridAttempt& attempt, Underfoot underfoot = Underfoot::refused);

/// The things next to the player that a command could be meant for.
struct Candidates {
    int count = 0;
    Pos last;

    friend Candidates operator+(Candidates a, Candidates b) {
        return {a.count + b.count, b.count > 0 ? b.last : a.last};
    }
};

/// Remembered grids whose apparent feature passes the test.
Candidates count_adjacent_features(bool (*test)(int feature), Underfoot underfoot = Underfoot::refused);

/// Chests around and under the player that are not empty; with `trapped_only`, those known to be trapped.
Candidates count_adjacent_chests(bool trapped_only);

/// Spares the player the direction prompt when there is exactly one candidate.
void aim_at_only_candidate(Candidates candidates);
