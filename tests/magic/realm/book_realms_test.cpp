/*
 * Casts book spells, and a few from other realms, through dispatch_realm_spell and checks what
 * they say and do. Two tests read info lines, names and descriptions from a default record; the
 * rest use RealmCasts, whose player is a level 30 mage. A cast test queues its keys with
 * answer_in_turn, calls cast, then looks at monsters, the player, the message log or globals such
 * as target_index. A result without a value means the spell was cancelled, while empty text means
 * it was cast.
 */
#include <cstdint>
#include <utility>
#include <vector>

#include "core/command_state.h"
#include "core/encoding.h"
#include "core/message_log.h"
#include "core/scoped_value.h"
#include "core/text.h"
#include "creature/kinds.h"
#include "effect/projection/path.h"
#include "magic/realm/info_lines.h"
#include "magic/realm/realm_spell.h"
#include "magic/realm/wild_magic.h"
#include "model/target.h"
#include "monster/describe.h"
#include "monster/monster_list.h"
#include "support/game_test.h"
#include "support/random_mark.h"

namespace {

// Hit points for monsters that must outlive a test; ten casts of at most 32 damage take no more
// than 320.
constexpr int plenty = 5000;
constexpr Realm book_realms[] = {Realm::life, Realm::sorcery, Realm::nature, Realm::chaos, Realm::death};

TEST(BookRealms, InfoLinesFollowTheCastersLevel) {
    // Each row gives realm, spell, class, level and expected line. Life spell 2 rolls 3 + (level -
    // 1) / 5 dice, so level 11 gives 3 + 2 = 5 and the text 5d4. Chaos spell 4 stands twice at
    // level 40 because class counts too: +60 for a mage, +50 for a warrior-mage.
    const InfoCase cases[] = {
        {Realm::life, 2, Class::priest, 11, "損傷:5d4"},
        {Realm::life, 9, Class::priest, 25, "損傷:13d8"},
        {Realm::life, 9, Class::priest, 1, "損傷:7d8"},
        {Realm::life, 31, Class::priest, 30, "期間:15+1d15"},
        {Realm::life, 14, Class::priest, 30, "回復:300"},
        {Realm::life, 6, Class::priest, 30, ""},
        {Realm::sorcery, 13, Class::mage, 30, "期間:30+1d50"},
        {Realm::sorcery, 25, Class::mage, 30, "損傷:7d7+30"},
        {Realm::sorcery, 26, Class::mage, 40, "最大重量:2.7kg"},
        {Realm::sorcery, 22, Class::mage, 40, "遅延:15+1d20"},
        {Realm::nature, 1, Class::ranger, 30, "損傷:8d4 射程7"},
        {Realm::nature, 31, Class::ranger, 30, "損傷:120+130"},
        {Realm::nature, 29, Class::ranger, 30, "損傷:75"},
        {Realm::chaos, 4, Class::mage, 40, "損傷:3d5+60"},
        {Realm::chaos, 4, Class::warrior_mage, 40, "損傷:3d5+50"},
        {Realm::chaos, 26, Class::mage, 40, "損傷:210"},
        {Realm::chaos, 25, Class::mage, 40, "損傷:各80"},
        {Realm::chaos, 27, Class::mage, 40, "損傷:150 / 250"},
        {Realm::chaos, 8, Class::mage, 40, "ランダム"},
        {Realm::death, 13, Class::mage, 30, "損傷:1d60+60"},
        {Realm::death, 27, Class::mage, 30, "期間:25+1d25"},
        {Realm::death, 21, Class::mage, 30, "損傷:3*100"},
        {Realm::death, 10, Class::mage, 30, "損傷:60"},
        // Lines that several realms build alike.
        {Realm::life, 11, Class::priest, 30, "期間:20+1d20"},
        {Realm::sorcery, 1, Class::mage, 30, "範囲:10"},
        {Realm::sorcery, 5, Class::mage, 30, "範囲:150"},
        {Realm::sorcery, 18, Class::mage, 30, "期間:25+1d30"},
        {Realm::sorcery, 27, Class::mage, 30, "期間:25+1d30"},
        {Realm::sorcery, 30, Class::mage, 30, "効力:120"},
        {Realm::nature, 7, Class::ranger, 30, "回復:2d8"},
        {Realm::nature, 8, Class::ranger, 30, "損傷:1d30+20"},
        {Realm::nature, 12, Class::ranger, 30, "損傷:6d8"},
        {Realm::nature, 15, Class::ranger, 30, "回復:500"},
        {Realm::nature, 17, Class::ranger, 30, "期間:20+1d30"},
        {Realm::chaos, 0, Class::mage, 1, "損傷:3d4"},
        {Realm::death, 5, Class::mage, 30, "期間:20+1d20"},
        {Realm::death, 8, Class::mage, 30, "損傷:3d6+45"},
    };
    creature_record caster;
    expect_info_lines(caster, cases);
}

TEST(BookRealms, EverySpellHasANameAndADescriptionThatFitsTheBrowser) {
    creature_record caster;
    for (const Realm realm : book_realms) {
        for (int spell = 0; spell < spells_per_realm; ++spell) {
            const std::string name = dispatch_realm_spell(caster, realm, spell, spell_mode::name).value();
            const std::string text = dispatch_realm_spell(caster, realm, spell, spell_mode::description).value();
            EXPECT_FALSE(name.empty());
            EXPECT_FALSE(text.empty()) << name;
            // size() counts bytes, and 248 is four lines of 62. The split is checked separately,
            // since lines that break early can push a shorter text onto a fifth line.
            EXPECT_LT(text.size(), 248U) << name;
            EXPECT_LE(split_text_into_lines(62, text).size(), 4U) << name;
            // For these modes the dispatcher must still answer with empty text, not with a missing
            // value.
            for (const spell_mode mode : {spell_mode::failed, spell_mode::stop, spell_mode::upkeep}) {
                EXPECT_EQ(dispatch_realm_spell(caster, realm, spell, mode), "");
            }
        }
    }
}

class RealmCasts : public GameTest {
protected:
    RealmCasts() {
        // The two realms chosen here do not limit cast, which names its realm itself and is used
        // for life, sorcery and nature too.
        become({.class_index = Class::mage, .first_realm = Realm::chaos, .second_realm = Realm::death, .level = 30});
    }

