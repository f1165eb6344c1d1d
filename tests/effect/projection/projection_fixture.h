#pragma once

#include <initializer_list>

#include "model/creature.h"
#include "model/grid.h"
#include "model/pos.h"
#include "model/species.h"
#include "model/terrain.h"
#include "model/trait.h"
#include "monster/monster_list.h"
#include "support/terminal_test.h"

/// An open hall of 41 by 41 grids with the player in its middle, and hand-made tables.
class ProjectionFixture : public TerminalTest {
protected:
    enum TestFeature : FeatureId {
        open_floor = 1,
        rock,
        bedrock,
        glass,
        tree,
        grass,
        mirror,
        shallow_lava,
        deep_lava,
        door,
        lamp,
        glyph
    };

    static constexpr Pos middle = {20, 20};
    static constexpr int photograph_kind = 1;

    void SetUp() override;

    static void put(Pos pos, FeatureId feature) { cell_at(pos).f_idx = feature; }
    static void put_mirror(Pos pos);

    /// A hostile monster of a species of its own, with 100 hit points.
    static creature_record& add_monster(Pos pos, std::initializer_list<Trait> traits = {}, int level = 1);

    creature_record& player = player_creature;

private:
    static void define_features();
    static void reset_tables();
    static void open_hall();
    void make_player();
};
