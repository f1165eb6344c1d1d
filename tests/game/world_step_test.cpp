/*
 * Checks what happens to the player, the monsters and the level as game time passes. Some tests
 * set the turn counter and run a whole world step; others call a single part of it, such as
 * regeneration, curses or recall, to keep the rest out of the result. Rare events are pinned down
 * by seeding the simple random generator, and several tests compare its state afterwards to prove
 * which draws were made. Much of the state is global, so tests that change it midway restore it
 * with scoped values.
 */
#include "game/world_step/world_step.h"

#include "core/input_options.h"
#include "core/message_log.h"
#include "core/random.h"
#include "core/scoped_value.h"
#include "core/string_pool.h"
#include "creature/action.h"
#include "creature/bonuses.h"
#include "game/world_step/environment.h"
#include "game/world_step/level_feeling.h"
#include "game/world_step/random_events.h"
#include "game/world_step/regeneration.h"
#include "game/world_step/sensing.h"
#include "game/world_step/upkeep.h"
#include "model/artifact_id.h"
#include "model/dungeon.h"
#include "model/dungeon_id.h"
#include "model/fixed_features.h"
#include "model/floor_change_mode.h"
#include "model/game_time.h"
#include "model/grid.h"
#include "model/location.h"
#include "model/object_kind.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "model/quest.h"
#include "model/quest_id.h"
#include "model/sval.h"
#include "object/artifact/fixed_artifact.h"
#include "object/make/make_object.h"
#include "object/object_list.h"
#include "support/game_test.h"
#include "town/monster_battle.h"

namespace {

class WorldStep : public GameTest {
protected:
    // Messages must not wait for a key here, and the large pool of hit points leaves room to
    // measure damage.
    WorldStep() {
        auto_more = true;
        player.hp = player.max_hp = 1000;
    }

    // Jumps the clock to the given turn and runs one step; the turns skipped over have no effect
    // of their own.
    static void step_at(int turn) {
        turn_counter = turn;
        run_world_step();
    }

    int damage_from_standing_on(FeatureId ground) {
        cell_at(player.pos()).f_idx = ground;
        // Whatever the starting kit happens to hold, the ground is measured against bare skin.
        player.resist_counts = {};
        // Healing first makes each call independent of the damage done by the one before.
        player.hp = player.max_hp;
        apply_environment_damage();
        return player.max_hp - player.hp;
    }

    /// The first seed whose first draw out of `faces` is 0: the one chance of a rare event.
    static std::uint32_t seed_drawing_zero_first(int faces) {
        for (std::uint32_t seed = 1;; ++seed) {
            const SimpleRandomMode seeded(seed);
            if (random_below(faces) == 0) return seed;
        }
    }

    /// Puts on `rings` rings, each with the curse, and gives the player the curse.
    void wear_cursed_rings(int rings, Curse curse) {
        // Both ring slots are written each time, so asking for one ring also clears a second one
        // left by an earlier call.
        for (int ring = 0; ring < 2; ++ring) {
            object_record& worn = player.inventory[slot::first_ring + ring];
            worn = ring < rings ? make_plain_object(Tval::ring, sval::ring::protection) : object_record{};
            if (ring < rings) worn.cursed = curse;
        }
        player.curse_bits = curse;
    }

