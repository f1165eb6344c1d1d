/*
 * Tests the sniper's concentration, shots and technique menu. Commands are driven through queued
 * answers and judged by the player's concentration, the messages and the energy spent, while the
 * damage functions are called directly. The shot in use is the global sniper_shot_type, which a
 * test has to set before asking for a multiplier and reset when it is done.
 */
#include "magic/power/sniper.h"

#include "core/message.h"
#include "core/scoped_value.h"
#include "model/creature.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "model/species.h"
#include "model/sval.h"
#include "object/make/make_object.h"
#include "support/game_test.h"

namespace {

class Sniper : public GameTest {
protected:
    Sniper() {
        become({.class_index = Class::sniper});
        show_message();
        // Starting from 0 lets a test tell a refused command, which leaves 0, from one that used
        // the turn.
        command_energy = 0;
    }

    // The trait is written to the shared species table and not to the monster itself, so it holds
    // for whatever reads the row of that species.
    void grant(creature_record& monster, Trait trait) {
        trait_level_table& traits = species_info[monster.species].trait_levels;
        traits.gain[index_of(trait)] = 1;
        traits.lose[index_of(trait)] = 255;
    }
};

TEST_F(Sniper, ConcentrationStopsAtItsLimit) {
    player.inventory[slot::launcher] = make_plain_object(Tval::launcher, sval::launcher::light_crossbow);
    // Three attempts are made where the limit is 2, so the last one must leave the concentration
    // as it was.
    for (int time = 0; time < 3; ++time) {
        answer_in_turn({"a"});
        command_sniper_technique();
    }
    EXPECT_EQ(player.concentration, 2);
    EXPECT_TRUE(said("集中した。(集中度 2) <x2>"));
    EXPECT_EQ(command_energy, normal_action_energy);
}

TEST_F(Sniper, NoBowNoTechnique) {
    player.inventory[slot::launcher] = {};
    answer_in_turn({"a"});
    command_sniper_technique();
    EXPECT_TRUE(said("弓を装備していない！"));
    EXPECT_EQ(player.concentration, 0);
    EXPECT_EQ(command_energy, 0);
}

TEST_F(Sniper, ShotsRaiseTheMultiplierByTheirTarget) {
    creature_record& monster = add_monster({3, 8});
    player.concentration = 2;
    struct Case {
        SniperShot shot;
        int expected;
    };
    // From a multiplier of 10 at concentration 2, fire and cold reach 21 and plasma 26, while
    // flash, rock breaker and evil find nothing to raise it in this target.
    for (const Case& shot : {Case{SniperShot::fire, 21}, Case{SniperShot::cold, 21}, Case{SniperShot::plasma, 26},
                             Case{SniperShot::saint_star, 50}, Case{SniperShot::flash, 10},
                             Case{SniperShot::rock_breaker, 10}, Case{SniperShot::evil, 10}}) {
        sniper_shot_type = shot.shot;
        EXPECT_EQ(sniper_technique_multiplier(10, monster), shot.expected) << static_cast<int>(shot.shot);
    }
    EXPECT_EQ(sniper_technique_multiplier(60, monster), 60) << "a higher multiplier stays";

    // With both traits the fire shot falls from 21 back to 10, and the rock breaker rises from 10
    // to 19.
    grant(monster, Trait::proof_fire_brand);
    grant(monster, Trait::lifeless);
    sniper_shot_type = SniperShot::fire;
    EXPECT_EQ(sniper_technique_multiplier(10, monster), 10);
    sniper_shot_type = SniperShot::rock_breaker;
    EXPECT_EQ(sniper_technique_multiplier(10, monster), 19);
    // The shot type is global and would otherwise carry over into later tests.
    sniper_shot_type = SniperShot::none;
}

TEST_F(Sniper, ConcentrationScalesShownDamage) {
    EXPECT_EQ(concentration_shot_damage(player, 17), 17);
    player.concentration = 5;
    // Without concentration the damage is returned unchanged; at 5 it grows by half, from 20 to
    // 30.
    EXPECT_EQ(concentration_shot_damage(player, 20), 30);
}

TEST_F(Sniper, HidingTheListWhileBrowsingKeepsTheDescription) {
    const ScopedValue list_on_demand(always_show_list, false);
    answer_in_turn({"a", "*", "*", "\033"});
    show_sniper_techniques();
    const auto shows = [&](int y, std::string_view text) { return last_question[y].find(text) != std::string::npos; };
    EXPECT_TRUE(shows(19, "精神を集中する。"));
    EXPECT_FALSE(shows(1, "名前"));
    EXPECT_FALSE(shows(2, "精神集中"));
}

TEST_F(Sniper, RefusedWhileDazed) {
    player.timed_confused = 5;
    // No answer is queued, because confusion has to stop the command before it asks for a
    // technique.
    command_sniper_technique();
    EXPECT_TRUE(said("混乱していて集中できない！"));
}

} // namespace
