/*
 * Plays out life with pets: who fights whom, what they cost, the pet menu, and getting on and off
 * a mount. Menu tests queue their keys first and then call the command, which takes its answers
 * from that queue. Riding shows in two places that must agree, the player's mount index and the
 * grid that rider and steed share. Tests that need a rider at once use saddle_up, while others go
 * through the real commands.
 */
#include "core/command_state.h"
#include "core/string_pool.h"
#include "effect/projection/projection.h"
#include "model/player_turn.h"
#include "monster/monster_test.h"
#include "monster/pet/pets.h"
#include "monster/pet/relations.h"
#include "monster/pet/riding.h"
#include "monster/turn/monster_turn.h"
#include "world/geometry.h"

namespace {

class Pets : public MonsterTest {
protected:
    creature_record& add_pet(Pos pos, int species = 0) { return add_monster(pos, species, Placement::pet); }

    // Puts the player in the saddle without the ride command. The steed is added on the player's
    // own grid, which is taken, hence ignore_terrain; the mount index then ties the two together.
    // It redefines first_row, so call it before adding others of that species. The 100 hit points
    // give falls something to take.
    creature_record& saddle_up() {
        define_species(first_row, {Trait::rideable});
        creature_record& steed = add_monster(player.pos(), first_row, Placement::pet | Placement::ignore_terrain);
        player.mount_index = steed.list_index;
        player.hp = player.max_hp = 100;
        return steed;
    }
};

TEST_F(Pets, WhoFightsWhom) {
    define_species(first_row);
    define_species(second_row, {Trait::habitat_town});
    const creature_record& enemy = add_monster({1, 1}, first_row);
    creature_record& ally = add_monster({1, 2}, first_row, Placement::friendly);
    const creature_record& pet = add_pet({1, 3}, first_row);
    const creature_record& townsman = add_monster({1, 4}, second_row);

    EXPECT_TRUE(monsters_are_at_war(ally, enemy));
    EXPECT_FALSE(monsters_are_at_war(ally, pet));
    // The townsman is at peace with a friendly monster but at war with a pet, so friendly and pet
    // are separate relations here.
    EXPECT_FALSE(monsters_are_at_war(townsman, ally));
    EXPECT_TRUE(monsters_are_at_war(townsman, pet));
    // Once angered, the ally counts as an enemy of the pet it was at peace with.
    anger_friendly_monster(ally);
    EXPECT_TRUE(monsters_are_at_war(ally, pet));
}

TEST_F(Pets, UniquesCostTheMostUpkeep) {
    define_species(first_row, {Trait::one_of_a_kind, Trait::rideable});
    add_pet({1, 1}, first_row).level = 20;
    add_pet({1, 2}).level = 5;
    add_pet({1, 3}).level = 7;
    EXPECT_EQ(pet_upkeep(), 262 - 2);
    player.class_index = Class::cavalry;
    // The same three pets now cost 95 instead of 260. Only the class has changed, so upkeep is
    // worked out anew on each call.
    EXPECT_EQ(pet_upkeep(), 87 + 12 - 4);
}

TEST_F(Pets, DismissingTheUnnamedSparesTheMountAndTheNamed) {
    saddle_up();
    add_pet({1, 1}).pet_name_index = add_shared_string("ポチ");
    add_pet({1, 2});
    add_pet({1, 3});
    // Of four pets, the two without a name go; the mount and ポチ remain.
    type("aU");
    pet_command_menu();
    EXPECT_EQ(pet_count, 2);
    EXPECT_TRUE(player.is_riding());

    type(" yy n"); // The blanks answer more-prompts.
    dismiss_pets_command();
    EXPECT_FALSE(player.is_riding());
    EXPECT_EQ(pet_count, 1);
    expect_true_books();
}

TEST_F(Pets, TheMenuSetsDistanceAndSwitches) {
    type("g");
    pet_command_menu();
    // A negative distance means keeping away rather than staying near.
    EXPECT_EQ(player.pet_keep_distance, -25);

    type("HnHy");
    pet_command_menu();
    EXPECT_TRUE(player.pet_option_flags.has(PetOption::open_doors));
}

TEST_F(Pets, APetKeepsTheDistanceThatTheMenuSets) {
    const struct {
        const char* keys;
        int nearest;
        int farthest;
    } cases[] = {
        {"c", 1, 2},   // stay close
        {"d", 1, 7},   // follow
        {"g", 17, 18}, // keep well away: off to the corridor's end
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.keys);
        build_floor({"XXXXXXXXXXXXXXXXXXXX", "X@.................X", "XXXXXXXXXXXXXXXXXXXX"});
        // The pet starts 9 grids from the player, outside all three ranges, so one that never
        // moves fails each row. The far end of the corridor, column 18, is 17 grids away.
        creature_record& pet = add_pet({1, 10});
        type(row.keys);
        pet_command_menu();
        for (int turn = 0; turn < 30; ++turn) {
            // Reset so that the cost of the last move does not hold up the next turn.
            pet.energy_to_act = 0;
            take_monster_turn(player, pet);
            settle();
        }
        const int distance = grid_distance(pet.pos(), player.pos());
        EXPECT_GE(distance, row.nearest);
        EXPECT_LE(distance, row.farthest);
    }
}