    SpellResult cast(Realm realm, int spell) { return dispatch_realm_spell(player, realm, spell, spell_mode::cast); }
};

TEST_F(RealmCasts, AimedSpellsHurtTheMonsterOrAreCancelledWithTheirDirection) {
    creature_record& monster = add_tough_monster({3, 8}, plenty);
    answer_in_turn({"\033"});
    EXPECT_FALSE(cast(Realm::life, 2));
    EXPECT_EQ(monster.hp, plenty);

    // A wound is shrugged off now and then, and otherwise deals its dice.
    const int dice = 3 + (30 - 1) / 5;
    // At level 30 the dice are 3 + 29 / 5 = 8, so a wound lies between 8 and 32. The counter fails
    // the test if all ten casts were shrugged off and no range was checked.
    int wounded = 0;
    for (int casts = 0; casts < 10; ++casts) {
        const int hp = monster.hp;
        answer_in_turn({"6"});
        EXPECT_EQ(cast(Realm::life, 2), "");
        if (hp == monster.hp) continue;
        ++wounded;
        EXPECT_GE(hp - monster.hp, dice);
        EXPECT_LE(hp - monster.hp, 4 * dice);
    }
    EXPECT_GT(wounded, 0);

    const int before = monster.hp;
    // With one hit point left the caster must deal exactly one point of damage, which ties this
    // spell's strength to the caster's hit points.
    player.hp = 1;
    answer_in_turn({"6"});
    cast(Realm::chaos, 30);
    EXPECT_EQ(before - monster.hp, 1);
}

TEST_F(RealmCasts, HealingCuresAndTheFloorCanBeMadeBarren) {
    player.timed_cut = 30;
    cast(Realm::life, 5);
    EXPECT_EQ(player.timed_cut, 0);

    const int breeders = breeder_count;
    cast(Realm::life, 24);
    cast(Realm::life, 24);
    EXPECT_EQ(breeder_count, breeders + 200);
}

TEST_F(RealmCasts, RefusingAQuestionOrAnItemCancelsTheSpell) {
    // Each refusal, whether n or Escape, must end without a value, so that it differs from a spell
    // that was cast.
    answer_in_turn({"n"});
    EXPECT_FALSE(cast(Realm::sorcery, 21));
    answer_in_turn({"\033"});
    EXPECT_FALSE(cast(Realm::life, 17));
    answer_in_turn({"n"});
    EXPECT_FALSE(cast(Realm::chaos, 28));
}

TEST_F(RealmCasts, TheShortLightningBeamReachesOnlyItsRangeAndTheLimitDoesNotOutliveIt) {
    // Level sets the beam's reach: 2 grids at level 1, against 7 at level 30 in the info cases.
    // The monsters stand 2 and 4 grids away, one inside the reach and one outside.
    player.level = 1;
    creature_record& near = add_tough_monster({3, 8}, plenty);
    creature_record& far = add_tough_monster({3, 10}, plenty);
    answer_in_turn({"\033"});
    EXPECT_FALSE(cast(Realm::nature, 1));
    // The limit is a global, so a value left behind would shorten later projections. It must be
    // back at 0 after a cancelled aim as well as after a fired beam.
    EXPECT_EQ(projection_range_override, 0);

    answer_in_turn({"6"});
    cast(Realm::nature, 1);
    EXPECT_LT(near.hp, plenty);
    EXPECT_EQ(far.hp, plenty);
    EXPECT_EQ(projection_range_override, 0);
}

TEST_F(RealmCasts, AMonsterBeyondTheShortBeamIsNoTargetAndTheBeamFallsShortSilently) {
    // The guide says that such spells stop at their range, that * does not offer distant monsters,
    // and that falling short shows nothing yet costs MP and the turn. Rewording those sentences
    // there means changing them here.
    const std::string guide = beginners_guide();
    ASSERT_TRUE(contains_text(guide, "「射程」のある呪文はそのマス数までしか届かず、遠い相手は * の候補に出ません。"));
    ASSERT_TRUE(contains_text(guide, "届かなければ何も表示されず、MP とターンが使われます。"));

    // At the first level the beam reaches 2 grids: `*` at its aim offers the monster 2 grids off and not the one 4
    // off, so that `t` then marks the grid under the cursor, the caster's own. Each cast is a command of its own.
    become({.class_index = Class::mage, .first_realm = Realm::chaos, .second_realm = Realm::death, .level = 1});
    creature_record& near = add_tough_monster({3, 8}, plenty);
    creature_record& far = add_tough_monster({3, 10}, plenty);
    // Clears the direction so that the aim comes from the keys passed in, and expects empty text
    // even when the beam reaches nothing.
    const auto cast_aimed = [&](std::vector<std::string> keys) {
        command_direction = 0;
        answer_in_turn(std::move(keys));
        EXPECT_EQ(cast(Realm::nature, 1), "");
    };
    cast_aimed({"*", "t"});
    EXPECT_EQ(target_index, near.list_index);

    // With this monster gone, t marks a grid, which target_index records as target_is_grid instead
    // of a list index. The reference must not be used afterwards.
    delete_monster_record(near);
    const int messages = message_count();
    cast_aimed({"*", "t"});
    EXPECT_EQ(target_index, target_is_grid);
    cast_aimed({"6"});
    EXPECT_EQ(far.hp, plenty);
    EXPECT_EQ(message_count(), messages);
}

TEST_F(RealmCasts, ABoltThatFrightensTellsTheFearBeforeThePain) {
    // So little left of its most that it cannot keep its nerve; the fear belongs to the damage, the pain comes after.
    creature_record& monster = add_tough_monster({3, 8}, 10000);
    monster.hp = 100;
    answer_in_turn({"6"});
    cast(Realm::chaos, 0);
    ASSERT_GT(monster.timed_afraid, 0);
    const std::string name = describe_creature(monster);
    // Index 0 is the newest message and 1 the one before it, so the fear came first. The pain
    // message is matched by its subject alone.
    EXPECT_EQ(get_recent_message(1), name + "は恐怖に陥った！");
    EXPECT_TRUE(get_recent_message(0).starts_with(name + "は")) << cp932_to_utf8(get_recent_message(0));
}

TEST_F(RealmCasts, AnAnimalThatFindsNoRoomIsReportedAndTheCastStands) {
    // Walls on all eight sides leave no grid beside the caster. Failing to summon must still
    // return empty text, unlike cancelling.
    build_floor({"###", "#@#", "###"});
    EXPECT_EQ(cast(Realm::nature, 14), "");
    EXPECT_TRUE(said("動物は現れなかった。"));
}

TEST_F(RealmCasts, CallingChaosIsPaidForWhetherOrNotItsStormHitsAnything) {
    // Only a cancelled aim takes the spell back; a storm that meets nothing in an empty room was still cast.
    for (int casts = 0; casts < 10; ++casts) {
        answer_in_turn({"6"});
        EXPECT_EQ(cast(Realm::chaos, 27), "") << casts;
    }
}

TEST_F(RealmCasts, GlowingHandsAreLitOnce) {
    cast(Realm::chaos, 3);
    EXPECT_TRUE(player.attack_bits.has(AttackBit::glowing_hands));
    clear_message_log();
    EXPECT_EQ(cast(Realm::chaos, 3), "");
    EXPECT_FALSE(said("あなたの手は光り始めた。"));
}

TEST_F(RealmCasts, TheDrainFeedsOnlyWhatItHitsAndOnlyAHungryCaster) {
    player.hp = 10;
    // 3000 is low enough to be fed, as the next test shows, so unchanged food here comes from the
    // missing target.
    player.food = 3000;
    answer_in_turn({"6"});
    cast(Realm::death, 13);
    EXPECT_EQ(player.hp, 10);
    EXPECT_EQ(player.food, 3000);

    add_tough_monster({3, 8}, plenty);
    // At 15000 the caster is too full to be fed, yet the drain still heals: 1d60+60 gives at least
    // 61.
    player.food = 15000;
    answer_in_turn({"6"});
    cast(Realm::death, 13);
    EXPECT_GE(player.hp, 10 + 61);
    EXPECT_EQ(player.food, 15000);
}

TEST_F(RealmCasts, ADrainFeedsAHungryCasterByWhatItDrankShortOfGorged) {
    add_tough_monster({3, 8}, plenty);
    // At level 30 the drain is at least 61, so it always brings the most food that one drain can.
    const std::pair<int, int> cases[] = {{3000, 8000}, {12000, 14999}, {14999, 14999}};
    // A drain adds 5000 food up to a ceiling of 14999: 3000 becomes 8000, while 12000 would reach
    // 17000 and stops at 14999.
    for (const auto& [food, fed] : cases) {
        player.food = food;
        answer_in_turn({"6"});
        cast(Realm::death, 13);
        EXPECT_EQ(player.food, fed) << food;
    }
}

TEST_F(RealmCasts, TimedBoonsDrawTheirTurnsInTheOrderOfTheirRows) {
    using Counter = std::int16_t creature_record::*;
    // One roll of base plus a die with that many sides, and the counters it sets; several counters
    // in one Draw share the same number.
    struct Draw {
        int base;
        int sides;
        std::vector<Counter> counters;
    };
    struct Case {
        Realm realm;
        int spell;
        std::vector<Draw> draws;
    };
    const Draw cold = {20, 20, {&creature_record::timed_resist_cold}};
    const Draw fire = {20, 20, {&creature_record::timed_resist_fire}};
    const Draw elec = {20, 20, {&creature_record::timed_resist_elec}};
    const Draw acid = {20, 20, {&creature_record::timed_resist_acid}};
    const Draw poison = {20, 20, {&creature_record::timed_resist_poison}};
    const Draw telepathy = {25, 30, {&creature_record::timed_telepathy}};
    // The order of draws within a row is part of the expectation: life spell 11 must roll cold
    // before fire, or each counter would get the other's number.
    const Case cases[] = {
        {Realm::life, 11, {cold, fire}},
        {Realm::nature, 6, {cold, fire, elec}},
        {Realm::nature, 17, {{20, 30, {&creature_record::timed_stone_skin}}}},
        {Realm::nature, 18, {acid, elec, fire, cold, poison}},
        {Realm::death, 5, {poison}},
        {Realm::arcane, 14, {cold}},
        {Realm::arcane, 15, {fire}},
        {Realm::arcane, 16, {elec}},
        {Realm::arcane, 17, {acid}},
        {Realm::daemon, 3, {fire}},
        {Realm::daemon, 10, {{20, 20, {&creature_record::timed_resist_nether}}}},
        {Realm::daemon, 25, {{20, 20, {&creature_record::timed_resist_time}}}},
        {Realm::daemon,
         17,
         {{20,
           20,
           {&creature_record::timed_resist_fire, &creature_record::timed_resist_cold,
            &creature_record::timed_fire_aura}}}},
        {Realm::sorcery, 18, {telepathy}},
        {Realm::trump, 5, {telepathy}},
        {Realm::daemon, 16, {telepathy}},
    };
    for (const Case& c : cases) {
        for (const Draw& draw : c.draws) {
            // Turns left over from an earlier row could alter what the spell sets.
            for (const Counter counter : draw.counters) player.*counter = 0;
        }
        // Taken right before the cast, to keep the generator's state for the replay below.
        const RandomMark before;
        EXPECT_TRUE(cast(c.realm, c.spell));
        std::vector<int> turns;
        for (const Draw& draw : c.draws) {
            for (const Counter counter : draw.counters) turns.push_back(player.*counter);
        }
        // All three parts of the state go back, so that random_below repeats the spell's own
        // numbers. An extra draw inside the spell before or between these rolls would shift the
        // sequence and fail the comparison.
        rng_table = before.table;
        rng_index = before.index;
        rng_simple_state = before.simple_state;
        std::vector<int> expected;
        for (const Draw& draw : c.draws) {
            const int drawn = random_below(draw.sides) + draw.base + 1;
            for (std::size_t n = 0; n < draw.counters.size(); ++n) expected.push_back(drawn);
        }
        EXPECT_EQ(turns, expected) << index_of(c.realm) << " " << c.spell;
    }
}

TEST_F(RealmCasts, HellfireCostsTheCasterDearly) {
    // Enough hit points to bear the whole cost, which must lie within 21 to 50, the span of
    // 20+1d30.
    player.hp = player.max_hp = 500;
    answer_in_turn({"6"});
    cast(Realm::death, 30);
    EXPECT_GE(500 - player.hp, 21);
    EXPECT_LE(500 - player.hp, 50);
}

TEST_F(RealmCasts, EvilIsSensedWithinItsRange) {
    const int evil = find_species(is_undead_species);
    add_monster({1, 1}, evil);
    cast(Realm::death, 2);
    EXPECT_TRUE(said("邪悪な生物の存在を感じとった！"));
}

TEST_F(RealmCasts, TheWeakestWildMagicOnlyMovesOrDarkens) {
    for (int tries = 0; tries < 8; ++tries) {
        // Read anew on each try, since an earlier one may have moved the player; clearing the log
        // likewise keeps an old darkness message from counting.
        const Pos start = player.pos();
        clear_message_log();
        wild_magic_effect(player, 0);
        EXPECT_TRUE(player.pos() != start || said("暗闇が辺りを覆った。"));
    }
}

} // namespace
