/*
 * Checks shooting and throwing by playing whole commands on a small corridor map. Most tests wear
 * or give the gear, queue the answers that the prompts will ask for, call fire_command or
 * throw_object, and then read the outcome from shared game state: the energy spent, the messages,
 * the monster's hit points, the pack and the floor. The answers must be queued before the call, in
 * the order in which the prompts come. Two tests skip the prompts and check the breakage and slay
 * figures directly. Positions are row first, then column, and the player starts at {1, 1}, so a
 * grid n steps east is {1, 1 + n}.
 */
#include "core/scoped_value.h"
#include "game/command/fire.h"
#include "game/command/throw.h"
#include "magic/power/sniper.h"
#include "model/artifact_id.h"
#include "model/location.h"
#include "model/player_turn.h"
#include "model/sval.h"
#include "model/target.h"
#include "monster/monster_list.h"
#include "object/make/make_object.h"
#include "object/object_list.h"
#include "support/game_test.h"

namespace {

// Gives the tests a walled corridor with the player at its west end, so that direction 6 (east) is
// the one line of flight and range can be read off the column number.
class Missiles : public GameTest {
protected:
    // The pack is emptied so that the first thing a test gives lands in inventory[0] and is the
    // one the item prompt calls "a".
    Missiles() {
        build_floor({"XXXXXXXXXXX", "X@........X", "XXXXXXXXXXX"});
        empty_inventory();
        // Cleared so that a test which expects no time to pass can compare with 0.
        command_energy = 0;
    }

    // Puts the object straight into the equipment slot instead of going through a wield command,
    // so the equipment count has to be raised here by hand. The slot should be empty beforehand:
    // the count goes up even when an object is overwritten.
    void wear(int which, Tval tval, int sval) {
        player.inventory[which] = make_plain_object(tval, sval).with_number(1);
        ++player.equip_count;
        settle();
    }

    /// A corridor running 19 grids east of the player.
    void long_corridor() { build_floor({"XXXXXXXXXXXXXXXXXXXXX", "X@...................X", "XXXXXXXXXXXXXXXXXXXXX"}); }

    /// The long corridor, with a short bow worn and five arrows in the pack.
    void long_corridor_with_a_short_bow() {
        long_corridor();
        wear(slot::launcher, Tval::launcher, sval::launcher::short_bow);
        give(Tval::arrow, sval::ammo::normal, 5);
    }

    /// A monster that cannot dodge, with hit points to spare.
    creature_record& target_at(Pos pos) {
        // The reference is to the live record, so a test that keeps it sees the damage and
        // movement that the command causes. 30000 hit points let the monster outlive the shot, and
        // a value below 30000 then proves a hit.
        creature_record& monster = add_tough_monster(pos, 30000);
        monster.armour_class = monster.armour_bonus = 0;
        return monster;
    }

