/*
 * Casts realm spells through dispatch_realm_spell on a live player and floor, and checks what they
 * do to the caster, the monsters, the objects and the aiming state. The fixture starts with an
 * empty inventory; a test builds its floor, sets the level and queues keys with answer() before
 * the cast that will prompt. A false result means the spell was cancelled, while a cast without
 * effect still counts as made. Many effects are rolled, so tests compare with the bounds of the
 * dice, repeat the cast or follow the outcome that occurred. Stored targets, direction and pet
 * targeting are globals, so they are set before the cast that reads them.
 */
#include <gtest/gtest.h>

#include "core/command_state.h"
#include "core/message.h"
#include "core/message_log.h"
#include "core/random.h"
#include "core/text.h"
#include "creature/kinds.h"
#include "effect/projection/path.h"
#include "magic/realm/crusade.h"
#include "magic/realm/daemon.h"
#include "magic/realm/info_lines.h"
#include "magic/realm/realm_spell.h"
#include "magic/realm/trump.h"
#include "model/creature.h"
#include "model/ego_id.h"
#include "model/object_list.h"
#include "model/options.h"
#include "model/species.h"
#include "model/sval.h"
#include "model/target.h"
#include "monster/monster_list.h"
#include "object/drop.h"
#include "object/make/make_object.h"
#include "support/game_test.h"

namespace {

TEST(RealmTexts, EveryNameAndDescriptionFitsTheBrowser) {
    // A default record is enough, since names and descriptions have to be available without a
    // class, a level or a floor.
    creature_record caster;
    for (const Realm realm : {Realm::trump, Realm::arcane, Realm::craft, Realm::daemon, Realm::crusade, Realm::music,
                              Realm::hissatsu, Realm::hex}) {
        for (int spell = 0; spell < spells_per_realm; ++spell) {
            const std::string name = dispatch_realm_spell(caster, realm, spell, spell_mode::name).value();
            const std::string text = dispatch_realm_spell(caster, realm, spell, spell_mode::description).value();
            EXPECT_FALSE(name.empty()) << index_of(realm) << " " << spell;
            EXPECT_FALSE(text.empty()) << index_of(realm) << " " << spell;
            // The limit is 4 lines of 62 columns, 4 * 62 = 248. Wrapping can leave lines partly
            // empty, so a text under this size may still need a fifth line, and the split is
            // checked as well.
            EXPECT_LT(text.size(), 248U) << index_of(realm) << " " << spell;
            EXPECT_LE(split_text_into_lines(62, text).size(), 4U) << index_of(realm) << " " << spell;
        }
    }
}

class TrumpToCrusade : public GameTest {
protected:
    TrumpToCrusade() { empty_inventory(); }

