/*
 * Sets off area effects on small floors and checks what they did to hit points, terrain, grid
 * marks and the monster list. Floor, player, target and monsters are shared globals, so a test
 * that repeats an effect rebuilds the floor or refills hit points before each round. Effects that
 * depend on chance are either repeated and held to a loose bound, or run from a fixed seed after
 * the test has made the same draws itself to predict the outcome.
 */
#include <algorithm>
#include <vector>

#include "core/random.h"
#include "core/scoped_value.h"
#include "effect/aim.h"
#include "effect/ancient_curse.h"
#include "effect/area/destruction.h"
#include "effect/area/earthquake.h"
#include "effect/area/genocide.h"
#include "effect/area/in_view.h"
#include "effect/area/lighting.h"
#include "effect/area/surroundings.h"
#include "effect/detection.h"
#include "effect/mirrors.h"
#include "effect/polymorph.h"
#include "effect/wards.h"
#include "model/location.h"
#include "model/species.h"
#include "model/sval.h"
#include "model/target.h"
#include "monster/monster_list.h"
#include "monster/placement/species_choice.h"
#include "object/make/make_object.h"
#include "object/object_list.h"
#include "support/game_test.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"

namespace {

// High enough that a blow of 7 or 10 points leaves the monster alive, so the damage can be read as
// plenty minus hp.
constexpr int plenty = 5000;

class AreaEffects : public GameTest {
protected:
    creature_record& add_tough_monster(Pos pos) {
        creature_record& monster = add_monster(pos);
        monster.hp = monster.max_hp = monster.base_max_hp = plenty;
        return monster;
    }