    // Counts pieces, not piles: a pile of five arrows adds 5. This catches a missile that lands on
    // top of another and merges with it.
    static int objects_on_floor() {
        int count = 0;
        for (const Pos pos : floor_area()) {
            for (const object_record& object : objects_at(pos)) count += object.number;
        }
        return count;
    }
};

TEST_F(Missiles, AnArrowFromABowHitsTheMonsterDownTheCorridor) {
    wear(slot::launcher, Tval::launcher, sval::launcher::long_bow);
    give(Tval::arrow, sval::ammo::normal, 5);
    creature_record& monster = target_at({1, 6});
    // Set far up so that the roll to hit does not decide the outcome of the test.
    player.skill_shooting = 1000;
    // "a" picks the arrows at the item prompt, and "6" then answers the direction prompt with
    // east.
    answer_in_turn({"a", "6"});
    fire_command();
    EXPECT_TRUE(missile_fired);
    EXPECT_GT(command_energy, 0);
    EXPECT_EQ(player.inventory[0].number, 4);
    EXPECT_LT(monster.hp, 30000);
    EXPECT_TRUE(said("に命中した。"));
    // Zero or one is right here, as an arrow that hits may break.
    EXPECT_LE(objects_on_floor(), 1) << "the arrow broke or lies near the monster";
}

/// A short bow carries 15 grids, and the aim offers targets one grid beyond: a shot at a target it offers flies all
/// the way to it, while a shot in a direction comes down at the launcher's range.
TEST_F(Missiles, AnArrowReachesTheFarthestTargetTheAimOffers) {
    long_corridor_with_a_short_bow();
    player.skill_shooting = 1000;
    constexpr int range = 15;
    // The monster stands in column 1 + 15 + 1 = 17, which is 16 grids from the player and still
    // inside the corridor, whose last floor grid is column 20.
    const creature_record& monster = target_at({1, 1 + range + 1});
    // After the arrows are picked, "*" at the direction prompt asks for a target and "t" accepts
    // the one offered. If the monster were not offered, the shot would not go off as scripted.
    answer_in_turn({"a", "*", "t"});
    fire_command();
    EXPECT_TRUE(missile_fired) << "the monster was offered as a target";
    EXPECT_LT(monster.hp, 30000);
    EXPECT_TRUE(said("に命中した。"));
}

TEST_F(Missiles, AnArrowShotInADirectionComesDownAtTheLaunchersRange) {
    long_corridor_with_a_short_bow();
    constexpr int range = 15;
    answer_in_turn({"a", "6"});
    fire_command();
    EXPECT_TRUE(missile_fired);
    // No monster is in the way, so exactly one arrow must be lying there; the next check then
    // fixes the place, column 1 + 15 = 16.
    EXPECT_EQ(objects_on_floor(), 1);
    EXPECT_FALSE(objects_at({1, 1 + range}).empty()) << "the arrow lies at its 15th grid";
}

/// A thrown object carries its range, and the aim offers targets one grid beyond: a throw at one flies to it.
TEST_F(Missiles, AThrowReachesTheFarthestTargetTheAimOffers) {
    long_corridor();
    give(Tval::sword, sval::sword::dagger, 1);
    player.skill_throwing = 1000;
    constexpr int dagger_range = 10;
    // Column 1 + 10 + 1 = 12, one grid more than the dagger's range of 10 counted from column 1.
    creature_record& monster = target_at({1, 1 + dagger_range + 1});
    answer_in_turn({"a", "*", "t"});
    EXPECT_TRUE(throw_object(player, 1, false)) << "the monster was offered as a target";
    EXPECT_LT(monster.hp, 30000);
}

/// A grid chosen as the target may lie anywhere on the map: a shot or a throw at one beyond reach comes down at its
/// range, as one in a direction does.
TEST_F(Missiles, AShotOrAThrowAtAGridBeyondReachComesDownAtItsRange) {
    long_corridor();
    // ScopedValue puts the old value back when the test ends, so the chosen target does not leak
    // into later tests. The two globals belong together: target_index says that a grid is the
    // target, and target_pos says which. {1, 19} is 18 grids off, beyond both the bow's 15 and the
    // dagger's 10.
    const ScopedValue aimed_at{target_index, static_cast<std::int16_t>(target_is_grid)};
    const ScopedValue aimed_grid{target_pos, Pos{1, 19}};
    wear(slot::launcher, Tval::launcher, sval::launcher::short_bow);
    give(Tval::arrow, sval::ammo::normal, 5);
    constexpr int bow_range = 15;
    // "5" at the direction prompt uses the target that is already set, instead of a direction.
    answer_in_turn({"a", "5"});
    fire_command();
    EXPECT_TRUE(missile_fired);
    EXPECT_FALSE(objects_at({1, 1 + bow_range}).empty()) << "the arrow lies at its 15th grid";

    // Four arrows are still in the pack; clearing them makes the dagger the item that "a" picks.
    empty_inventory();
    give(Tval::sword, sval::sword::dagger, 1);
    constexpr int dagger_range = 10;
    answer_in_turn({"a", "5"});
    EXPECT_TRUE(throw_object(player, 1, false));
    EXPECT_FALSE(objects_at({1, 1 + dagger_range}).empty()) << "the dagger lies at its 10th grid";
    // One arrow from the first half and one dagger from the second: neither met a monster, so both
    // must still be there.
    EXPECT_EQ(objects_on_floor(), 2);
}

/// A gale shot drives the monster back along the line, each step spending the flight's range: a monster 14 grids off
/// goes back one grid, to the bow's 15th grid, though it was chosen as the target.
TEST_F(Missiles, AGaleShotAtTheTargetDrivesTheMonsterBackNoFurtherThanTheRange) {
    long_corridor_with_a_short_bow();
    player.skill_shooting = 1000;
    const ScopedValue gale{sniper_shot_type, SniperShot::gale};
    constexpr int bow_range = 15;
    const creature_record& monster = target_at({1, bow_range});
    answer_in_turn({"a", "*", "t"});
    fire_command();
    EXPECT_TRUE(said("に命中した。"));
    // The shot spends 14 of its 15 grids on reaching column 15, which leaves one step for the
    // push: 15 + 1 = 16.
    EXPECT_EQ(monster.pos(), (Pos{1, 1 + bow_range}));
}

TEST_F(Missiles, AShotTakesTheTurnsThatTheShotsPerTurnLeave) {
    wear(slot::launcher, Tval::launcher, sval::launcher::long_bow);
    give(Tval::arrow, sval::ammo::normal, 5);
    target_at({1, 6});
    // player.shots counts hundredths of a shot per turn. At 100 a shot costs a whole action, at
    // 200 half of one. The cost does not depend on hitting, so no skill is set.
    for (const auto& [shots, energy] : {std::pair{100, normal_action_energy}, {200, normal_action_energy / 2}}) {
        player.shots = static_cast<std::int16_t>(shots);
        command_energy = 0;
        answer_in_turn({"a", "6"});
        fire_command();
        EXPECT_EQ(command_energy, energy) << shots << " hundredths of a shot a turn";
    }
}

// No answers are queued: the command must give up before it asks for ammunition or a direction.
TEST_F(Missiles, WithoutALauncherNothingIsFiredAndNoTimeIsTaken) {
    give(Tval::arrow, sval::ammo::normal, 5);
    fire_command();
    EXPECT_TRUE(said("射撃用の武器を持っていない。"));
    EXPECT_FALSE(missile_fired);
    EXPECT_EQ(command_energy, 0);
}

TEST_F(Missiles, AThrownDaggerHurtsAndComesDownOnTheFloor) {
    give(Tval::sword, sval::sword::dagger, 1);
    creature_record& monster = target_at({1, 4});
    player.skill_throwing = 1000;
    answer_in_turn({"a", "6"});
    EXPECT_TRUE(throw_object(player, 1, false));
    EXPECT_EQ(command_energy, normal_action_energy);
    EXPECT_LT(monster.hp, 30000);
    // It was the only dagger, so the slot itself must be vacated and not just hold a count of 0.
    EXPECT_FALSE(player.inventory[0].exists());
    EXPECT_LE(objects_on_floor(), 1);
}

TEST_F(Missiles, ACancelledThrowTakesNoTime) {
    give(Tval::sword, sval::sword::dagger, 1);
    // "\033" is the Escape key, pressed at the first prompt. Backing out there must leave both the
    // energy and the pack as they were.
    answer_in_turn({"\033"});
    EXPECT_FALSE(throw_object(player, 1, false));
    EXPECT_EQ(command_energy, 0);
    EXPECT_EQ(player.inventory[0].number, 1);
}

TEST_F(Missiles, ABlindThrowerNeverCatchesTheReturningWeapon) {
    wear(slot::first_hand, Tval::sword, sval::sword::dagger);
    player.inventory[slot::first_hand].name1 = artifact_id::returning_weapon;
    player.timed_blind = 100;
    // The third argument, true, makes this a weapon throw, and the last names the item outright,
    // so no item prompt comes up.
    EXPECT_TRUE(throw_object(player, 1, true, ItemRef::in_inventory(player, slot::first_hand)));
    EXPECT_TRUE(said("を受け損ねた！"));
    EXPECT_FALSE(player.inventory[slot::first_hand].exists());
    EXPECT_EQ(objects_on_floor(), 1) << "it never breaks";
    // wear raised the count to 1; losing the weapon has to bring it back down, or the count would
    // no longer match the slots.
    EXPECT_EQ(player.equip_count, 0);
}

TEST_F(Missiles, AWeaponThrowTakesTheWeaponOfTheOtherHandWhenTheFirstHoldsNone) {
    // A shield on the first hand is no weapon: the dagger of the second hand flies, and the shield stays worn.
    wear(slot::first_hand, Tval::shield, sval::shield::small_leather);
    wear(slot::second_hand, Tval::sword, sval::sword::dagger);
    player.timed_blind = 100;
    // A weapon throw finds the weapon in the hands by itself, so the direction is the only answer
    // needed.
    answer_in_turn({"6"});
    EXPECT_TRUE(throw_object(player, 1, true));
    int shields = 0;
    int daggers = 0;
    // Both hands are added up, so the test holds whichever hand the shield is in after the throw.
    for (int which = slot::first_hand; which <= slot::second_hand; ++which) {
        shields += player.inventory[which].tval == Tval::shield ? 1 : 0;
        daggers += player.inventory[which].tval == Tval::sword ? 1 : 0;
    }
    EXPECT_EQ(shields, 1);
    EXPECT_EQ(daggers, 0) << "a blind thrower never catches it";
}

// Each row sets the class and level and then asks for the chance of one kind. The archer's row
// shows that skill can push an arrow from the warrior's 20 down to -2: the result is not clamped
// at 0, and code that uses it must accept negative values.
TEST_F(Missiles, BreakageByKindAndByTheArchersSkill) {
    const struct {
        Tval tval;
        Class class_index;
        int level;
        int percent;
    } cases[] = {
        {Tval::potion, Class::warrior, 1, 100}, {Tval::scroll, Class::warrior, 1, 50},
        {Tval::spike, Class::warrior, 1, 25},   {Tval::arrow, Class::warrior, 1, 20},
        {Tval::bolt, Class::warrior, 1, 10},    {Tval::arrow, Class::archer, 50, -2},
        {Tval::sword, Class::warrior, 1, 10},
    };
    for (const auto& row : cases) {
        player.class_index = row.class_index;
        player.level = static_cast<std::int16_t>(row.level);
        // Only the kind is filled in; the rest stays at its defaults, so the rows differ by kind,
        // class and level alone.
        object_record object;
        object.tval = row.tval;
        EXPECT_EQ(missile_break_percent(player, object), row.percent) << index_of(row.tval);
    }
}

// The base damage is 100, so each expected value reads as a percentage. Multipliers do not stack:
// fire gives 170 and slay_orc 200, and together they give 200, not 340. A flag for another race
// adds nothing, an uruk counts as an orc, and the sword row stays at 100 despite two matching
// flags.
TEST_F(Missiles, AShotTakesTheBestOfItsSlaysAndBrandsAgainstTheTarget) {
    using F = ObjectFlag;
    const struct {
        Tval tval;
        std::initializer_list<ObjectFlag> flags;
        Race race;
        int damage;
    } cases[] = {
        {Tval::arrow, {}, Race::human, 100},
        {Tval::arrow, {F::slay_human}, Race::human, 170},
        {Tval::shot, {F::slay_human, F::kill_human}, Race::human, 270},
        {Tval::bolt, {F::slay_orc}, Race::orc, 200},
        {Tval::arrow, {F::kill_orc}, Race::uruk, 300},
        {Tval::arrow, {F::slay_orc, F::kill_dragon}, Race::human, 100},
        {Tval::arrow, {F::brand_fire}, Race::orc, 170},
        {Tval::arrow, {F::brand_fire, F::slay_orc}, Race::orc, 200},
        {Tval::sword, {F::slay_orc, F::brand_fire}, Race::orc, 100},
    };
    creature_record& monster = target_at({1, 6});
    for (const auto& row : cases) {
        // One monster serves all rows, with its race rewritten each time; the ammunition is made
        // afresh, so flags do not carry over from the row before.
        monster.race1 = row.race;
        object_record ammunition =
            make_plain_object(row.tval, row.tval == Tval::sword ? sval::sword::dagger : sval::ammo::normal);
        for (const ObjectFlag flag : row.flags) ammunition.extra_flags.set(flag);
        EXPECT_EQ(missile_slay_multiplier(ammunition, 100, monster), row.damage)
            << index_of(row.tval) << " against race " << index_of(row.race);
    }
}

TEST_F(Missiles, InTheArenaOnlySpikesAndWeaponThrowsFly) {
    const ScopedValue arena(in_arena, true);
    const int dagger = give(Tval::sword, sval::sword::dagger, 1);
    // The refusal must come before anything is spent: the energy stays 0 and the dagger stays in
    // the pack.
    EXPECT_FALSE(throw_object(player, 1, false, ItemRef::in_inventory(player, dagger)));
    EXPECT_TRUE(said("アリーナではアイテムを使えない！"));
    EXPECT_EQ(command_energy, 0);
    EXPECT_EQ(player.inventory[dagger].number, 1);

    wear(slot::first_hand, Tval::sword, sval::sword::dagger);
    answer_in_turn({"6"});
    EXPECT_TRUE(throw_object(player, 1, true)) << "a weapon throw of the sword technique";
    EXPECT_EQ(command_energy, normal_action_energy);
}

} // namespace
