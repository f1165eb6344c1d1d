/*
 * Runs innate, racial and class powers through their entry functions and checks what they do to
 * the player, the monsters and the floor. Answers such as a direction or a menu letter are queued
 * before the power is called, since it reads them while it runs. The returned flag and
 * command_energy are checked apart from each other: a power can return true and still cost no
 * energy. Tests that use several aimed powers start a new command between them, so that each one
 * reads its own direction.
 */
#include <string>

#include "core/command_state.h"
#include "core/scoped_value.h"
#include "creature/timed_effects.h"
#include "magic/device/absorbed_device.h"
#include "magic/power/class_powers.h"
#include "magic/power/special_power.h"
#include "model/dungeon.h"
#include "model/location.h"
#include "model/player_turn.h"
#include "model/sval.h"
#include "monster/monster_list.h"
#include "support/game_test.h"
#include "support/random_mark.h"
#include "world/current_dungeon.h"
#include "world/grid_terrain.h"

namespace {

// Far more hit points than a power takes away here, so the monster survives and any damage shows
// as a value below this.
constexpr int plenty = 5000;

class PowerEffectTest : public GameTest {
protected:
    /// Starts the recording of a new command, so that no earlier answer is replayed.
    PowerEffectTest() { new_command(); }
    static void new_command() {
        command_direction = 0;
        start_command('U');
    }

    /// The player stands west of one grid of this terrain.
    void stand_beside(std::string_view tag) { build_floor({"#####", "#@?.#", "#####"}, {{'?', tag}}); }

