/*
 * Checks the list that holds the objects of a floor and the piles threaded through it. Objects are
 * addressed by index from 1, and 0 stands for no object; a grid or a monster keeps the head of its
 * pile, with the newest object first. Freeing an object leaves a hole that is reused or closed
 * later, and closing it moves entries, so every pile has to be mended. Stacks are told apart by
 * their count, which stays with them when their index changes.
 */
#include "object/object_list.h"

#include <vector>

#include "model/dungeon.h"
#include "model/game_run.h"
#include "model/grid.h"
#include "model/location.h"
#include "model/options.h"
#include "model/terrain.h"
#include "monster/monster_list.h"
#include "object/drop.h"
#include "object/make/make_object.h"
#include "object/trap_placement.h"
#include "support/object_test.h"

namespace {

class ObjectListTest : public ObjectTest {
protected:
    /// Puts down a stack whose count tells it from the others.
    int put(int tag, Pos pos) { return add_object_to_grid(known(sword, tag), pos); }

    static std::vector<int> tags_of(Pile pile) {
        std::vector<int> tags;
        for (const object_record& object : pile) tags.push_back(object.number);
        return tags;
    }

    // The artifact counts as made but has not been identified. Losing such an object is the case
    // in which the made mark may have to be taken back.
    object_record unknown_artifact() {
        object_record artifact = make_plain_object(sword);
        artifact.name1 = 1;
        a_info[1].made = true;
        return artifact;
    }

