/*
 * Exercises the setters for timed effects, together with the wound, stun and food counters, the
 * element menus and the switch of actions. A setter returns whether the change was noticed, and
 * the tests compare that with the counter left behind and the messages logged. The calls within a
 * test build on each other: each table row starts from the state the row before it left, so rows
 * cannot be reordered freely. For monsters the counters are also tied to the global lists of timed
 * monsters.
 */
#include "creature/timed_effects.h"

#include <algorithm>

#include "core/message_log.h"
#include "creature/action.h"
#include "creature/element_menus.h"
#include "creature/hunger.h"
#include "model/location.h"
#include "model/sval.h"
#include "monster/turn/timed_lists.h"
#include "object/make/make_object.h"
#include "support/game_test.h"

namespace {

using TimedEffects = GameTest;

// Compares addresses, so it finds this very record and not another with equal contents.
bool is_listed(monster_timed_kind kind, const creature_record& monster) {
    return std::ranges::count(monster_timed_lists[index_of(kind)], &monster) != 0;
}

} // namespace

// The rows follow one counter. From 50, a plain 30 is ignored and a forced 30 is taken without
// notice. 20000 is cut to 10000. A value of -5 counts as 0 and ends the effect even without force,
// and ending it once more goes unnoticed.
TEST_F(TimedEffects, OnlyForceShortensAHelpfulEffect) {
    const struct {
        int turns;
        bool force;
        bool noticed;
        int left;
    } calls[] = {{50, false, true, 50},        {30, false, false, 50}, {30, true, false, 30},
                 {20000, false, false, 10000}, {-5, false, true, 0},   {0, true, false, 0}};
    for (const auto& call : calls) {
        EXPECT_EQ(set_timed_hero(player, call.turns, call.force), call.noticed) << call.turns;
        EXPECT_EQ(player.timed_hero, call.left) << call.turns;
    }
    EXPECT_TRUE(said("ヒーローになった気がする！ヒーローの気分が消え失せた。"));

    set_timed_poisoned(player, 50);
    // Poison has no such guard: a shorter time simply replaces the longer one.
    set_timed_poisoned(player, 30);
    EXPECT_EQ(player.timed_poisoned, 30);

    // Once the player is dead the setter refuses any change, even the one that would end the
    // poison.
    player.is_dead = true;
    EXPECT_FALSE(set_timed_poisoned(player, 0));
    EXPECT_EQ(player.timed_poisoned, 30);
}

TEST_F(TimedEffects, AnEffectThatASongGivesAnywayComesQuietly) {
    player.class_index = Class::bard;
    player.set_song_in_play(Song::great_heroism);
    // The counter is still set to 10. Only the notice and the message are dropped, because the
    // song in play already gives the same benefit.
    EXPECT_FALSE(set_timed_fast(player, 10));
    EXPECT_FALSE(set_timed_hero(player, 10));
    EXPECT_EQ(player.timed_fast, 10);
    EXPECT_EQ(message_count(), 0);
}

TEST_F(TimedEffects, InnateEffectsSurviveDispelAndClearing) {
    become({.class_index = Class::berserker});
    set_timed_berserk(player, 50);
    set_timed_stone_skin(player, 50);
    set_timed_blind(player, 50);
    dispel_timed_effects(player);
    // A berserker's own rage falls back to 1 instead of 0, so it never runs out here. The stone
    // skin is lost, and blindness stays because dispelling leaves this harmful effect alone.
    EXPECT_EQ(player.timed_berserk, 1);
    EXPECT_EQ(player.timed_stone_skin, 0);
    EXPECT_EQ(player.timed_blind, 50);

    // Starts deep in energy debt, to show that the full clearing also lifts the energy to at least
    // zero.
    player.energy_to_act = -250;
    clear_player_timed_effects();
    EXPECT_EQ(player.timed_berserk, 1);
    EXPECT_EQ(player.timed_blind, 0);
    EXPECT_GE(player.energy_to_act, 0);
}