    // Positions are row first, then column: the player stands at row 1, column 1 of the small
    // floor, and the terrain under test lies at column 2. The key 6 aims at it.
    static constexpr Pos east = {1, 2};
};

TEST_F(PowerEffectTest, MonsterPowerWithoutEffectTakesNoTime) {
    // The energy is set beforehand, so the 0 afterwards shows that the power gave it back and not
    // merely that it was never spent.
    command_energy = normal_action_energy;
    EXPECT_TRUE(perform_trait_power(98));
    EXPECT_EQ(command_energy, 0);
    EXPECT_TRUE(said("能力 98 は実装されていません。"));
}

TEST_F(PowerEffectTest, ShriekBurstsAroundThePlayer) {
    become({.level = 20});
    creature_record& monster = add_tough_monster(player.pos() + Pos{0, 2}, plenty);
    // The paralysis is there to be broken: the burst must both hurt the monster and wake it.
    monster.timed_paralyzed = 100;
    EXPECT_TRUE(perform_trait_power(96));
    EXPECT_LT(monster.hp, plenty);
    EXPECT_EQ(monster.timed_paralyzed, 0);
}

TEST_F(PowerEffectTest, EatingRockFeedsByWhatTheRockIs) {
    struct Case {
        const char* tag;
        const char* message;
        int food;
        bool moves;
    };
    const Case cases[] = {
        {"GRANITE", "はとてもおいしい！", 10000, true},
        {"CLOSED_DOOR", "", 3000, true},
        {"PERMANENT", "この地形は食べられない。", 0, false},
    };
    for (const Case& test : cases) {
        stand_beside(test.tag);
        player.food = 5000;
        // Read after the floor is built, since building it puts the player in place.
        const Pos start = player.pos();
        new_command();
        answer_in_turn({"6"});
        // The power returns true even for permanent rock, which neither feeds nor lets the player
        // through. Granite takes the food from 5000 to 15000 and a door to 8000, and in both cases
        // the player ends up on the eaten grid.
        EXPECT_TRUE(perform_trait_power(static_cast<int>(Trait::mut_devour_walls))) << test.tag;
        EXPECT_EQ(player.food, 5000 + test.food) << test.tag;
        EXPECT_EQ(player.pos(), test.moves ? east : start) << test.tag;
        EXPECT_TRUE(said(test.message)) << test.tag;
    }
}

TEST_F(PowerEffectTest, ElementResistancesGrowWithTheLevel) {
    // The power is repeated on a fresh character, so that the expectations have to hold for more
    // than one random outcome.
    for (int round = 0; round < 10; ++round) {
        become({});
        player.level = 50;
        EXPECT_TRUE(perform_trait_power(static_cast<int>(Trait::mut_harden_to_elements)));
        EXPECT_GT(player.timed_resist_acid, 20);
        const int set = (player.timed_resist_acid != 0) + (player.timed_resist_elec != 0) +
                        (player.timed_resist_fire != 0) + (player.timed_resist_cold != 0);
        EXPECT_EQ(player.timed_resist_poison != 0, set < 5);
    }
    become({.level = 9});
    perform_trait_power(static_cast<int>(Trait::mut_harden_to_elements));
    // At level 9 neither timer starts, where level 50 gave more than 20 turns against acid.
    EXPECT_EQ(player.timed_resist_acid + player.timed_resist_poison, 0);
}

TEST_F(PowerEffectTest, CancelledAimCostsNothingAndEmptyStrikeStillCounts) {
    type("\033");
    // Leaving the direction prompt with ESC makes the power return false, while the strike at an
    // empty grid below returns true and tells the player that nobody is there.
    EXPECT_FALSE(perform_trait_power(static_cast<int>(Trait::mut_eye_beam)));
    new_command();
    type("6");
    EXPECT_TRUE(perform_trait_power(static_cast<int>(Trait::mut_strike_and_flee)));
    EXPECT_TRUE(said("その方向にはモンスターはいません。"));
}

TEST_F(PowerEffectTest, WarriorMageTradesHitPointsAndMana) {
    become({.class_index = Class::warrior_mage, .first_realm = Realm::arcane, .level = 30});
    player.hp = player.max_hp = 200;
    player.mana = 0;
    EXPECT_TRUE(perform_race_or_class_power(power_number::first_class));
    // At level 30 the trade costs 30 hit points and gives 6 mana, one for each five, cut off at
    // the mana limit.
    EXPECT_EQ(player.hp, 170);
    EXPECT_EQ(player.mana, std::min(6, player.max_mana));

    // Set by hand, so that the way back does not depend on how much the limit let through. The 6
    // mana then buy back the 30 hit points.
    player.mana = 6;
    EXPECT_TRUE(perform_race_or_class_power(power_number::second_class));
    EXPECT_EQ(player.hp, 200);
    EXPECT_EQ(player.mana, 0);
    // With the mana at 0 the conversion fails with a message, yet the power still returns true.
    EXPECT_TRUE(perform_race_or_class_power(power_number::second_class));
    EXPECT_TRUE(said("変換に失敗した。"));
}

TEST_F(PowerEffectTest, ClassPowersRefuseWhatTheyCannotDo) {
    become({.class_index = Class::mindcrafter, .level = 20});
    // One pet is enough for the refusal. The old count comes back at the end of the test.
    const ScopedValue pets(pet_count, 1);
    EXPECT_FALSE(perform_race_or_class_power(power_number::first_class));
    EXPECT_TRUE(said("今はペットを操ることに集中していないと。"));

    become({.class_index = Class::monk, .level = 30});
    give(Tval::sword, sval::sword::dagger);
    // The dagger is copied from the first pack slot into the hand, since this power demands bare
    // hands.
    player.inventory[slot::first_hand] = player.inventory[0];
    settle();
    EXPECT_FALSE(perform_race_or_class_power(power_number::second_class));
    EXPECT_TRUE(said("素手じゃないとできません。"));

    become({.class_index = Class::commoner});
    command_energy = normal_action_energy;
    EXPECT_TRUE(perform_race_or_class_power(power_number::first_class));
    // For a commoner the power returns true and leaves the energy as it was, unlike the race
    // without powers in a later test, where it drops to 0.
    EXPECT_EQ(command_energy, normal_action_energy);
}

TEST_F(PowerEffectTest, MagicEaterTakesInAStackOfWands) {
    become({.class_index = Class::magic_eater, .level = 10});
    empty_inventory();
    const int slot = give(Tval::wand, sval::wand::magic_missile, 3);
    player.inventory[slot].pval = 10;
    player.inventory[slot].ident |= Ident::known;
    type("a");
    EXPECT_TRUE(perform_race_or_class_power(power_number::first_class));
    // Absorbed wands are indexed by their sval, counted from the first wand entry.
    const int entry = first_absorbed_wand + sval::wand::magic_missile;
    // The stack of 3 wands with a pval of 10 is stored as a count of 6 with 6 units of charge, and
    // the whole stack leaves the pack.
    EXPECT_EQ(player.absorbed_device_count(entry), 6);
    EXPECT_EQ(player.absorbed_device_value(entry), 6 * absorbed_charge_unit);
    EXPECT_EQ(player.pack_count, 0);
    EXPECT_EQ(command_energy, normal_action_energy);
}

TEST_F(PowerEffectTest, PatternWalkCuresAndRestores) {
    become({.class_index = Class::warrior, .race = Race::amberite, .level = 40});
    set_timed_poisoned(player, 10);
    set_timed_blind(player, 10);
    set_timed_stun(player, 10);
    set_timed_cut(player, 10);
    set_timed_afraid(player, 10);
    set_timed_hallucination(player, 10);
    // Strength and experience are pushed below their undrained values, so the walk has something
    // to restore besides the six timers.
    player.stat_current[Stat::strength] = 3;
    player.exp = 0;
    EXPECT_TRUE(perform_race_or_class_power(power_number::second_racial));
    EXPECT_EQ(player.timed_poisoned + player.timed_blind + player.timed_stun + player.timed_cut + player.timed_afraid +
                  player.timed_hallucinating,
              0);
    EXPECT_EQ(player.stat_current[Stat::strength], player.stat_undrained[Stat::strength]);
    EXPECT_EQ(player.exp, player.exp_max);
}

TEST_F(PowerEffectTest, ShapeDecidesBeforeTheRace) {
    command_energy = normal_action_energy;
    EXPECT_TRUE(perform_race_or_class_power(power_number::first_racial));
    EXPECT_TRUE(said("この種族は特殊な能力を持っていません。"));
    EXPECT_EQ(command_energy, 0);

    player.shape_kind = Shape::vampire;
    // The flag is added to the existing ones of the current dungeon and taken away at the end of
    // the test. It makes the vampire's bite refuse, which shows that the same power number now
    // follows the shape and not the race.
    const ScopedValue no_melee(d_info[dungeon_type].flags, d_info[dungeon_type].flags | DungeonFlag::no_melee);
    EXPECT_FALSE(perform_race_or_class_power(power_number::first_racial));
    EXPECT_TRUE(said("なぜか攻撃することができない。"));
}

TEST_F(PowerEffectTest, ABiteAtNothingDrawsNoDamage) {
    become({.level = 20});
    player.shape_kind = Shape::vampire;
    type("6");
    // The mark is set after the key is queued and directly before the bite. Random numbers drawn
    // in between would break the check, which demands that the target is looked for before damage
    // is rolled.
    const RandomMark before;
    EXPECT_TRUE(perform_race_or_class_power(power_number::first_racial));
    EXPECT_TRUE(said("何もない場所に噛みついた！"));
    EXPECT_TRUE(before.untouched());
}

TEST_F(PowerEffectTest, YoungDraconianBreathesFireOrCold) {
    become({.race = Race::draconian});
    // The element is chosen at random for each breath, so there are enough breaths for both
    // messages to turn up.
    for (int breath = 0; breath < 30; ++breath) {
        new_command();
        answer_in_turn({"6"});
        EXPECT_TRUE(perform_race_or_class_power(power_number::first_racial));
    }
    EXPECT_TRUE(said("あなたは炎のブレスを吐いた。"));
    EXPECT_TRUE(said("あなたは冷気のブレスを吐いた。"));
}

TEST_F(PowerEffectTest, StanceMenuOffersWhatTheLevelAllows) {
    become({.class_index = Class::monk, .level = 25});
    expect_on_screen_then(" b) 玄武");
    // This check is queued before the menu opens and runs while it is on the screen, where the
    // white tiger must be missing at level 25.
    screen.add_action([this] { EXPECT_FALSE(screen_shows("白虎")); });
    // The c must not settle the choice; the b after it takes the tortoise.
    type("cb");
    EXPECT_TRUE(choose_monk_stance());
    EXPECT_EQ(player.action, Action::stance);
    EXPECT_TRUE(player.defence_bits.has(DefenceBit::stance_tortoise));
    EXPECT_TRUE(said("玄武の構えをとった。"));
}

TEST_F(PowerEffectTest, ShotsNeedRockThatCanBeDug) {
    become({.class_index = Class::archer});
    empty_inventory();
    stand_beside("GRANITE");
    type("s6");
    // Granite does not count as rock for this purpose, so the command returns false and only a
    // message is given.
    EXPECT_FALSE(make_ammunition());
    EXPECT_TRUE(said("そこには岩石がない。"));

    stand_beside("RUBBLE");
    new_command();
    answer_in_turn({"s", "6"});
    EXPECT_TRUE(make_ammunition());
    ASSERT_EQ(player.pack_count, 1);
    EXPECT_EQ(player.inventory[0].tval, Tval::shot);
    EXPECT_GE(player.inventory[0].number, 15);
    // Making the shots uses up the rubble, so the grid can no longer be dug.
    EXPECT_FALSE(grid_has(east, Terrain::can_dig));
}

TEST_F(PowerEffectTest, AnExpertMakesNothingFinerThanHeavyShots) {
    become({.class_index = Class::archer, .level = 50});
    for (int attempt = 0; attempt < 12; ++attempt) {
        // The pack and the rubble are renewed for each attempt: the new shots then lie in slot 0,
        // and there is something to dig again.
        empty_inventory();
        stand_beside("RUBBLE");
        new_command();
        answer_in_turn({"s", "6"});
        EXPECT_TRUE(make_ammunition());
        ASSERT_EQ(player.pack_count, 1);
        EXPECT_EQ(player.inventory[0].tval, Tval::shot);
        // The bounds compare sval numbers, so they rely on normal coming before heavy, with the
        // finer kinds above them.
        EXPECT_GE(player.inventory[0].sval, sval::ammo::normal) << attempt;
        EXPECT_LE(player.inventory[0].sval, sval::ammo::heavy) << attempt;
    }
}

} // namespace