    SpellResult cast(Realm realm, int spell) { return dispatch_realm_spell(player, realm, spell, spell_mode::cast); }
    /// Types the answers to the next prompt, without a more-prompt in the way.
    void answer(std::string_view keys) {
        show_message();
        type(keys);
    }
    // The player stands in the middle, at row 3 and column 5, with free grids on all sides for
    // summoned monsters. The grid {2, 6} used further down is a diagonal neighbour.
    void open_room() {
        build_floor(
            {"###########", "#.........#", "#.........#", "#....@....#", "#.........#", "#.........#", "###########"});
    }
};

TEST_F(TrumpToCrusade, InfoLinesFollowTheCastersLevel) {
    // Realm, spell, class, level and the expected line. Where one spell appears at two levels, the
    // pair pins its growth: 3 + (level - 1) / 5 dice give 3 at level 1 and 12 at level 50. Class
    // can matter too: for daemon spell 7 a mage of level 30 adds 30 + 15 = 45, while a priest of
    // level 29 adds 29 + 7 = 36. Craft spell 2 has nothing to show and yields an empty line.
    const InfoCase cases[] = {
        {Realm::arcane, 0, Class::mage, 1, "損傷:3d3"},
        {Realm::arcane, 0, Class::mage, 50, "損傷:12d3"},
        {Realm::arcane, 21, Class::mage, 10, "損傷:1d30+20"},
        {Realm::arcane, 4, Class::mage, 10, "範囲:10"},
        {Realm::arcane, 5, Class::mage, 1, "損傷:2d0"},
        {Realm::arcane, 7, Class::mage, 10, "回復:2d8"},
        {Realm::arcane, 14, Class::mage, 10, "期間:20+1d20"},
        {Realm::arcane, 19, Class::mage, 10, "範囲:50"},
        {Realm::arcane, 22, Class::mage, 10, "損傷:6d8"},
        {Realm::arcane, 28, Class::mage, 10, "損傷:85"},
        {Realm::arcane, 31, Class::mage, 10, "期間:25+1d30"},
        {Realm::daemon, 0, Class::mage, 1, "損傷:3d4"},
        {Realm::daemon, 11, Class::mage, 5, "損傷:11d8"},
        {Realm::daemon, 12, Class::mage, 10, "損傷:65"},
        {Realm::daemon, 30, Class::mage, 10, "損傷:600"},
        {Realm::daemon, 5, Class::mage, 1, "損傷:5d8"},
        {Realm::daemon, 5, Class::mage, 45, "損傷:16d8"},
        {Realm::daemon, 7, Class::mage, 30, "損傷:3d6+45"},
        {Realm::daemon, 7, Class::priest, 29, "損傷:3d6+36"},
        {Realm::daemon, 16, Class::mage, 30, "期間:30+1d25"},
        {Realm::daemon, 18, Class::mage, 10, "損傷:65"},
        {Realm::daemon, 21, Class::mage, 10, "損傷:d20+d20"},
        {Realm::daemon, 26, Class::mage, 10, "損傷:30+30"},
        {Realm::crusade, 6, Class::priest, 1, "損傷:各3d2"},
        {Realm::crusade, 6, Class::priest, 46, "損傷:各8d2"},
        {Realm::crusade, 9, Class::priest, 30, "損傷:3d6+45"},
        {Realm::crusade, 13, Class::priest, 10, "期間:25+1d30"},
        {Realm::crusade, 15, Class::priest, 10, "損:1d60/回100"},
        {Realm::crusade, 30, Class::priest, 40, "回100/損160+220"},
        {Realm::crusade, 0, Class::priest, 50, "損傷:12d4"},
        {Realm::crusade, 10, Class::priest, 10, "損傷:1d10"},
        {Realm::crusade, 14, Class::priest, 10, "損傷:50"},
        {Realm::crusade, 22, Class::priest, 10, "損傷:120"},
        {Realm::craft, 13, Class::mage, 10, "期間:30+1d25"},
        {Realm::craft, 19, Class::mage, 30, "期間:30+1d50"},
        {Realm::craft, 20, Class::mage, 31, "期間:15+1d15"},
        {Realm::craft, 2, Class::mage, 31, ""},
        {Realm::trump, 0, Class::mage, 10, "範囲:10"},
        {Realm::trump, 5, Class::mage, 10, "期間:25+1d30"},
        {Realm::trump, 2, Class::mage, 10, "ランダム"},
        {Realm::trump, 8, Class::mage, 20, "最大重量:1.3kg"},
        {Realm::trump, 13, Class::mage, 20, "範囲:20"},
        {Realm::trump, 26, Class::mage, 20, "回復:400"},
        {Realm::trump, 28, Class::mage, 20, "損傷:各40"},
    };
    expect_info_lines(player, cases);
}

TEST_F(TrumpToCrusade, CancellingTheAimCancelsTheSpell) {
    const std::pair<Realm, int> aimed[] = {{Realm::arcane, 0}, {Realm::daemon, 12}, {Realm::crusade, 29},
                                           {Realm::trump, 6},  {Realm::daemon, 30}, {Realm::crusade, 14}};
    // Daemon spell 30 wounds its own caster when it is cast, so unchanged hit points show that the
    // cancel came before that price.
    const int hp = player.hp;
    for (const auto& [realm, spell] : aimed) {
        answer("\033");
        EXPECT_FALSE(cast(realm, spell)) << index_of(realm) << " " << spell;
    }
    EXPECT_EQ(player.hp, hp);
}

TEST_F(TrumpToCrusade, HealingSpellsCloseCutsByTheirRule) {
    // Starting from 1 hit point leaves room for the healing to show.
    player.hp = 1;
    player.timed_cut = 60;
    EXPECT_TRUE(cast(Realm::arcane, 18));
    EXPECT_EQ(player.timed_cut, 0);
    EXPECT_GT(player.hp, 1);

    // The lesser healing only eases a wound: a cut of 30 drops to 20 and stays open.
    player.timed_cut = 30;
    EXPECT_TRUE(cast(Realm::arcane, 7));
    EXPECT_EQ(player.timed_cut, 20);
}

TEST_F(TrumpToCrusade, ClairvoyanceGivesNoTimedTelepathyToOneWhoHasIt) {
    // With permanent telepathy the timed one must stay at 0; the second cast shows that the same
    // spell does grant it otherwise.
    player.telepathy = true;
    EXPECT_TRUE(cast(Realm::arcane, 31));
    EXPECT_EQ(player.timed_telepathy, 0);
    player.telepathy = false;
    EXPECT_TRUE(cast(Realm::arcane, 31));
    // The duration is 25+1d30, so 26 is the shortest possible.
    EXPECT_GE(player.timed_telepathy, 26);
}

TEST_F(TrumpToCrusade, SummonsThatFindNoRoomAreStillCast) {
    // Walls on every side leave no free grid near the caster. The three casts must still return a
    // result, with a message saying that nothing came.
    build_floor({"###", "#@#", "###"});
    EXPECT_TRUE(cast(Realm::arcane, 25));
    EXPECT_TRUE(said("エレメンタルは現れなかった。"));
    EXPECT_TRUE(cast(Realm::craft, 22));
    EXPECT_TRUE(said("うまくゴーレムを作れなかった。"));
    EXPECT_TRUE(cast(Realm::daemon, 6));
    EXPECT_TRUE(said("古代の死霊は現れなかった。"));
}

TEST_F(TrumpToCrusade, TheMonsterCardCallsMoreMonstersWithLevel) {
    open_room();
    player.class_index = Class::mage;
    // At this level the card makes no call at all, yet the cast succeeds.
    player.level = 5;
    EXPECT_TRUE(cast(Realm::trump, 19));
    EXPECT_TRUE(said("誰もあなたのカードの呼び声に答えない。"));
    EXPECT_EQ(live_monster_count, 0);

    player.level = 25;
    EXPECT_TRUE(cast(Realm::trump, 19));
    EXPECT_GE(live_monster_count, 2); // two calls, each of which may bring a group
    // Members of a group that came along must be pets too, not only the monsters called directly.
    for (creature_record& monster : living_monsters()) EXPECT_TRUE(monster.is_pet());
}

TEST_F(TrumpToCrusade, AFailedCardStillSummonsButHostile) {
    open_room();
    player.level = 30;
    dispatch_realm_spell(player, Realm::trump, 7, spell_mode::failed);
    // The test stops here on any other count, because the last check compares with this single
    // animal.
    ASSERT_EQ(live_monster_count, 1);
    EXPECT_TRUE(said("召喚された動物は怒っている！"));
    for (creature_record& monster : living_monsters()) EXPECT_FALSE(monster.is_pet());

    // The ancient dragon card calls nothing when it fails, and other spells do nothing either.
    dispatch_realm_spell(player, Realm::trump, 31, spell_mode::failed);
    dispatch_realm_spell(player, Realm::trump, 0, spell_mode::failed);
    EXPECT_EQ(live_monster_count, 1);
}

TEST_F(TrumpToCrusade, TheBloodCurseAlwaysHurtsTheCaster) {
    open_room();
    // A round total makes the price readable: the caster loses between 21 and 50 hit points, so
    // 479 is the best case and 450 the worst.
    player.hp = player.max_hp = 500;
    answer("6");
    EXPECT_TRUE(cast(Realm::daemon, 30));
    EXPECT_GE(player.hp, 450);
    EXPECT_LE(player.hp, 479);
}

TEST_F(TrumpToCrusade, AGreaterDemonTakesOneCorpseOfThePile) {
    open_room();
    player.level = 40;
    object_record corpse = make_plain_object(Tval::corpse, sval::corpse::corpse);
    // A corpse keeps the species it came from in pval, and that species decides whether the corpse
    // is fit for the sacrifice.
    corpse.pval = static_cast<std::int16_t>(find_species([](const Species& s) { return s.symbol == 'p'; }));
    corpse.number = 1;
    EXPECT_TRUE(is_sacrificial_corpse(player, corpse));
    // Dropped on the player's own grid, so that "-" at the item prompt can reach it on the floor.
    // An index of 0 would mean that no object was placed.
    const int index = drop_object_near(corpse, 0, player.pos());
    ASSERT_GT(index, 0);

    answer("\033");
    EXPECT_FALSE(cast(Realm::daemon, 28));
    answer("-");
    EXPECT_TRUE(cast(Realm::daemon, 28));
    // Whether a demon comes is left to chance, so both outcomes are accepted. The corpse must be
    // gone only if one came; the pile holds a single corpse, so taking one removes the object.
    if (said("硫黄の悪臭が充満した。")) {
        EXPECT_FALSE(object_list[index].exists());
    } else {
        EXPECT_TRUE(said("悪魔は現れなかった。"));
        EXPECT_TRUE(object_list[index].exists());
    }
}

TEST_F(TrumpToCrusade, ACalledDemonDecidesWhetherItServesBeforeHowStrongItIs) {
    // Two demons in three obey; that chance is the first thing the call draws, and the demon's level comes after.
    player.level = 40;
    int called = 0;
    int wrong = 0;
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        open_room();
        bool serves = false;
        {
            // The first draw for this seed is previewed in a scope of its own. The cast below
            // starts from the same seed, so its own first draw must be the same number.
            const SimpleRandomMode seeded(seed);
            serves = random_below(3) != 0;
        }
        // Without this, said() could find the messages of an earlier round.
        clear_message_log();
        {
            const SimpleRandomMode seeded(seed);
            EXPECT_TRUE(cast(Realm::daemon, 15));
        }
        // No demon answered, so there is no service to compare with the preview.
        if (!said("硫黄の悪臭が充満した。")) continue;
        ++called;
        if (said("「ご用でございますか、ご主人様」") != serves) ++wrong;
    }
    // Guards the check below, which would also hold if hardly any call had succeeded.
    EXPECT_GT(called, 20);
    EXPECT_EQ(wrong, 0);
}

