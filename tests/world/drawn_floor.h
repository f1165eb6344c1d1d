#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/creature.h"
#include "model/grid.h"
#include "model/terrain.h"
#include "model/trait.h"

/// A floor drawn in a few lines, on tables of its own that hold just the terrain of the legend:
/// `.` floor, `,` glowing floor, `#` rock, `X` permanent rock, `+` closed door, `'` open door, `=` glass wall,
/// `<` `>` stairs, `u` `d` shafts, `@` the player. The floor is level 5 of a dungeon that spans levels 3 to 10.
class DrawnFloor : public testing::Test {
protected:
    using Rows = std::vector<std::string>;

    void SetUp() override;

    static void draw(const Rows& rows);
    /// Unlit floor inside permanent rock, with the player in the middle.
    static void draw_hall(int height, int width);

    static FeatureId feature_of(char symbol);
    /// A monster of a new species.
    static creature_record& add_monster(Pos pos, std::initializer_list<Trait> traits = {});

    /// Updates the view and all light, and memorises what they show.
    static void look_around();

    static Rows picture(const std::function<char(Pos)>& symbol_at);
    /// `*` where a grid has the bit.
    static Rows picture_of(CellInfo bit);
    static int count_of(CellInfo bit);

    creature_record& player = player_creature;
};