    // Checks the link between grids and monsters both ways. The loop over monsters finds one whose
    // own grid does not point back to it; the count finds a grid too many, such as one still
    // pointing to a monster that has moved away.
    static void expect_grids_match_monsters() {
        int on_grids = 0;
        for (const Pos pos : floor_area()) on_grids += monster_at(pos) != nullptr;
        EXPECT_EQ(on_grids, live_monster_count);
        for (creature_record& monster : living_monsters()) EXPECT_EQ(monster_at(monster.pos()), &monster);
    }
};

TEST_F(AreaEffects, BallStopsAtTheFirstMonsterUnlessItHasATarget) {
    creature_record& near = add_tough_monster({3, 8});
    creature_record& far = add_tough_monster({3, 11});
    burst_ball_at_target(player, 6, GF_MANA, 10, 0);
    EXPECT_EQ(near.hp, plenty - 10);
    EXPECT_EQ(far.hp, plenty);

    // With a grid as target the ball passes over the nearer monster, which keeps the 10 points
    // lost to the first ball and loses no more.
    target_index = target_is_grid;
    target_pos = far.pos();
    launch_ball(player, direction_target, GF_MANA, 10, 0);
    EXPECT_EQ(near.hp, plenty - 10);
    EXPECT_EQ(far.hp, plenty - 10);
}

TEST_F(AreaEffects, ScatteredLightFliesFromTheCasterToTheFirstMonster) {
    creature_record& monster = add_tough_monster({3, 7});
    target_index = target_is_grid;
    target_pos = monster.pos();
    EXPECT_TRUE(scatter_light_bolts_at_target(player, direction_target, 3));
    EXPECT_LE(monster.hp, plenty - 10 * 3);
}

TEST_F(AreaEffects, WallBreakingAimsAtTheWalls) {
    const auto inner_walls = [] {
        int walls = 0;
        for (const Pos pos : floor_area()) walls += is_inner_grid(pos) && !grid_has(pos, Terrain::project);
        return walls;
    };
    int melted = 0;
    for (int trial = 0; trial < 20; ++trial) {
        build_floor({"###########", "#.........#", "#.#######.#", "#.#.....#.#", "#.#..@..#.#", "#.#.....#.#",
                     "#.#######.#", "#.........#", "###########"});
        const int walls = inner_walls();
        crumble_nearby_walls(player);
        melted += inner_walls() < walls;
    }
    EXPECT_GE(melted, 8);
}

TEST_F(AreaEffects, WallBreakingAwayFromTheWallsShakesTheGroundOrBlastsByItsDraws) {
    // Where the first draw spares the walls at hand, a second draw above 30 of 100 shakes the ground around the player
    // alone; otherwise blasts break walls all round, also the ring two grids away.
    const auto ring_walls = [] {
        int walls = 0;
        for (const Pos pos : floor_area()) {
            // {4, 5} is the player's grid. The eight grids next to it are left out, because a
            // quake around the player may change them while the ring stays whole.
            walls += is_inner_grid(pos) && grid_distance(pos, {4, 5}) >= 2 && !grid_has(pos, Terrain::project);
        }
        return walls;
    };
    int compared = 0;
    for (std::uint32_t seed = 1; compared < 8; ++seed) {
        bool shakes = false;
        {
            // Makes the draws that crumble_nearby_walls will make from this seed, so their ranges
            // and order must match that function. The mode ends with the block, and the second
            // block starts again from the same seed. Seeds whose first draw is below 69 take
            // another course and are skipped without being counted.
            const SimpleRandomMode seeded(seed);
            if (random_below(player.level + 80) < 69) continue;
            // A draw of 29 gives 30 and means blasts; a draw of 30 gives 31 and means a quake.
            shakes = random_below(100) + 1 > 30;
        }
        SCOPED_TRACE(seed);
        ++compared;
        build_floor({"###########", "#.........#", "#.#######.#", "#.#.....#.#", "#.#..@..#.#", "#.#.....#.#",
                     "#.#######.#", "#.........#", "###########"});
        const int walls = ring_walls();
        {
            const SimpleRandomMode seeded(seed);
            crumble_nearby_walls(player);
        }
        EXPECT_EQ(ring_walls() == walls, shakes);
    }
}

TEST_F(AreaEffects, EffectOnAllInViewSparesThePlayerAndTheHidden) {
    // The wall at x 4 stands between the player and the monster at x 5, while the one at x 3 is in
    // plain view.
    build_floor({"########", "#@..#..#", "########"});
    creature_record& seen = add_tough_monster({1, 3});
    creature_record& hidden = add_tough_monster({1, 5});
    const int hp = player.hp;
    project_all_in_view(GF_DISP_ALL, 7);
    EXPECT_EQ(seen.hp, plenty - 7);
    EXPECT_EQ(hidden.hp, plenty);
    EXPECT_EQ(player.hp, hp);
}

TEST_F(AreaEffects, TrapDetectionCoversItsRimButDoesNotIncludeIt) {
    for (const Pos pos : floor_area()) cell_at(pos).info |= CellInfo::unsafe;
    EXPECT_FALSE(reveal_traps(player, 3));
    // Three neighbouring grids show the border: x 8 is marked as detected, x 9 is the rim, covered
    // without that mark, and x 10 lies outside and stays unsafe.
    EXPECT_TRUE(cell_at({3, 8}).info.has(CellInfo::trap_detected));
    EXPECT_FALSE(cell_at({3, 9}).info.has(CellInfo::trap_detected | CellInfo::unsafe));
    EXPECT_TRUE(cell_at({3, 10}).info.has(CellInfo::unsafe));
}

TEST_F(AreaEffects, DetectionStillShowsOnceTheSongHasFallenSilent) {
    creature_record& monster = add_monster({1, 1});
    player.class_index = Class::bard;
    player.set_song_in_play(Song::detection);
    player.detection_song_stage() = 4;
    // At stage 4 of the song the result is false although the monster still gets its detected
    // mark; at stage 3 the same call returns true.
    EXPECT_FALSE(reveal_monsters(player, 30));
    EXPECT_TRUE(monster.monster_flags2.has(MonsterFlag2::detected));
    player.detection_song_stage() = 3;
    EXPECT_TRUE(reveal_monsters(player, 30));
}

TEST_F(AreaEffects, RoomLightStopsInCorridorsAndDarknessSparesMirrors) {
    build_floor({"###########", "#...#######", "#.@.      #", "#...#######", "###########"});
    ASSERT_TRUE(set_mirror_on_player_grid());
    EXPECT_FALSE(inscribe_warding_glyph(player));
    darken_room_around(player.pos());
    EXPECT_FALSE(cell_at({1, 1}).info.has(CellInfo::glowing));
    EXPECT_TRUE(cell_at(player.pos()).info.has(CellInfo::glowing));

    light_room_around(player, player.pos());
    // The light takes in a wall corner, the room floor and the first corridor grid at x 4, but no
    // longer reaches x 6.
    for (const Pos pos : {Pos{0, 0}, {1, 1}, {2, 4}}) EXPECT_TRUE(cell_at(pos).info.has(CellInfo::glowing));
    EXPECT_FALSE(cell_at({2, 6}).info.has(CellInfo::glowing));
}

TEST_F(AreaEffects, DestructionSparesOnlyThePlayerAndTheCentre) {
    add_monster({1, 1});
    EXPECT_TRUE(obliterate_area(player, {3, 4}, 15));
    EXPECT_EQ(live_monster_count, 0);
    EXPECT_TRUE(grid_has(player.pos(), Terrain::floor));
    EXPECT_TRUE(grid_has({3, 4}, Terrain::floor));
    EXPECT_GT(player.timed_blind, 10);

    current_level = 0;
    EXPECT_FALSE(obliterate_area(player, player.pos(), 15));
}

TEST_F(AreaEffects, MonstersQuakeBuriesNobodyAlive) {
    for (const int x : {2, 4, 8, 10}) add_tough_monster({2, x});
    for (int quake = 0; quake < 30; ++quake) {
        // Hit points and stun are reset before each quake, so that harm does not add up over the
        // thirty rounds.
        player.hp = plenty;
        player.timed_stun = 0;
        ASSERT_TRUE(quake_area(&monster_list[1], {1, 1}, 20));
        EXPECT_TRUE(grid_has(player.pos(), Terrain::move));
        for (const creature_record& monster : living_monsters()) EXPECT_TRUE(grid_has(monster.pos(), Terrain::move));
        expect_grids_match_monsters();
    }
}

// Each grid around the centre of a quake is struck when its draw of 100 comes out 85 or more; a struck floor turns
// to rock and the others stand.
TEST_F(AreaEffects, AQuakeStrikesTheGridsWhoseDrawComesOutHigh) {
    const Pos centre{3, 3};
    int struck_in_all = 0;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        build_floor({"#########", "#.......#", "#.......#", "#.......#", "#.......#", "#.....@.#", "#########"});
        std::vector<Pos> struck;
        {
            const SimpleRandomMode seeded(seed);
            // The draws must be made in the order in which the quake visits the grids. The centre
            // is tested first in the condition and so uses up no draw; drawing for it would shift
            // the results of the grids after it. Of 100 values, 85 to 99 strike, about one grid in
            // seven.
            for (const Pos pos : Area::around(centre, 1)) {
                if (pos != centre && random_below(100) >= 85) struck.push_back(pos);
            }
        }
        {
            const SimpleRandomMode seeded(seed);
            ASSERT_TRUE(quake_area(&player, centre, 1));
        }
        for (const Pos pos : Area::around(centre, 1)) {
            const bool expected = std::ranges::find(struck, pos) != struck.end();
            EXPECT_EQ(!grid_has(pos, Terrain::project), expected) << pos.y << "," << pos.x;
        }
        struck_in_all += static_cast<int>(struck.size());
    }
    // Without a struck grid in the twelve seeds, the comparisons above would prove nothing about
    // falling rock.
    EXPECT_GT(struck_in_all, 0);
}