TEST_F(TrumpToCrusade, TheHolyBladeRefusesAnEgoWeaponButIsStillSpent) {
    ++player.equip_count;
    // The reference stays on the inventory slot, so changes made by the spell can be read from it.
    object_record& sword = player.inventory[slot::first_hand] = make_plain_object(Tval::sword, sval::sword::dagger);
    sword.name2 = ego_id::sharpness;
    // Chooses the wielded sword. The refusal still returns a result, which means the spell counts
    // as cast.
    answer("a");
    EXPECT_TRUE(cast(Realm::crusade, 21));
    EXPECT_TRUE(said("属性付加に失敗した。"));
    EXPECT_EQ(sword.name2, ego_id::sharpness);

    // Without an ego the same sword is accepted, so the refusal above came from name2 alone.
    sword.name2 = 0;
    answer("a");
    EXPECT_TRUE(cast(Realm::crusade, 21));
    EXPECT_EQ(sword.name2, ego_id::slay_evil);
    EXPECT_EQ(sword.discount, 99);
}

TEST_F(TrumpToCrusade, DisintegrationRainEndsAtAnAimOnTheCastersOwnGrid) {
    open_room();
    player.level = 30;
    creature_record& monster = add_tough_monster({2, 6}, 30000);
    // The stored grid is what "5" at the direction prompt aims at. Being the caster's own grid, it
    // leaves the rain no path to travel, and the balls must fall around the caster, where the
    // monster is.
    target_index = target_is_grid;
    target_pos = player.pos();
    answer("5");
    EXPECT_TRUE(rain_disintegration_balls(player, 100));
    EXPECT_LT(monster.hp, 30000);
}