TEST_F(TimedEffects, DispelInterruptsASong) {
    player.class_index = Class::bard;
    player.action = Action::singing;
    player.set_song_in_play(Song::blessing);
    dispel_timed_effects(player);
    EXPECT_TRUE(said("歌が途切れた。"));
    EXPECT_EQ(player.song_in_play(), Song::none);
    // The song is moved and not forgotten: it leaves the slot in play and is kept as the
    // interrupted one.
    EXPECT_EQ(player.song_interrupted(), Song::blessing);
    EXPECT_EQ(player.action, Action::none);
}

TEST_F(TimedEffects, MonstersStayOnTheTimedListsWhileTheirCountersRun) {
    const struct {
        monster_timed_kind kind;
        // A function pointer carries no default arguments, so the setters that take a further
        // parameter are wrapped in lambdas with the common signature.
        bool (*set)(creature_record&, int);
    } effects[] = {
        {monster_timed_kind::sleep, set_timed_paralyzed},
        {monster_timed_kind::stun, set_timed_stun},
        {monster_timed_kind::confusion, set_timed_confused},
        {monster_timed_kind::fear, set_timed_afraid},
        {monster_timed_kind::fast, [](creature_record& who, int turns) { return set_timed_fast(who, turns); }},
        {monster_timed_kind::slow, [](creature_record& who, int turns) { return set_timed_slow(who, turns); }},
        {monster_timed_kind::invulnerability,
         [](creature_record& who, int turns) { return set_timed_invulnerable(who, turns); }},
    };
    creature_record& monster = add_monster({3, 8});
    for (const auto& effect : effects) {
        SCOPED_TRACE(index_of(effect.kind));
        EXPECT_TRUE(effect.set(monster, 50));
        // The second call goes unnoticed, and the monster must still be listed after it. Only the
        // call with 0 takes it off.
        EXPECT_FALSE(effect.set(monster, 20));
        EXPECT_TRUE(is_listed(effect.kind, monster));
        EXPECT_TRUE(effect.set(monster, 0));
        EXPECT_FALSE(is_listed(effect.kind, monster));
    }
    // Slowness of a monster is capped at 200, so 500 does not get through.
    set_timed_slow(monster, 500);
    EXPECT_EQ(monster.timed_slow, 200);
}

TEST_F(TimedEffects, AWakingLightBearerAsksThePlayerForMonsterLight) {
    creature_record& monster = add_monster({3, 8});
    // The trait is held from level 1, and the upper level of 61 keeps it from being lost at
    // ordinary levels. Putting the monster to sleep must then request the light update for the
    // player.
    species_info[monster.species].trait_levels.gain[index_of(Trait::light_1_awake)] = 1;
    species_info[monster.species].trait_levels.lose[index_of(Trait::light_1_awake)] = 61;
    settle();
    set_timed_paralyzed(monster, 10);
    EXPECT_TRUE(player.update_word.has(Update::monster_light));
}

// One call has to undo four separate things: the action, its defence bits, the concentration and
// the readied counter.
TEST_F(TimedEffects, ConfusionBreaksWhatThePlayerKeptUp) {
    player.action = Action::form;
    player.defence_bits = DefenceBit::form_wind;
    player.concentration = 3;
    player.counter_ready = true;
    set_timed_confused(player, 5);
    EXPECT_TRUE(said("の型は崩れた。集中力が途切れてしまった。"));
    EXPECT_EQ(player.action, Action::none);
    EXPECT_TRUE(player.defence_bits.none());
    EXPECT_EQ(player.concentration, 0);
    EXPECT_FALSE(player.counter_ready);
}

