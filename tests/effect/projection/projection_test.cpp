/*
 * Launches whole projections through the hall and checks what they do to terrain, objects and
 * creatures. The shape tests read a blast's outline from the light left on the floor, while the
 * others look at features, hit points and positions. Flags narrow each launch to the part under
 * test, and PROJ_NO_DRAW keeps it off the screen. The last tests on creatures also check that
 * monsters, objects and grids still agree on who stands where.
 */
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "effect/projection/blast.h"
#include "effect/projection/effect_names.h"
#include "effect/projection/mirror_rays.h"
#include "effect/projection/on_grid.h"
#include "effect/projection/on_objects.h"
#include "effect/projection/path.h"
#include "effect/projection/projection.h"
#include "effect/projection/projection_fixture.h"
#include "model/creature.h"
#include "model/effect_type.h"
#include "model/grid.h"
#include "model/object.h"
#include "model/race.h"
#include "model/trait.h"
#include "monster/monster_list.h"
#include "object/make/make_object.h"
#include "object/object_list.h"
#include "world/grid_terrain.h"

namespace {

/// Shows the grids that a projection affects by the light that it leaves on them.
class ProjectionShape : public ProjectionFixture {
protected:
    // Counts the lit grids of the whole hall, which starts dark. Light from earlier calls in the
    // same test is counted again, so a second call gives the union of both shapes.
    int light(int radius, Pos target, projection_flags flags = {}) {
        launch_projection(&player, radius, target, 0, GF_LITE_WEAK, flags | PROJ_AFFECT_GRIDS | PROJ_NO_DRAW);
        int count = 0;
        for (const Pos pos : floor_area()) count += is_lit(pos);
        return count;
    }
    static bool is_lit(Pos pos) { return cell_at(pos).info.has(CellInfo::glowing); }
};

using ProjectionOnTerrain = ProjectionFixture;
using ProjectionOnCreatures = ProjectionFixture;

} // namespace

TEST_F(ProjectionShape, BallFillsItsRadius) {
    // Distance is the longer offset plus half the shorter, rounded down. Offsets of 2 and 2 give 3
    // and lie inside, 2 and 3 give 4 and lie outside, which makes 37 grids in all.
    EXPECT_EQ(light(3, {20, 30}), 37);
}

TEST_F(ProjectionShape, BallBurstsInFrontOfAWall) {
    put({20, 25}, rock);
    // The flight ends at {20, 24}, the last grid before the rock. From there a radius of 1 lights
    // the rock itself but nothing behind it.
    light(1, {20, 30});
    EXPECT_TRUE(is_lit({20, 23}));
    EXPECT_TRUE(is_lit({20, 25}));
    EXPECT_FALSE(is_lit({20, 26}));
}

TEST_F(ProjectionShape, WithoutFlightItBurstsBehindTheWall) {
    put({20, 25}, rock);
    EXPECT_EQ(light(1, {20, 30}, PROJ_NO_FLIGHT), 9);
    EXPECT_TRUE(is_lit({20, 30}));
    // A target outside the hall affects nothing, and the launch reports that.
    EXPECT_FALSE(launch_projection(nullptr, 3, {-1, 300}, 9, GF_LITE, PROJ_AFFECT_ALL | PROJ_BEAM));
}

TEST_F(ProjectionShape, BeamCoversItsStartAndObeysTheRangeOverrideOnce) {
    // The first beam covers its start and 5 grids. The launch uses up the override, so the second
    // has the usual range of 18 and covers 19 grids, the first 6 among them.
    projection_range_override = 5;
    EXPECT_EQ(light(0, {20, 21}, PROJ_BEAM | PROJ_PASS_TARGET), 6);
    EXPECT_EQ(light(0, {20, 21}, PROJ_BEAM | PROJ_PASS_TARGET), 19);
}

TEST_F(ProjectionShape, BreathWidensTowardItsTarget) {
    // A negative radius makes a breath. It is narrow at the mouth, reaches its full width of 3 at
    // the target and runs 3 grids past it, but does not spread behind the breather.
    light(-3, {20, 32});
    EXPECT_TRUE(is_lit({20, 21}));
    EXPECT_FALSE(is_lit({23, 22}));
    EXPECT_TRUE(is_lit({23, 32}));
    EXPECT_TRUE(is_lit({20, 35}));
    EXPECT_FALSE(is_lit({20, 19}));
    EXPECT_EQ(distance_to_line({23, 28}, middle, {20, 32}), 3);
    // Past the end of the line the distance is taken from its end: column 34 is 2 beyond column
    // 32, although it lies on the same row.
    EXPECT_EQ(distance_to_line({20, 34}, middle, {20, 32}), 2);
}