    /// The random state after a turn's curses with one or two cursed rings worn.
    std::uint32_t state_after_curses(std::uint32_t seed, int rings, Curse curse) {
        wear_cursed_rings(rings, curse);
        const SimpleRandomMode seeded(seed);
        curse_turn_effects();
        // The value is copied out before the scoped random mode ends.
        return rng_simple_state;
    }
};

// Ten points go at turn 50 and ten at turn 100, which takes 5000 to 4980. High speed and
// regeneration raise the next meal's cost to 100. Turn 160 is not a multiple of fifty, so the 8
// hit points lost there come from starving at 20 food.
TEST_F(WorldStep, FoodIsDigestedEveryFiftyTurnsAndStarvationHurts) {
    player.food = 5000;
    for (int turn = 1; turn <= 100; ++turn) step_at(turn);
    EXPECT_EQ(player.food, 4980);

    player.speed = 170;
    player.regenerates = true;
    step_at(150);
    EXPECT_EQ(player.food, 4880);

    player.food = 20;
    step_at(160);
    EXPECT_EQ(player.hp, player.max_hp - 8);
}

TEST_F(WorldStep, DuskDarkensTheSurfaceAndDawnLightsIt) {
    current_level = 0;
    // A reference, so the same grid is read again after dusk and after dawn.
    const grid_cell& cell = cell_at({1, 1});
    step_at(50000);
    EXPECT_TRUE(said("日が沈んだ。"));
    EXPECT_FALSE(cell.info.has(CellInfo::glowing | CellInfo::remembered));
    step_at(100000);
    EXPECT_TRUE(said("夜が明けた。"));
    EXPECT_TRUE(cell.info.has_all(CellInfo::glowing | CellInfo::remembered));
}

TEST_F(WorldStep, ANightBellRingsOnceInItsMinute) {
    curse_of_Iluvatar = true;
    for (int turn = 71800; turn < 72000; turn += turns_per_world_step) step_at(turn);
    EXPECT_TRUE(said("遠くで鐘が二回鳴った。"));
    // A repeated message would carry this mark, so its absence shows that the bell rang a single
    // time over the steps taken.
    EXPECT_FALSE(said("<x2>"));
}

// Two monsters keep the battle undecided. It began at turn 1, so turn 1500 is one short of the
// 1500-turn limit; at 1501 the stake of 70 joins the 1 gold already held.
TEST_F(WorldStep, AnUndecidedBattleReturnsTheStakeAtItsTimeLimit) {
    add_monster({1, 1});
    add_monster({1, 3});
    in_monster_battle = true;
    battle_stake = 70;
    player.gold = floor_entry_turn = 1;
    step_at(1500);
    EXPECT_EQ(player.gold, 1);
    step_at(1501);
    EXPECT_EQ(player.gold, 71);
}

TEST_F(WorldStep, RegenerationCarriesFractionsAndStopsAtTheMaximum) {
    player.max_hp = 100;
    player.hp = 50;
    player.hp_fraction = 0;
    // Each call adds less than one point. Three leave 50 showing and the fourth tips it to 51,
    // which would not happen if the fractions were dropped.
    for (const int expected : {50, 50, 50, 51}) {
        regenerate_hp(player, 197);
        EXPECT_EQ(player.hp, expected);
    }

    player.max_mana = 100;
    player.mana = 105;
    regenerate_mana(player, 19700);
    EXPECT_EQ(player.mana, 100);
    // A negative rate at zero must leave both the points and the unsigned fraction at zero,
    // without wrapping round.
    player.mana = 0;
    regenerate_mana(player, -1);
    EXPECT_EQ(player.mana, 0);
    EXPECT_EQ(player.mana_fraction, 0U);
}

TEST_F(WorldStep, AMonsterHealsFastByItsOwnTrait) {
    creature_record& monster =
        add_monster({1, 1}, find_species([](const Species& species) {
                        return species.has(Trait::heals_twice_as_fast) && !species.has(Trait::water_bound);
                    }));
    monster.max_hp = 1000;
    monster.hp = 500;
    regenerate_monsters();
    // The gain of 20 is 2 percent of the maximum of 1000, not of the current 500.
    EXPECT_EQ(monster.hp, 520);
}

// Lava damage is rolled, hence the tolerances. Deep water hurts only an overloaded player. Flying
// cancels shallow lava and the acid swamp but merely lessens deep lava, and the corrupted pattern
// still costs 200. The water checks come first because flight stays on to the end.
TEST_F(WorldStep, DangerousGroundHurtsUnlessThePlayerIsAboveItOrShielded) {
    EXPECT_NEAR(damage_from_standing_on(terrain_shallow_lava), 40, 10);
    EXPECT_EQ(damage_from_standing_on(terrain_deep_water), 0);
    player.carried_weight = 100000;
    EXPECT_EQ(damage_from_standing_on(terrain_deep_water), 1);
    player.carried_weight = 0;

    player.can_fly = true;
    EXPECT_EQ(damage_from_standing_on(terrain_shallow_lava), 0);
    EXPECT_EQ(damage_from_standing_on(terrain_deep_acid_swamp), 0);
    EXPECT_NEAR(damage_from_standing_on(terrain_deep_lava), 16, 4);
    EXPECT_EQ(damage_from_standing_on(terrain_pattern_corrupted), 200);

    player.timed_invulnerable = 5;
    EXPECT_EQ(damage_from_standing_on(terrain_deep_lava), 0);
    // The damage is ignored: what matters is that chaos still touches a player who is
    // invulnerable.
    damage_from_standing_on(terrain_chaos_tainted);
    EXPECT_TRUE(said("混沌に身を蝕まれた！"));
}

// Poison falls by ten a step and speed by one, yet a cut above 1000 stays put even with the best
// constitution.
TEST_F(WorldStep, EffectsRunDownButAMortalCutDoesNot) {
    player.stat_index[Stat::constitution] = top_stat_index;
    player.timed_fast = 5;
    player.timed_poisoned = 25;
    player.timed_cut = 1001;
    count_down_timed_effects();
    EXPECT_EQ(player.timed_fast, 4);
    EXPECT_EQ(player.timed_poisoned, 15);
    EXPECT_EQ(player.timed_cut, 1001);
}

TEST_F(WorldStep, ATorchFadesAndGoesOutOnlyWhenThePlayerCanSee) {
    object_record& torch = player.inventory[slot::light] = make_plain_object(Tval::light, sval::light::torch);
    torch.xtra4 = 11;
    player.timed_blind = 1;
    // Twenty burns would use up 11 turns of fuel, but for a blind player the last turn is held
    // back. It burns, with its message, once sight returns.
    for (int step = 0; step < 20; ++step) burn_light_fuel();
    EXPECT_EQ(torch.xtra4, 1);
    EXPECT_EQ(message_count(), 0);

    player.timed_blind = 0;
    burn_light_fuel();
    EXPECT_TRUE(said("明かりが消えてしまった！"));
}

// The stack shares one timeout, and the rods still charging are the timeout divided by 10, rounded
// up. At 25 all three work and it drops by 3; at 19 two remain and it drops by 2; from 9 downwards
// one is left. The inscription asks for a message, which may come only at zero.
TEST_F(WorldStep, EachChargingRodOfAStackWorksOffItsTime) {
    object_record& rods = player.inventory[give(Tval::rod, sval::rod::light, 3)];
    k_info[rods.kind].pval = 10;
    rods.timeout = 25;
    rods.inscription = static_cast<std::int16_t>(add_shared_string("!!"));
    for (const int expected : {22, 19, 17, 15, 13, 11, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}) {
        EXPECT_FALSE(said("再充填"));
        recharge_timeouts();
        EXPECT_EQ(rods.timeout, expected);
    }
    EXPECT_TRUE(said("再充填"));
}

// The three quests lie at levels 18, 19 and 20, and the first is the current one. Leaving level 20
// by recall fails that one. Coming back down to 20 fails the quest at 19, which was passed over,
// while the one at 20 can still be done and stays taken.
TEST_F(WorldStep, RecallAbandonsAQuestGoingUpAndFailsSkippedOnesGoingDown) {
    dungeon_type = dungeon_id::random_quests;
    deepest_level[dungeon_type] = current_level = 20;
    current_quest = quest_id::first_random;
    for (const int number : {0, 1, 2}) {
        quest_list[current_quest + number] = {
            .status = QuestStatus::taken, .type = QuestType::random, .level = static_cast<std::int16_t>(18 + number)};
    }

    // A countdown of 1 runs out on the very next call, so it has to be set again for the return
    // trip.
    player.recall_countdown = 1;
    recall_countdowns();
    EXPECT_TRUE(player.leaving_floor && is_outdoors() && floor_change_mode.has(FloorChange::no_return));
    EXPECT_EQ(quest_list[quest_id::first_random].status, QuestStatus::failed);

    player.recall_countdown = 1;
    recall_countdowns();
    EXPECT_EQ(current_level, 20);
    EXPECT_EQ(player.surface_pos(), player.pos());
    EXPECT_EQ(quest_list[quest_id::first_random + 1].status, QuestStatus::failed);
    EXPECT_EQ(quest_list[quest_id::first_random + 2].status, QuestStatus::taken);
}

TEST_F(WorldStep, ABerserkerSensesWornItemsAtOnceUnlessConfused) {
    become({.class_index = Class::berserker});
    object_record& sword = player.inventory[slot::first_hand] = make_plain_object(Tval::sword, sval::sword::dagger);
    sword.name2 = 1;
    sword.cursed = CURSED;
    // The light judgement says only cursed. The berserker's sensing must reach the stronger
    // verdict, worthless, at the first try without confusion.
    EXPECT_EQ(light_feeling(sword), Feeling::cursed);

    player.timed_confused = 1;
    sense_equipment_quality();
    EXPECT_EQ(sword.feeling, Feeling::none);
    player.timed_confused = 0;
    sense_equipment_quality();
    EXPECT_EQ(sword.feeling, Feeling::worthless);
}

// Ten is the dullest rating and lower numbers mean more excitement. The artifact counts while
// unknown, reaches 1 when preserve mode is off, and stops counting once sensed.
TEST_F(WorldStep, AnUnknownArtifactStirsTheLevelFeeling) {
    EXPECT_EQ(rate_level_feeling(), 10);
    object_record artifact = make_plain_object(Tval::sword, sval::sword::dagger);
    artifact.art_name = 1;
    object_record& lying = object_list[add_object_to_grid(artifact, {1, 1})];
    EXPECT_LT(rate_level_feeling(), 10);
    preserve_mode = false;
    EXPECT_EQ(rate_level_feeling(), 1);
    lying.ident |= Ident::sensed;
    EXPECT_EQ(rate_level_feeling(), 10);
}

TEST_F(WorldStep, ANewLevelFeelingStopsARestOnlyWhenMinorThingsDisturb) {
    for (const bool minor : {true, false}) {
        const ScopedValue disturbing(disturb_minor, minor);
        player.level_feeling = 0;
        player.floor_entry_turn = 0;
        set_creature_action(player, Action::resting);
        cheat_xtra = true;
        update_level_feeling();
        EXPECT_TRUE(said("なんて退屈なところだ...")) << minor;
        EXPECT_EQ(player.action == Action::resting, !minor) << minor;
    }
    // The guide quotes the message and the option's wording, so changing either in the game must
    // be matched there.
    EXPECT_TRUE(contains_text(beginners_guide(),
                              "階の雰囲気 (「なんて退屈なところだ...」など) が分かったときも"
                              "休みは止まります (= の (5) の「些細なことが起きても行動を中止する」)。"));
}

TEST_F(WorldStep, CursesDrainManaAndAFullStopSilencesATeleportingItem) {
    object_record& ring = player.inventory[slot::first_ring] = make_plain_object(Tval::ring, sval::ring::protection);
    ring.cursed = CURSE_DRAINS_MANA;
    ring.extra_flags.set(ObjectFlag::teleport);
    ring.inscription = static_cast<std::int16_t>(add_shared_string("."));
    player.curse_bits = CURSE_DRAINS_MANA | willing_teleport_mark;
    player.mana = 2;
    // At one chance in 666 a step, ten thousand steps give about fifteen drains, ample to empty 2
    // mana and to show that the item inscribed "." stays silent.
    for (int step = 0; step < 10000; ++step) curse_turn_effects();
    EXPECT_EQ(player.mana, 0);
    EXPECT_FALSE(said("テレポート"));
}

TEST_F(WorldStep, TheJewelsThirstIsRolledEveryStepWhetherOrNotItIsWorn) {
    // The one chance in 999 comes first; only then does it matter whether the Jewel is worn and magic works.
    player.curse_bits = {};
    player.anti_magic = false;
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        std::uint32_t expected = 0;
        {
            // The inner block ends this random mode before the same seed is started again below.
            // Equal states then mean that the curses made exactly this one draw.
            const SimpleRandomMode seeded(seed);
            (void)random_below(999);
            expected = rng_simple_state;
        }
        const SimpleRandomMode seeded(seed);
        curse_turn_effects();
        EXPECT_EQ(rng_simple_state, expected) << seed;
    }
}