TEST_F(AreaEffects, GenocideAsksUntilAnsweredAndCostsEvenWhenResisted) {
    creature_record& monster = add_monster({1, 1});
    monster.monster_flags2 |= MonsterFlag2::spared_by_genocide;
    const std::string symbol(1, species_info[monster.species].symbol);
    const int hp = player.hp;
    // The escape answers the first prompt without ending the question, and the symbol then answers
    // the next one.
    type("\033" + symbol);
    EXPECT_FALSE(genocide_by_symbol(1000, true));
    EXPECT_LT(player.hp, hp);
    EXPECT_TRUE(genocide_nearby(1000, false));
    EXPECT_EQ(live_monster_count, 0);
}

TEST_F(AreaEffects, MirrorBarrierNeedsATriangle) {
    // The mirror is set where the player stands, so the player's coordinates are changed for the
    // call and restored when the lambda returns.
    const auto set_mirror = [&](Pos pos) {
        const ScopedValue y(player.pos_y, pos.y);
        const ScopedValue x(player.pos_x, pos.x);
        set_mirror_on_player_grid();
    };
    creature_record& inside = add_tough_monster({3, 9});
    creature_record& outside = add_tough_monster({1, 7});
    set_mirror({1, 10});
    // {3, 6} is the midpoint of {1, 10} and {5, 2}. With the player there, the two mirrors and the
    // player lie on one line and enclose nothing.
    set_mirror({5, 2});
    EXPECT_FALSE(mirror_triangle_barrier(10));

    break_all_mirrors(false);
    set_mirror({1, 10});
    set_mirror({5, 10});
    EXPECT_TRUE(mirror_triangle_barrier(10));
    EXPECT_EQ(inside.hp, plenty - 10);
    EXPECT_EQ(outside.hp, plenty);
}