TEST_F(ProjectionShape, BreathAtOnesOwnGridIsABall) {
    // With no direction to widen in, the breath covers the same 37 grids as a ball of radius 3.
    EXPECT_EQ(light(-3, middle), 37);
}

TEST_F(ProjectionOnTerrain, LavaIsDeepOnlyAtItsCentre) {
    put({10, 11}, rock);
    launch_projection(nullptr, 1, {10, 10}, 2, GF_LAVA_FLOW, PROJ_AFFECT_GRIDS | PROJ_NO_DRAW);
    EXPECT_EQ(cell_at({10, 10}).f_idx, deep_lava);
    EXPECT_EQ(cell_at({10, 9}).f_idx, shallow_lava);
    EXPECT_EQ(cell_at({10, 11}).f_idx, rock);
}

TEST_F(ProjectionOnTerrain, DoorsRiseOnlyOnBareFloor) {
    add_monster({20, 21});
    put_mirror({21, 20});
    launch_projection(nullptr, 1, middle, 0, GF_MAKE_DOOR, PROJ_AFFECT_GRIDS | PROJ_NO_DRAW);
    // The player, a monster and a mirror hold these three grids. The mirror's grid also has
    // open_floor as its feature, so the check shows that no door replaced it.
    for (const Pos spared : {middle, Pos{20, 21}, Pos{21, 20}}) EXPECT_EQ(cell_at(spared).f_idx, open_floor);
    EXPECT_EQ(cell_at({19, 20}).f_idx, door);
}

