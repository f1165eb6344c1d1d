/*
 * Exercises the move from one stored floor to another: the table of saved floors and their files,
 * the choice of the next level, the links that stairs carry in a cell's special field, and the
 * monsters that wait or come along. State passes through globals, so a case sets floor_change_mode
 * and the like before it calls depart_floor or enter_floor. Ids tie the parts together: the same
 * number stands in the table entry, on the stairs and in the player's standing_floor_id.
 */
#include "world/floor/floor_change.h"

#include <filesystem>

#include "core/file_descriptor.h"
#include "core/path.h"
#include "core/scoped_value.h"
#include "creature/character_name.h"
#include "drawn_floor.h"
#include "model/artifact.h"
#include "model/dungeon.h"
#include "model/game_time.h"
#include "model/location.h"
#include "model/object_list.h"
#include "model/options.h"
#include "model/species.h"
#include "monster/monster_list.h"
#include "world/floor/create_stairs.h"
#include "world/floor/floor_residents.h"
#include "world/floor/followers.h"
#include "world/floor/saved_floors.h"

class Floors : public DrawnFloor {
protected:
    // mkdtemp writes the real name over the six X characters in folder_, so savefile_path can be
    // built from it only afterwards. It must be set before the floor files are initialised, since
    // they are named after it, as in save.F01.
    void SetUp() override {
        DrawnFloor::SetUp();
        folder_ = testing::TempDir() + "floors-XXXXXX";
        ASSERT_NE(mkdtemp(folder_.data()), nullptr);
        savefile_path = folder_ + "/save";
        init_saved_floor_files(false);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    const std::string& folder() const { return folder_; }

    static creature_record& add_pet(Pos pos) {
        creature_record& pet = add_monster(pos);
        pet.relation_flags |= Relation::pet;
        return pet;
    }

private:
    std::string folder_;
};

TEST_F(Floors, TheTwentyFirstFloorEvictsTheOldestButNotThePlayers) {
    // The player's floor takes id 1 and the loop fills the rest of the table, 20 entries in all.
    // Id 1 is the oldest but in use, so id 2 goes; its file number 1 passes to id 21, and the old
    // save.F01 is deleted.
    player.standing_floor_id = new_saved_floor();
    for (int i = 1; i < max_saved_floors; ++i) new_saved_floor();
    ASSERT_TRUE(create_file_exclusive(savefile_path + ".F01"));

    EXPECT_EQ(new_saved_floor(), 21);
    EXPECT_NE(find_saved_floor(1), nullptr);
    EXPECT_EQ(find_saved_floor(2), nullptr);
    EXPECT_EQ(find_saved_floor(21)->file_number, 1);
    EXPECT_FALSE(file_exists(savefile_path + ".F01"));
}

TEST_F(Floors, ANewCharacterKeepsNoFloorFilesBeforeItsSavefileIsNamed) {
    // Another game started from the same working folder holds files of the empty name there.
    const std::filesystem::path working = std::filesystem::current_path();
    std::filesystem::current_path(folder());
    ASSERT_TRUE(create_file_exclusive(".F00"));
    new_saved_floor();
    savefile_path.clear();

    init_saved_floor_files(false);
    EXPECT_EQ(find_saved_floor(1), nullptr) << "the entries are free";
    EXPECT_EQ(max_floor_id, 1);
    EXPECT_TRUE(file_exists(".F00")) << "the other game's file is left alone, and nobody is asked";
    EXPECT_FALSE(file_exists(".F01"));
    std::filesystem::current_path(working);
}

TEST_F(Floors, IdsWrapAroundThoseInUse) {
    new_saved_floor();
    // The first floor still holds id 1. After 32767 the count starts over, finds 1 taken and hands
    // out 2.
    max_floor_id = 32767;
    EXPECT_EQ(new_saved_floor(), 32767);
    EXPECT_EQ(new_saved_floor(), 2);
}

TEST_F(Floors, StairsAndShaftsSetTheNewDepth) {
    // A shaft moves two levels and stairs one. Going down from the surface lands on level 3, where
    // the dungeon begins; a shaft up from 4 would reach 2, above its top, so it ends on the
    // surface at 0.
    const struct {
        int level;
        char stairs;
        FloorChange way;
        int new_level;
    } cases[] = {{5, '>', FloorChange::down, 6},
                 {5, 'd', FloorChange::down, 7},
                 {5, 'u', FloorChange::up, 3},
                 {0, '>', FloorChange::down, 3},
                 {4, 'u', FloorChange::up, 0}};
    for (const auto& [level, stairs, way, new_level] : cases) {
        draw_hall(5, 5);
        cell_at(player.pos()).f_idx = feature_of(stairs);
        current_level = level;
        floor_change_mode = way | FloorChange::keep | FloorChange::no_return;
        depart_floor();
        EXPECT_EQ(current_level, new_level);
        EXPECT_EQ(player.place_at_entrance, new_level == 0);
        EXPECT_EQ(dungeon_type, new_level == 0 ? 0 : 1);
    }
}

TEST_F(Floors, AFallIsLinkedThroughTheStairsAndStampsDroppedArtifacts) {
    draw({"XXXXXX", "X<@.>X", "XXXXXX"});
    a_info.reset(2);
    object_list[1].kind = object_list[1].name1 = 1;
    object_list_top = 2;
    const int old_floor = player.standing_floor_id = new_saved_floor();

    // The player falls from {1, 2}, where there are no stairs, and with connect ends on the down
    // stairs at {1, 4}. The new id is stored there and in the old floor's lower_floor_id. The
    // artifact is stamped with the floor being left, not the new one.
    floor_change_mode = FloorChange::down | FloorChange::keep | FloorChange::connect | FloorChange::random_arrival;
    depart_floor();
    EXPECT_EQ(player.pos(), (Pos{1, 4}));
    EXPECT_NE(target_floor_id, 0);
    EXPECT_EQ(cell_at({1, 4}).special, target_floor_id);
    EXPECT_EQ(saved_floors[0].lower_floor_id, target_floor_id);
    EXPECT_EQ(a_info[1].floor_id, old_floor);
}

TEST_F(Floors, CreatedStairsReplaceTheOldOnesToTheSameFloor) {
    draw({"XXXXX", "X@.>X", "XXXXX"});
    ironman_downward = true;
    player.standing_floor_id = new_saved_floor();
    // The player's floor was made first and so sits in saved_floors[0]. This one is two levels
    // down, hence a shaft and not plain stairs; once it is discarded there is nothing to link to
    // and ordinary down stairs appear.
    saved_floor_record& below = *find_saved_floor(new_saved_floor());
    saved_floors[0].lower_floor_id = cell_at({1, 3}).special = below.floor_id;
    below.last_visit_turn = 1;
    below.depth = current_level + 2;

    create_stairs_here(player);
    EXPECT_EQ(cell_at({1, 1}).f_idx, feature_of('d'));
    EXPECT_EQ(cell_at({1, 1}).special, below.floor_id);
    EXPECT_EQ(cell_at({1, 3}).f_idx, feature_of('.'));

    discard_saved_floor(&below);
    create_stairs_here(player);
    EXPECT_EQ(cell_at({1, 1}).f_idx, feature_of('>'));
}

TEST_F(Floors, TheWayBackLeadsToTheOldFloorWhateverGroundThePlayerArrivesOn) {
    // Without a staircase back (no up stairs for the ironman), the lost floor's stand-in keeps its ground.
    ironman_downward = true;
    const FeatureId ground = feature_of('.');
    d_info[0].floor_features.fill({ground, 100});
    for (const bool marked : {false, true}) {
        f_info[ground].flags.set(Terrain::special, marked);
        draw_hall(5, 5);
        init_saved_floor_files(false);
        const int old_floor = player.standing_floor_id = new_saved_floor();
        saved_floor_record& lost = *find_saved_floor(new_saved_floor());
        lost.last_visit_turn = 1;
        target_floor_id = lost.floor_id;
        floor_change_mode = FloorChange::down | FloorChange::keep;
        enter_floor();
        ASSERT_EQ(cell_at(player.pos()).f_idx, ground) << marked;
        EXPECT_EQ(cell_at(player.pos()).special, old_floor) << marked;
    }
}

TEST_F(Floors, MonstersRecoverOnAStoredFloorAndUniquesThatLeftAreGone) {
    draw_hall(7, 7);
    creature_record& wounded = add_monster({1, 1});
    wounded.base_max_hp = 30;
    const creature_record& stayed = add_monster({1, 2}, {Trait::one_of_a_kind});
    const creature_record& left = add_monster({1, 3}, {Trait::one_of_a_kind});
    const saved_floor_record& entry = *find_saved_floor(new_saved_floor());
    // Stamping must come before the next line, which gives one unique the id of another floor. In
    // the reverse order the stamp would overwrite that id.
    stamp_floor_on_uniques(entry.floor_id);
    species_info[left.species].floor_id = entry.floor_id + 1;
    // A dungeon without wandering monsters, such as the surface, adds none however long the floor waited.
    d_info[dungeon_type].w_value_2 = 0;
    const ScopedValue much_later(turn_counter, 50000);

    age_stored_floor(entry);
    EXPECT_EQ(wounded.hp, 30);
    EXPECT_TRUE(monster_exists(stayed));
    EXPECT_FALSE(monster_exists(left));
    EXPECT_EQ(live_monster_count, 2);
}

TEST_F(Floors, NearPetsAndTheMountFollowIntoNewSlots) {
    draw_hall(11, 11);
    // Species numbers are kept because list slots change in the move. They also serve as slots
    // below, as the two numbers agree on this fresh floor.
    const int distant = add_pet({5, 7}).species;
    const int adjacent = add_pet({5, 6}).species;
    add_pet({5, 2}).pet_name_index = 1;
    const int mount = player.mount_index = add_pet(player.pos()).list_index;
    look_around();

    gather_followers();
    // Of four pets, the unnamed one two grids away stays. The neighbour, the named one three grids
    // away and the mount leave the list until place_followers.
    EXPECT_EQ(live_monster_count, 1);
    EXPECT_TRUE(monster_exists(monster_list[distant]));
    EXPECT_FALSE(monster_exists(monster_list[adjacent]));

    place_followers();
    EXPECT_EQ(live_monster_count, 4);
    EXPECT_EQ(monster_list[player.mount_index].species, mount);
    EXPECT_EQ(cell_at(player.pos()).monster_index, player.mount_index);
    for (const creature_record& monster : living_monsters()) {
        EXPECT_EQ(&monster_list[monster.list_index], &monster);
        EXPECT_EQ(cell_at(monster.pos()).monster_index, monster.list_index);
    }
}