TEST_F(WorldStep, TheJewelGivesItselfAwayOnlyWhenFullyKnown) {
    // Naming the Jewel is not enough: its thirst is laid at its door only once all is known of it.
    player.curse_bits = {};
    player.anti_magic = false;
    player.hp = player.max_hp = 500;
    object_record& jewel = player.inventory[slot::light];
    ASSERT_TRUE(make_fixed_artifact_object(jewel, artifact_id::judgement_jewel));
    const std::uint32_t seed = seed_drawing_zero_first(999);
    const struct {
        Flags<Ident> ident;
        const char* words;
    } cases[] = {
        {{}, "なにかがあなたの体力を吸収した！"},
        {Ident::known, "なにかがあなたの体力を吸収した！"},
        {Ident::known | Ident::fully_known, "『審判の宝石』はあなたの体力を吸収した！"},
    };
    for (const auto& [ident, words] : cases) {
        jewel.ident = ident;
        // Without this, words logged for an earlier case could satisfy the check for a later one.
        clear_message_log();
        const SimpleRandomMode seeded(seed);
        curse_turn_effects();
        EXPECT_TRUE(said(words)) << "ident " << static_cast<int>(ident.word());
    }
}

TEST_F(WorldStep, ACurseThatFindsNoManaToDrainChoosesNoItem) {
    // With no spell points the drain does not happen, so no cursed item is chosen to name.
    player.mana = 0;
    // A seed whose first draw is the drain's one chance in 666.
    const std::uint32_t seed = seed_drawing_zero_first(666);
    EXPECT_EQ(state_after_curses(seed, 1, CURSE_DRAINS_MANA), state_after_curses(seed, 2, CURSE_DRAINS_MANA)) << seed;
}