TEST_F(ProjectionOnTerrain, AGlyphIsMadeOnBareFloorAndUnderItsCaster) {
    // The caster's own grid gets a glyph although it is occupied, while other occupied grids do
    // not. In the second row the player is therefore among those spared.
    creature_record& beside = add_monster({20, 21});
    add_monster({20, 22});
    const struct {
        const char* what;
        creature_record* caster;
        std::vector<Pos> warded;
        std::vector<Pos> spared;
    } cases[] = {
        {"the player", &player, {middle, {19, 20}}, {{20, 21}}},
        {"a monster beside the player", &beside, {{20, 21}, {19, 21}}, {middle, {20, 22}}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        // Removes the glyphs of the row before, which would otherwise be found on grids that this
        // row expects to be bare.
        for (const Pos pos : floor_area()) cell_at(pos).info.clear(CellInfo::placed_feature);
        launch_projection(row.caster, 1, row.caster->pos(), 0, GF_MAKE_GLYPH, PROJ_AFFECT_GRIDS | PROJ_NO_DRAW);
        for (const Pos pos : row.warded) EXPECT_TRUE(grid_is_glyph(cell_at(pos))) << pos.y << "," << pos.x;
        for (const Pos pos : row.spared) EXPECT_FALSE(grid_is_glyph(cell_at(pos))) << pos.y << "," << pos.x;
    }
}

TEST_F(ProjectionOnTerrain, DarknessSparesWhatALampLights) {
    // The lamp reaches the grid next to it, {10, 11}, but not {10, 12}, two grids away.
    put({10, 10}, lamp);
    for (const Pos pos : {Pos{10, 11}, Pos{10, 12}}) {
        cell_at(pos).info.set(CellInfo::glowing);
        project_on_grid(nullptr, 0, pos, 0, GF_DARK_WEAK);
    }
    EXPECT_TRUE(cell_at({10, 11}).info.has(CellInfo::glowing));
    EXPECT_FALSE(cell_at({10, 12}).info.has(CellInfo::glowing));
}

TEST_F(ProjectionOnTerrain, MirrorsBurstWhereTheyStandAndSetEachOtherOff) {
    // The rock stands between the player and the mirrors, so a burst that flew from the player
    // would stop short of them. Five mirrors stand two grids apart and just the first is struck;
    // the tree beside the last one turns to grass only if the chain runs to its end.
    put({20, 25}, rock);
    for (int x = 28; x < 38; x += 2) put_mirror({20, x});
    put({21, 37}, tree);
    project_on_grid(&player, 0, {20, 28}, 1, GF_SHARDS);
    EXPECT_TRUE(mirror_grids().empty());
    EXPECT_EQ(cell_at({21, 37}).f_idx, grass);
}

TEST_F(ProjectionOnTerrain, SeekerVisitsAnyNumberOfMirrors) {
    // Thirteen mirrors in one column, of which the beam along row 20 meets the one at {20, 25};
    // the seeker has to find the others from there.
    for (int y = 14; y < 27; ++y) put_mirror({y, 25});
    launch_projection(&player, 0, {20, 21}, 1, GF_SEEKER, PROJ_BEAM | PROJ_PASS_TARGET | PROJ_NO_DRAW);
    EXPECT_TRUE(mirror_grids().empty());
}

TEST_F(ProjectionOnTerrain, SuperRaySplitsOnlyOnce) {
    // The ray splits at this mirror, which breaks. One branch goes up the column through the
    // mirror at {17, 25}, which stays whole, and burns the tree at {15, 25} behind it; another
    // goes diagonally to the tree at {23, 28}.
    put_mirror({20, 25});
    put_mirror({17, 25});
    put({15, 25}, tree);
    put({23, 28}, tree);
    launch_projection(&player, 0, {20, 21}, 1, GF_SUPER_RAY, PROJ_BEAM | PROJ_PASS_TARGET | PROJ_NO_DRAW);
    EXPECT_EQ(mirror_grids(), (std::vector<Pos>{{17, 25}}));
    EXPECT_EQ(cell_at({15, 25}).f_idx, grass);
    EXPECT_EQ(cell_at({23, 28}).f_idx, grass);
}

TEST_F(ProjectionOnCreatures, BallFallsOffAndSparesItsCaster) {
    creature_record& caster = add_monster({10, 9});
    creature_record& near = add_monster({10, 12});
    launch_projection(&caster, 2, {10, 10}, 100, GF_MANA, PROJ_AFFECT_CREATURES | PROJ_NO_DRAW);
    EXPECT_EQ(caster.hp, 100);
    // Two grids from the centre the damage is divided by three and rounded up: 100 becomes 34. The
    // caster stands nearer, at one grid, and still loses nothing.
    EXPECT_EQ(near.hp, 100 - 34);
    EXPECT_EQ(near.target(), middle);
}

TEST_F(ProjectionOnCreatures, DispelEvilSinglesOutTheEvil) {
    creature_record& undead = add_monster({10, 9}, {Trait::form_zombie});
    creature_record& harmless = add_monster({10, 11});
    launch_projection(&player, 1, {10, 10}, 40, GF_DISP_EVIL, PROJ_AFFECT_CREATURES | PROJ_NO_DRAW | PROJ_NO_FLIGHT);
    // One grid from the centre the 40 is halved, so the undead loses 20.
    EXPECT_EQ(undead.hp, 80);
    EXPECT_EQ(harmless.hp, 100);
}

TEST_F(ProjectionOnCreatures, EffectsForOneKindOfBeingPassTheOthersBy) {
    const auto hurt = [](const creature_record& monster, Pos) { return monster.hp < 100; };
    const struct {
        effect_type effect;
        Race race; ///< None stands for the undead.
        bool (*was_felt)(const creature_record& monster, Pos start);
    } cases[] = {
        {GF_DISP_EVIL, Race::none, hurt},
        {GF_AWAY_EVIL, Race::none, [](const creature_record& monster, Pos start) { return monster.pos() != start; }},
        {GF_TURN_EVIL, Race::none, [](const creature_record& monster, Pos) { return monster.timed_afraid > 0; }},
        {GF_STASIS_EVIL, Race::none, [](const creature_record& monster, Pos) { return monster.timed_paralyzed > 0; }},
        {GF_DISP_GOOD, Race::angel, hurt},
        {GF_CONTROL_ANIMAL, Race::canine, [](const creature_record& monster, Pos) { return monster.is_pet(); }},
    };
    for (const auto& test : cases) {
        SetUp();
        // Both monsters stand one grid from the centre, so the blast reaches them with equal
        // strength and just their kind tells them apart.
        const Pos kind_start = {10, 9};
        const Pos other_start = {10, 11};
        creature_record& of_the_kind =
            test.race == Race::none ? add_monster(kind_start, {Trait::form_zombie}) : add_monster(kind_start);
        of_the_kind.race1 = of_the_kind.race2 = test.race;
        const creature_record& other = add_monster(other_start);
        launch_projection(&player, 1, {10, 10}, 40, test.effect, PROJ_AFFECT_CREATURES | PROJ_NO_DRAW | PROJ_NO_FLIGHT);
        EXPECT_TRUE(test.was_felt(of_the_kind, kind_start)) << test.effect;
        EXPECT_FALSE(test.was_felt(other, other_start)) << test.effect;
    }
}

TEST_F(ProjectionOnCreatures, BoltAtTheRiderLeavesTheMountAlone) {
    creature_record& mount = add_monster(middle);
    // Rider and mount share a grid and both start wounded, so healing that went to the wrong one
    // would show.
    mount.hp = player.hp = 50;
    player.mount_index = mount.list_index;
    launch_projection(&add_monster({20, 25}), 0, middle, 20, GF_OLD_HEAL,
                      PROJ_AFFECT_CREATURES | PROJ_HIT_RIDER | PROJ_REFLECTABLE | PROJ_NO_DRAW);
    EXPECT_EQ(mount.hp, 50);
    EXPECT_EQ(player.hp, 70);
}

TEST_F(ProjectionOnCreatures, OnlyBoltsAreReflected) {
    creature_record& reflector = add_monster({20, 25}, {Trait::reflects_bolts});
    const auto hits_of_200 = [&](int radius) {
        int hits = 0;
        for (int shot = 0; shot < 200; ++shot) {
            // Healing by a single point marks a hit without wearing the target down, and the reset
            // keeps it below its maximum for the next shot.
            reflector.hp = 50;
            launch_projection(&player, radius, reflector.pos(), 1, GF_OLD_HEAL,
                              PROJ_AFFECT_CREATURES | PROJ_REFLECTABLE | PROJ_NO_DRAW);
            hits += reflector.hp > 50;
        }
        return hits;
    };
    // About one bolt in ten gets through. The margin of 15 is some three and a half standard
    // deviations for 200 shots, so chance alone will seldom fail the test.
    EXPECT_NEAR(hits_of_200(0), 20, 15);
    EXPECT_EQ(hits_of_200(1), 200);
}

TEST_F(ProjectionOnCreatures, EveryEffectFromEveryCasterLeavesTheListTrue) {
    for (const EffectName& row : gf_name_table) {
        for (int source = 0; source < 3; ++source) {
            SetUp();
            // Built after SetUp, since that empties the monster list. The monster at {20, 24} is
            // added whichever source is used, so the three runs share the same surroundings.
            const std::array<creature_record*, 3> casters = {nullptr, &player, &add_monster({20, 24})};
            // Likely to die in the blast, which puts the removal of a monster to the test along
            // with the wounding and moving of others.
            add_monster({20, 21}).hp = 1;
            add_monster({21, 21});
            put_mirror({19, 21});
            for (int pile = 0; pile < 2; ++pile) add_object_to_grid(make_plain_object(photograph_kind), {20, 22});
            launch_projection(casters[source], 2, {20, 21}, 27, row.value, PROJ_AFFECT_ALL | PROJ_NO_DRAW);
            // Monsters may have been moved, killed or changed, yet each one left must be the one
            // its own grid names; a stale index on either side fails here.
            for (const creature_record& monster : living_monsters())
                ASSERT_EQ(monster_at(monster.pos()), &monster) << row.name;
            for (const object_record& object : objects_at({20, 22})) ASSERT_EQ(object.pos(), (Pos{20, 22})) << row.name;
        }
    }
}

TEST_F(ProjectionOnCreatures, ACasterKilledByItsOwnReflectedBoltIsGoneForGood) {
    int killed = 0;
    // Whether a bolt is reflected is left to chance, so the shot is repeated in a new hall until
    // some have come back. With 1 hit point the caster does not outlive one that hits it.
    for (int shot = 0; shot < 40; ++shot) {
        SetUp();
        creature_record& caster = add_monster({20, 24});
        caster.hp = 1;
        add_monster({20, 21}, {Trait::reflects_bolts});
        launch_projection(&caster, 0, {20, 21}, 50, GF_MANA,
                          PROJ_STOP_AT_CREATURE | PROJ_AFFECT_CREATURES | PROJ_REFLECTABLE | PROJ_NO_DRAW);
        killed += monster_at({20, 24}) == nullptr;
        // A caster that died in the middle of its own projection must not linger in the list or on
        // a grid.
        for (const creature_record& monster : living_monsters()) ASSERT_EQ(monster_at(monster.pos()), &monster);
    }
    EXPECT_GT(killed, 0);
}

TEST_F(ProjectionOnTerrain, ManaDestroysAPileButForItsArtifacts) {
    const object_record plain = make_plain_object(photograph_kind);
    object_record artifact = plain;
    artifact.name1 = 1;
    // The artifact lies between two plain objects, so the pile is cut on both sides of an object
    // that has to stay linked.
    for (const object_record& object : {plain, artifact, plain}) add_object_to_grid(object, {10, 10});

    // Holy fire leaves the photographs alone, which shows that the loss below comes from mana
    // itself.
    project_on_objects(nullptr, {10, 10}, GF_HOLY_FIRE);
    EXPECT_EQ(objects_at({10, 10}).size(), 3);
    project_on_objects(nullptr, {10, 10}, GF_MANA);
    ASSERT_EQ(objects_at({10, 10}).size(), 1);
    EXPECT_EQ((*objects_at({10, 10}).begin()).name1, 1);
}