TEST_F(TrumpToCrusade, DisintegrationRainIntoANearWallCentresOnTheCaster) {
    build_floor({"#####", "#.@##", "#####"});
    creature_record& monster = add_tough_monster({1, 1}, 30000);
    // Few of the grids around the caster can take a ball, so a single rain may miss; centred anywhere else, no rain
    // would ever reach the monster behind the caster.
    for (int rain = 0; rain < 8 && monster.hp == 30000; ++rain) {
        answer("6");
        EXPECT_TRUE(rain_disintegration_balls(player, 100));
    }
    EXPECT_LT(monster.hp, 30000);
}

TEST_F(TrumpToCrusade, TheBallThatSendsEvilAwayFliesAndAWallStopsIt) {
    // The target must be one the spell can move: an undead without resistance to teleportation.
    // Otherwise it would stay in the open as well.
    const int evil = find_species(
        [](const Species& species) { return is_undead_species(species) && !species.has(Trait::resists_teleport); });
    struct Case {
        const char* what;
        // The list does not own its rows; they stay valid because their array lives as long as the
        // cases array it initializes.
        std::initializer_list<std::string_view> floor;
        bool sent_away;
    };
    const Case cases[] = {
        {"in the open", {"#######", "#@....#", "#######"}, true},
        {"behind a wall", {"#######", "#@.#..#", "#######"}, false},
    };
    for (const Case& c : cases) {
        build_floor(c.floor);
        const creature_record& monster = add_monster({1, 4}, evil);
        target_index = target_is_grid;
        // The aim is the monster's exact grid in both cases, so only the wall in column 3 makes
        // the difference.
        target_pos = monster.pos();
        answer("5");
        // The spell is spent even when the wall stops the ball.
        EXPECT_TRUE(cast(Realm::crusade, 8)) << c.what;
        EXPECT_EQ(monster_at({1, 4}) == nullptr, c.sent_away) << c.what;
    }
}