TEST_F(AreaEffects, BurstsThePlayerSetsOffBesideItselfSpareThePlayer) {
    const int hp = player.hp;
    creature_record& neighbour = add_tough_monster({3, 7});
    {
        const ScopedValue x(player.pos_x, 5);
        set_mirror_on_player_grid();
    }
    break_all_mirrors(true);
    EXPECT_FALSE(grid_is_mirror(cell_at({3, 5})));
    EXPECT_LT(neighbour.hp, plenty);
    EXPECT_EQ(player.hp, hp);

    sleep_monsters_adjacent();
    EXPECT_EQ(player.timed_paralyzed, 0);
}

TEST_F(AreaEffects, PolymorphedPetKeepsItsLoyaltyItsLoadAndTheTarget) {
    const Pos pos = {1, 1};
    target_index = add_monster(pos, 0, Placement::pet).list_index;
    const int load = add_object_to_grid(make_plain_object(Tval::food, sval::food::ration), pos);
    give_object_to_monster(load, target_index);
    prepare_species_allocation({});

    int changes = 0;
    for (int attempt = 0; attempt < 10; ++attempt) changes += polymorph_creature(&player, pos);
    EXPECT_GT(changes, 0);
    // Looked up again by grid, since the change may have put the pet in another record. The load
    // has to be linked from both sides, held_objects and holder, and the target has to follow the
    // pet's index.
    const creature_record* pet = monster_at(pos);
    ASSERT_NE(pet, nullptr);
    EXPECT_TRUE(pet->is_pet());
    EXPECT_EQ(pet->held_objects, load);
    EXPECT_EQ(object_list[load].holder, pet->list_index);
    EXPECT_EQ(target_index, pet->list_index);
}

TEST_F(AreaEffects, AncientCurseOnAMonsterLeavesTheFloorSound) {
    for (int run = 0; run < 60; ++run) {
        // The player sits in a closed cell below the room, apart from the monster that bears the
        // curse. Sixty runs give its different outcomes a chance to occur.
        build_floor({"#######", "#.....#", "#.....#", "#.....#", "#######", "#@#####", "#######"});
        player.hp = plenty;
        int summoned = 0;
        unleash_ancient_curse(add_monster({2, 3}), false, summoned);
        expect_grids_match_monsters();
    }
}

} // namespace
