#pragma once

#include <string>

#include "model/artifact.h"
#include "model/creature.h"
#include "model/ego.h"
#include "model/object_kind.h"
#include "model/sval.h"
#include "support/terminal_test.h"

/// A bare room and a handful of made-up kinds, so that a test sees exactly the numbers that it sets.
class ObjectTest : public TerminalTest {
protected:
    static constexpr int room_size = 20;
    static constexpr int list_capacity = 200;
    static constexpr int floor_feature = 1;
    static constexpr int wall_feature = 2;
    static constexpr Pos centre = {10, 10};

    ObjectTest();

    /// Adds an aware kind of weight 10 and cost 100, and gives its row.
    int add_kind(Tval tval, int sval, std::string name, int pval = 0);

    /// Identified items of a kind.
    static object_record known(int kind, int number = 1);

    static std::string last_message();

    creature_record& player = player_creature;
    int sword = 0; ///< 2d5
    int arrow = 0; ///< 1d4
    int potion = 0;
    int wand = 0; ///< 10 charges
    int rod = 0;  ///< Charges in 1000 turns.
    int torch = 0;
    int mail = 0; ///< Armour class 14

private:
    int next_kind_ = 1;
};