TEST_F(TrumpToCrusade, PromptsThatWidenTheAimPutTheOldLimitsBack) {
    // The limit starts out as false, so finding it false again after a cancelled aim and after a
    // completed one shows that both ways out restore it.
    target_pet = false;
    answer("\033");
    EXPECT_FALSE(cast(Realm::trump, 11));
    EXPECT_FALSE(target_pet);
    answer("6");
    EXPECT_TRUE(cast(Realm::trump, 26));
    EXPECT_FALSE(target_pet);

    command_direction = 0; // a new command forgets the last one's direction
    answer("\033");
    EXPECT_FALSE(cast(Realm::trump, 16));
    // Zero stands for no override. A value left behind by the cancelled prompt would alter the
    // range of later projections.
    EXPECT_EQ(projection_range_override, 0);
}

TEST_F(TrumpToCrusade, EachResistanceOfTheCraftGetsItsOwnDuration) {
    EXPECT_TRUE(cast(Realm::craft, 18));
    // The five timers are set apart from one another, so each is held to the bounds of 20+1d20 by
    // itself.
    for (const int turns : {player.timed_resist_acid, player.timed_resist_elec, player.timed_resist_fire,
                            player.timed_resist_cold, player.timed_resist_poison}) {
        EXPECT_GE(turns, 21);
        EXPECT_LE(turns, 40);
    }
}

TEST_F(TrumpToCrusade, TheCrusadeCallsHastedKnightsAndBlessesTheCaster) {
    open_room();
    player.level = 45;
    EXPECT_TRUE(cast(Realm::crusade, 31));
    EXPECT_GT(live_monster_count, 0);
    for (creature_record& knight : living_monsters()) EXPECT_TRUE(knight.is_pet());
    EXPECT_GT(player.timed_hero, 25);
    EXPECT_GT(player.timed_blessed, 25);
    // The bound for haste equals the level of 45 set above; the other blessings are held to 25.
    EXPECT_GT(player.timed_fast, 45);
    EXPECT_GT(player.timed_protection_from_evil, 25);
}

} // namespace