TEST_F(WorldStep, ACurseWhoseCallGoesUnansweredChoosesNoItem) {
    // The item that called the demons is named only once they have come; in the arena none come.
    const ScopedValue arena(in_arena, true);
    // A seed whose first draw is the call's one chance in 1111.
    const std::uint32_t seed = seed_drawing_zero_first(1111);
    EXPECT_EQ(state_after_curses(seed, 1, CURSE_CALLS_DEMONS), state_after_curses(seed, 2, CURSE_CALLS_DEMONS)) << seed;

    // The call is felt all the same: it breaks off what the player was doing.
    repeat_count = 5;
    state_after_curses(seed, 1, CURSE_CALLS_DEMONS);
    EXPECT_EQ(repeat_count, 0);
}

TEST_F(WorldStep, NoCurseNorTheJewelIsRolledWhileABattleIsWatchedOrTheOverviewMapShown) {
    // Only the curse word is waived for the Jewel; a watched battle and the overview map still hold every draw back.
    player.curse_bits = CURSE_DRAINS_EXPERIENCE;
    for (bool* pause : {&in_monster_battle, &overview_map_mode}) {
        const ScopedValue paused(*pause, true);
        const SimpleRandomMode seeded(1);
        // Read after seeding, so that the comparison sees only draws made by the curses.
        const std::uint32_t before = rng_simple_state;
        curse_turn_effects();
        EXPECT_EQ(rng_simple_state, before) << (pause == &in_monster_battle ? "battle" : "overview map");
    }
}

} // namespace