    void wall_off(Area area) {
        for (const Pos pos : area) cell_at(pos).f_idx = wall_feature;
    }
};

TEST_F(ObjectListTest, DeletingAnyObjectOfAPileKeepsTheOthersInOrder) {
    for (int victim = 1; victim <= 3; ++victim) {
        clear_object_list();
        for (int tag = 1; tag <= 3; ++tag) put(tag, centre);
        // After the list is cleared the first stack gets index 1, so tag and index agree. The
        // three rounds remove the tail, the middle and the head of the pile.
        free_object_slot(victim);

        std::vector<int> expected = {3, 2, 1};
        std::erase(expected, victim);
        EXPECT_EQ(tags_of(objects_at(centre)), expected);
        EXPECT_EQ(object_live_count, 2);
    }
}

TEST_F(ObjectListTest, ClosingHolesMendsGridAndMonsterPiles) {
    // Makes entry 1 exist, the monster that is to hold an object.
    monster_list.resize(2);
    for (int tag = 1; tag <= 7; ++tag) put(tag, centre);
    give_object_to_monster(6, 1);
    free_object_slot(3);
    free_object_slot(5);

    shrink_object_list(0);
    // The last entries fill the holes: 7 moves to index 5, then 6 moves to index 3. Five objects
    // remain, so the top is 6, one past the last in use.
    EXPECT_EQ(object_list_top, 6);
    EXPECT_EQ(object_list[5].number, 7);
    EXPECT_EQ(object_list[3].number, 6);
    EXPECT_EQ(tags_of(objects_at(centre)), (std::vector{7, 4, 2, 1}));
    // The moved object belongs to a monster, so the monster's head index must be mended as well as
    // the grid's.
    EXPECT_EQ(tags_of(objects_held_by(monster_list[1])), (std::vector{6}));
}

TEST_F(ObjectListTest, CompactionTakesArtifactsLastAndEndsWithAnEmptyList) {
    add_object_to_grid(unknown_artifact(), centre);
    for (int tag = 1; tag <= 20; ++tag) put(tag, centre);

    shrink_object_list(20);
    // Twenty of the 21 objects have to go. The artifact is the one left, although it is the
    // oldest.
    ASSERT_EQ(object_live_count, 1);
    EXPECT_TRUE(object_list[cell_at(centre).first_object].is_fixed_artifact());

    shrink_object_list(5);
    // More is asked for than the list holds. Compaction then takes the artifact too and stops at
    // the empty list.
    EXPECT_EQ(object_list_top, 1);
}

TEST_F(ObjectListTest, AFullListReusesItsLowestHoleAndReleasesALostArtifact) {
    // Index 0 is not handed out, so this fills the list completely. The stacks are spread over ten
    // grids.
    for (int index = 1; index < list_capacity; ++index) put(1, {2 + index % 10, 2});
    EXPECT_EQ(drop_object_near(unknown_artifact(), never_breaks, centre), 0);
    EXPECT_EQ(last_message(), "長剣は消えた。");
    // Cleared again so that the lost artifact can still be found later.
    EXPECT_FALSE(a_info[1].made);

    free_object_slot(9);
    free_object_slot(4);
    // The holes are freed in the order 9, 4, so the lower index is chosen by search and not by
    // age.
    EXPECT_EQ(allocate_object(), 4);
}

TEST_F(ObjectListTest, ClearingPreservesUnknownArtifactsOnlyInPreserveMode) {
    floor_ready = true;
    for (const bool preserve : {false, true}) {
        preserve_mode = preserve;
        // Sets the made mark afresh in each round, which the first round would otherwise leave for
        // the second.
        add_object_to_grid(unknown_artifact(), centre);
        clear_object_list();
        EXPECT_EQ(a_info[1].made, !preserve);
        EXPECT_TRUE(objects_at(centre).empty());
    }
}

TEST_F(ObjectListTest, DropsBreakMergeOrLandOnTheNearestGrid) {
    EXPECT_EQ(drop_object_near(known(potion), 100, centre), 0);
    EXPECT_EQ(object_live_count, 0);

    const int stack = drop_object_near(known(arrow, 5), never_breaks, centre);
    EXPECT_EQ(object_list[stack].pos(), centre);
    // A merged drop returns 0 as a broken one does, so 0 does not mean that the objects are gone.
    // The stack shows where they went.
    EXPECT_EQ(drop_object_near(known(arrow, 3), never_breaks, centre), 0);
    EXPECT_EQ(object_list[stack].number, 8);

    cell_at(centre).info |= CellInfo::placed_feature;
    const Pos step = object_list[drop_object_near(known(sword), never_breaks, centre)].pos() - centre;
    // A squared distance of 1 is a neighbour in a straight line; a diagonal one would give 2.
    EXPECT_EQ(step.y * step.y + step.x * step.x, 1);
}

TEST_F(ObjectListTest, OnlyAnArtifactFindsADistantGrid) {
    wall_off(inner_floor_area());
    cell_at({18, 18}).f_idx = floor_feature;

    EXPECT_EQ(drop_object_near(known(sword), never_breaks, centre), 0);
    EXPECT_EQ(last_message(), "長剣は消えた。");
    // The artifact is dropped with a break chance of 100 and still survives, reaching the one open
    // grid.
    EXPECT_EQ(object_list[drop_object_near(unknown_artifact(), 100, centre)].pos(), (Pos{18, 18}));
}

TEST_F(ObjectListTest, TrapsHideOnBareFloorAndNoTrapDoorLiesAtTheBottom) {
    constexpr int trap_door = 10;
    constexpr int pit = 11;
    f_info[trap_door].flags = {Terrain::more};
    trap_feature_table.fill(trap_door);
    // All entries but the last are trap doors, so the pit turns up only if unsuitable draws are
    // repeated.
    trap_feature_table.back() = pit;
    // Makes this the lowest level, from which no trap door can lead further down.
    d_info[0].max_depth = current_level;
    put(1, centre);

    for (const Pos pos : Area::around(centre, 1)) {
        place_trap_at(pos);
        // The centre holds an object and must stay plain floor. Elsewhere the trap is in f_idx,
        // and mimic shows floor until it is revealed.
        EXPECT_EQ(cell_at(pos).f_idx, pos == centre ? floor_feature : pit);
        EXPECT_EQ(cell_at(pos).mimic, pos == centre ? 0 : floor_feature);
        reveal_hidden_grid(pos);
        EXPECT_EQ(cell_at(pos).mimic, 0);
    }
}

} // namespace