TEST_F(Pets, TheMenuMountsAndDismounts) {
    define_species(first_row, {Trait::rideable}, 1);
    const creature_record& steed = add_pet({3, 7}, first_row);
    // The 6 points east: first at the steed on {3, 7}, and later, from the saddle, at the landing
    // grid {3, 8}.
    answer_in_turn({"n", "6"});
    pet_command_menu();
    EXPECT_TRUE(player.is_riding());
    EXPECT_EQ(player.pos(), steed.pos());

    answer_in_turn({"n", "6"});
    pet_command_menu();
    EXPECT_FALSE(player.is_riding());
    EXPECT_EQ(player.pos(), (Pos{3, 8}));
    expect_true_books();
}

TEST_F(Pets, AThrownRiderNeedsSomewhereToLand) {
    build_floor({"###", "#@#", "###"});
    saddle_up();
    // Walls on all sides leave no grid to land on, so the fall fails and the rider stays mounted.
    EXPECT_FALSE(fall_off_mount(player, 10, true));
    EXPECT_TRUE(player.is_riding());
    EXPECT_TRUE(said("壁にぶつかった。"));

    // Only the terrain of this grid changes, so steed and rider stay as they are and the rider
    // gains exactly one place to land.
    cell_at({1, 2}).f_idx = feature("FLOOR");
    // Taken after the failed fall, so that the loss checked below belongs to the second one.
    const int hp = player.hp;
    EXPECT_TRUE(fall_off_mount(player, 10, true));
    EXPECT_FALSE(player.is_riding());
    EXPECT_EQ(player.pos(), (Pos{1, 2}));
    EXPECT_LT(player.hp, hp);
}

TEST_F(Pets, AMonstersBlastAtTheMountCanThrowTheRider) {
    creature_record& steed = saddle_up();
    creature_record& enemy = add_monster({3, 9}, first_row);
    // Being thrown depends on chance, so up to ten blasts are tried.
    for (int blast = 0; blast < 10 && player.is_riding(); ++blast) {
        // Refilled before every blast of 400, so that the ride ends by a throw and not by the
        // mount's death.
        steed.hp = steed.max_hp = 30000;
        launch_projection(&enemy, 0, player.pos(), 400, GF_MANA,
                          PROJ_AFFECT_CREATURES | PROJ_AIMED_AT_MOUNT | PROJ_NO_DRAW);
    }
    EXPECT_FALSE(player.is_riding());
    EXPECT_TRUE(said("に振り落とされた！"));
}

TEST_F(Pets, MountingAndDismountingMoveThePlayer) {
    define_species(first_row, {Trait::rideable}, 1);
    const creature_record& steed = add_pet({3, 7}, first_row);
    answer_in_turn({"6"});
    ASSERT_TRUE(ride_command(false));
    EXPECT_EQ(player.pos(), steed.pos());
    EXPECT_EQ(command_energy, normal_action_energy);

    // Cleared so that the direction from mounting is not used again in place of the new answer.
    command_direction = 0;
    answer_in_turn({"6"});
    // False does not mean failure here: the player has dismounted one grid east and the steed has
    // stayed where it was.
    EXPECT_FALSE(ride_command(false));
    EXPECT_FALSE(player.is_riding());
    EXPECT_EQ(player.pos(), (Pos{3, 8}));
    EXPECT_EQ(steed.pos(), (Pos{3, 7}));
}

} // namespace