// Stun 50 and 51 lie in different grades, while 51 and 100 share one, so the move to 100 is
// silent. Falling from 100 to 30 is noticed but says nothing. Cuts change grade between 1001 and
// 1000, and food between 900 and 1000.
TEST_F(TimedEffects, GradedCountersAreNoticedOnlyBetweenGrades) {
    const struct {
        bool (*set)(creature_record&, int);
        int value;
        bool noticed;
        const char* message = "";
    } calls[] = {
        {set_timed_stun, 50, true, "意識がもうろうとしてきた。"},
        {set_timed_stun, 51, true, "意識がひどくもうろうとしてきた。"},
        {set_timed_stun, 100, false},
        {set_timed_stun, 30, true},
        {set_timed_stun, 0, true, "やっと朦朧状態から回復した。"},
        {set_timed_cut, 1001, true, "致命的な傷を負ってしまった。ひどい傷跡が残ってしまった。"},
        {set_timed_cut, 1000, true},
        {set_timed_cut, 201, false},
        {set_timed_cut, 0, true, "やっと出血が止まった。"},
        {set_food_level, 900, true, "お腹が空いて倒れそうだ。"},
        {set_food_level, 1000, true, "まだ空腹だ。"},
        {set_food_level, 1999, false},
        {set_food_level, 25000, true, "食べ過ぎだ！"},
    };
    for (const auto& call : calls) {
        // The log is emptied before each call, as otherwise a row without a message would count
        // the text of earlier rows.
        clear_message_log();
        EXPECT_EQ(call.set(player, call.value), call.noticed) << call.value;
        EXPECT_TRUE(*call.message != '\0' ? said(call.message) : testing::AssertionResult(message_count() == 0));
    }
    // The 25000 of the last row was cut to the highest food level.
    EXPECT_EQ(player.food, food_level::most);
}

TEST_F(TimedEffects, TheDemonShapeTakesItsFireResistanceWithIt) {
    EXPECT_TRUE(set_timed_transformation(player, 20, Shape::vampire));
    // More turns of the same shape go unnoticed. A new shape is noticed even when it lasts a
    // shorter time, as with the 5 turns below.
    EXPECT_FALSE(set_timed_transformation(player, 30, Shape::vampire));
    EXPECT_TRUE(set_timed_transformation(player, 5, Shape::demon));
    // Even a forced 0 leaves the counter at 1 while the demon shape lasts. Ending the shape then
    // brings it to 0.
    set_timed_resist_fire(player, 0, true);
    EXPECT_EQ(player.timed_resist_fire, 1);

    EXPECT_TRUE(set_timed_transformation(player, 0, Shape::none));
    EXPECT_EQ(player.shape_kind, Shape::none);
    EXPECT_EQ(player.timed_resist_fire, 0);
}

TEST_F(TimedEffects, TheBrandMenuOffersElementsByLevelAndReplacesTheOldBrand) {
    empty_inventory();
    EXPECT_FALSE(choose_element_brand(player));
    player.inventory[slot::first_hand] = make_plain_object(Tval::sword, sval::sword::dagger);

    // One answer serves each of the four calls below. The b is refused at level 29, the capital B
    // picks cold at level 30, a replaces it with fire, and c picks acid in the immunity menu.
    answer_in_turn({"b", "B", "a", "c"});
    player.level = 29;
    EXPECT_FALSE(choose_element_brand(player));
    player.level = 30;
    EXPECT_TRUE(choose_element_brand(player));
    EXPECT_EQ(last_question.at(3).substr(22), "b) 凍結");
    EXPECT_TRUE(choose_element_brand(player));
    EXPECT_TRUE(said("冷気で攻撃できなくなった。火炎で攻撃できるようになった！"));
    EXPECT_EQ(player.attack_bits, AttackBit::brand_fire);

    EXPECT_TRUE(choose_element_immunity(player, 20));
    EXPECT_EQ(player.defence_bits, DefenceBit::immune_acid);
    EXPECT_EQ(player.timed_element_immunity, 20);
}

TEST_F(TimedEffects, ANewActionUndoesTheOldOne) {
    player.action = Action::form;
    player.defence_bits = DefenceBit::form_wind;
    set_creature_action(player, Action::searching);
    // Repeating the action that is already under way logs nothing, which is why two messages are
    // expected and not three.
    set_creature_action(player, Action::searching);
    EXPECT_TRUE(said("型を崩した。注意深く歩き始めた。"));
    EXPECT_EQ(message_count(), 2);
    EXPECT_TRUE(player.defence_bits.none());
}
