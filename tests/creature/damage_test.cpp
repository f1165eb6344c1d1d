#include "creature/damage.h"

#include <string>
#include <vector>

#include "core/directories.h"
#include "core/encoding.h"
#include "core/file.h"
#include "core/format.h"
#include "core/message_log.h"
#include "core/path.h"
#include "core/text.h"
#include "creature/experience.h"
#include "creature/timed_effects.h"
#include "game/panel.h"
#include "model/game_run.h"
#include "model/game_time.h"
#include "model/location.h"
#include "model/options.h"
#include "model/species_id.h"
#include "monster/describe.h"
#include "monster/monster_list.h"
#include "support/game_test.h"
#include "support/windowless_start.h"
#include "term/screen.h"
#include "world/map/appearance.h"
#include "world/map/drawing.h"

namespace {

class Damage : public GameTest {
protected:
    int hurt_player(DamageKind kind, int amount, std::string_view hit_from = "罠") {
        return damage_creature(nullptr, player, kind, amount, hit_from);
    }

    int slay(creature_record& monster, creature_record* killer) {
        return damage_creature(killer, monster, DamageKind::direct, monster.hp + 1, {});
    }

    creature_record& add_unique(Pos pos, int species) {
        current_level = 99;
        return add_monster(pos, species);
    }
};

} // namespace

TEST_F(Damage, DefencesApplyByKind) {
    const auto wraith = [](creature_record& who) { who.timed_wraith_form = 9; };
    const auto doubles = [](creature_record& who) { who.timed_multi_shadow = 9; };
    const auto barrier = [](creature_record& who) { who.timed_invulnerable = 9; };
    const auto empty_mind = [](creature_record& who) { who.defence_bits = DefenceBit::form_empty_mind; };
    const auto exposed = [](creature_record& who) {
        who.reckless_attack = true;
        who.defence_bits = DefenceBit::form_quick_draw;
    };
    const struct {
        void (*prepare)(creature_record&);
        DamageKind kind;
        int amount;
        int taken;
    } cases[] = {
        {wraith, DamageKind::hazard, 41, 20},      {wraith, DamageKind::cutting, 41, 41},
        {wraith, DamageKind::direct, 41, 41},      {doubles, DamageKind::attack, 40, 0},
        {doubles, DamageKind::hazard, 40, 40},     {barrier, DamageKind::cutting, 40, 40},
        {barrier, DamageKind::attack, 9000, 9000}, {barrier, DamageKind::fatigue, 40, 40},
        {empty_mind, DamageKind::cutting, 40, 20}, {exposed, DamageKind::direct, 40, 96},
    };
    turn_counter = 1001;
    for (const auto& row : cases) {
        clear_player_timed_effects();
        settle();
        player.hp = player.max_hp = 30000;
        row.prepare(player);
        EXPECT_EQ(hurt_player(row.kind, row.amount), row.taken) << &row - cases;
        EXPECT_EQ(player.hp, 30000 - row.taken) << &row - cases;
    }

    barrier(player);
    int hits = 0;
    for (int blow = 0; blow < 260; ++blow) hits += hurt_player(DamageKind::attack, 1) != 0;
    EXPECT_NEAR(hits, 20, 13);
}

TEST_F(Damage, ThePriceOfGenocideNeverKillsButWarns) {
    hitpoint_warning = 3;
    const int before = player.hp;
    EXPECT_EQ(hurt_player(DamageKind::genocide, 5000), before);
    EXPECT_EQ(player.hp, 0);
    EXPECT_FALSE(player.is_dead);
    EXPECT_TRUE(said("*** 警告:低ヒット・ポイント！ ***"));
}

TEST_F(Damage, ThePlayerDiesOnceAndAnUnnamedHitIsLaidToTheAttacker) {
    creature_record& rat = add_monster({3, 7});
    last_words = false;
    answer_in_turn({"n"});
    damage_creature(&rat, player, DamageKind::attack, 5000, {});
    EXPECT_TRUE(player.is_dead);
    EXPECT_TRUE(player.leaving_floor);
    EXPECT_EQ(player.death_cause, describe_creature(rat, describe_as_killer));
    EXPECT_TRUE(said("あなたは死にました。"));

    const int experience = rat.exp;
    EXPECT_EQ(damage_creature(&rat, player, DamageKind::attack, 5, "罠"), 0);
    EXPECT_EQ(rat.exp, experience);
}

// A monster learns from the wounds it deals the player, as from those it deals anyone else.
TEST_F(Damage, AMonsterGainsExperienceForWoundingThePlayer) {
    creature_record& rat = add_monster({3, 7});
    player.level = 20;
    player.hp = player.max_hp = 500;
    const int before = rat.exp;
    damage_creature(&rat, player, DamageKind::attack, 50, "罠");
    // 20 x 20 x 20 x 50 / ((1 + 2) x (1 + 1)) is far above what one blow may bring a level-1 monster.
    const int most_at_once = static_cast<int>((experience_table[2] - experience_table[1]) / 5);
    EXPECT_EQ(rat.exp, before + most_at_once);

    // A wound that the creature deals itself, as a blast thrown back at its caster, pays nothing.
    const int own_before = player.exp;
    damage_creature(&player, player, DamageKind::attack, 50, "跳ね返り");
    EXPECT_EQ(player.exp, own_before);
}

TEST_F(Damage, AMonsterThatGrowsOnItsWoundsGainsAStatInTheWordsTheGuideQuotes) {
    // The guide warns that a monster grows by hurting the player, and quotes the words of its gain.
    const std::string guide = beginners_guide();
    ASSERT_TRUE(contains_text(guide, "魔物もあなたを傷つけると経験を積み"));
    ASSERT_TRUE(contains_text(guide, "「ワーオ！○○はとても…なった！」"));

    creature_record& rat = add_monster({3, 7});
    rat.is_visible = true;
    player.hp = player.max_hp = 500;
    // The second level is the first that brings a stat.
    rat.exp = static_cast<std::int32_t>(experience_to_pass_level(rat, rat.level) - 1);
    damage_creature(&rat, player, DamageKind::attack, 50, "噛みつき");
    EXPECT_EQ(rat.level, 2);
    EXPECT_TRUE(said(format_text("ワーオ！%sはとても", rat.name)));
}

TEST_F(Damage, EmptyLastWordsAreNotKept) {
    answer_in_turn({"n", "\033", "\r"});
    hurt_player(DamageKind::direct, 5000, "Seppuku");
    EXPECT_EQ(player.death_cause, "切腹");
    EXPECT_EQ(player.parting_message, "");
    EXPECT_TRUE(said("あなたは死にました。"));
}

TEST_F(Damage, TheBeginnersGuideQuotesTheLastWordsPromptThatReturnPasses) {
    // The prompt comes with words already written in it; the guide quotes it and says that Return alone goes on.
    const std::string guide = beginners_guide();
    const std::size_t close = guide.find("」には、そのまま Enter を押せば");
    ASSERT_NE(close, std::string::npos) << "the guide does not say that Return passes the last words";
    const std::size_t open = guide.rfind("「", close) + std::string_view("「").size();
    const std::string quoted = guide.substr(open, close - open);

    answer_in_turn({"n", "\r"});
    hurt_player(DamageKind::attack, 5000);
    ASSERT_FALSE(last_question.empty());
    EXPECT_TRUE(last_question.front().starts_with(quoted)) << cp932_to_utf8(last_question.front());
    EXPECT_FALSE(player.parting_message.empty());
    EXPECT_TRUE(said(player.parting_message));
}

TEST_F(Damage, AWinnersSeppukuEndsWithAPoem) {
    winner_flag = 1;
    answer_in_turn({"n", "\033", "ab cd\r", "y", " "});
    hurt_player(DamageKind::cutting, 9999, "Seppuku");
    EXPECT_EQ(player.death_cause, "Seppuku");
    EXPECT_EQ(player.parting_message, "ab cd");
    EXPECT_EQ(last_question.at(3).at(48), 'a');
    EXPECT_EQ(last_question.at(5).at(44), 'd');
}

TEST_F(Damage, TheBeginnersGuideQuotesTheQuestionOfADeathAndSaysWhereItsPhotoGoes) {
    // A newcomer killed by a monster meets the photo question before anything else of the death; the guide quotes
    // it and says where each kind of photo is written: a text one always as dump.txt, an html one under the name
    // typed, both in the player's folder.
    std::string guide;
    File file = open_file_by_name(build_file_path(help_dir, "jstart.txt"), "r");
    while (const auto line = read_text_line(file)) guide += *line;
    const std::string_view opening = "倒されると、まず「";
    const std::size_t open = guide.find(opening);
    const std::size_t close = guide.find("」と聞かれます", open);
    ASSERT_NE(close, std::string::npos) << "the guide does not quote the question a death asks first";
    const std::string quoted = guide.substr(open + opening.size(), close - open - opening.size());
    EXPECT_TRUE(contains_text(guide, "lib/user/dump.txt"));

    last_words = false;
    const struct {
        std::vector<std::string> answers;
        const char* written;
    } cases[] = {{{"y", "y"}, "dump.txt"}, {{"y", "h", "last.html\r"}, "last.html"}};
    for (const auto& row_of_case : cases) {
        SCOPED_TRACE(row_of_case.written);
        player.is_dead = false;
        std::string first_question;
        screen.on_keys_exhausted = [&, next = 0U, otherwise = screen.on_keys_exhausted]() mutable {
            if (waits_at_more_prompt(screen) || next == row_of_case.answers.size()) return otherwise();
            if (next == 0) first_question = row(0);
            type(row_of_case.answers[next++]);
        };
        hurt_player(DamageKind::attack, 5000);
        EXPECT_TRUE(first_question.starts_with(quoted)) << cp932_to_utf8(first_question);
        EXPECT_FALSE(read_user_file(row_of_case.written).empty());
    }
}

TEST_F(Damage, AKilledMonsterIsCountedAndRemoved) {
    creature_record& rat = add_monster({3, 7});
    const SpeciesLore& lore = species_info[rat.species].lore;
    rat.is_visible = true;
    EXPECT_EQ(damage_creature(&player, rat, DamageKind::combat, rat.hp, {}), rat.max_hp);
    EXPECT_EQ(slay(rat, &player), 1);
    EXPECT_FALSE(monster_exists(rat));
    EXPECT_EQ(monster_at({3, 7}), nullptr);
    EXPECT_TRUE(said("を葬り去った。"));
    EXPECT_EQ(damage_creature(&player, rat, DamageKind::combat, 5, {}), 0);

    creature_record& unseen = add_monster({3, 8});
    unseen.is_visible = false;
    slay(unseen, nullptr);
    EXPECT_EQ(lore.deaths, 2);
    EXPECT_EQ(lore.kills, 1);
    EXPECT_EQ(lore.total_kills, 1);
}

TEST_F(Damage, TheKillIsPaidOnceTheBodyHasLeftTheMap) {
    creature_record& rat = add_monster({3, 7});
    const Pos grid = rat.pos();
    rat.hp = 0;
    request_map_redraw();
    settle();
    const auto drawn = [&] {
        return term_read_cell(panel_column_on_screen(grid.x), grid.y - panel_row_offset)->character;
    };
    const auto rat_symbol = drawn();
    ASSERT_EQ(rat_symbol, grid_appearance(player, grid).shown.symbol);

    // The level that the kill brings is announced with more messages than one line holds.
    player.exp = static_cast<std::int32_t>(experience_to_pass_level(player, 1) - 1);
    bool waited = false;
    screen.add_action([&] {
        waited = true;
        EXPECT_TRUE(contains_text(row(0), "レベル 2 にようこそ。"));
        EXPECT_NE(drawn(), rat_symbol) << "the dead rat is still drawn while the level-up waits";
        EXPECT_EQ(drawn(), grid_appearance(player, grid).shown.symbol);
    });
    slay(rat, &player);
    EXPECT_TRUE(waited);
    EXPECT_EQ(player.level, 2);
}

// The wound is paid before the hit points fall, so a killing blow whose wound alone brings a level
// announces it while the body still lies there, and the death is told after it. Putting the level off
// until the body is gone would move the level's stat draw behind the drops and pay the kill at the old
// level.
TEST_F(Damage, AKillingBlowsWoundBringsItsLevelBeforeTheDeathIsTold) {
    creature_record& rat = add_monster({3, 7});
    rat.is_visible = true;
    player.exp = static_cast<std::int32_t>(experience_to_pass_level(player, 1) - 1);
    bool body_there_at_level_up = false;
    screen.add_action([&] {
        if (contains_text(row(0), "レベル 2 にようこそ。")) body_there_at_level_up = monster_at({3, 7}) == &rat;
    });
    slay(rat, &player);
    EXPECT_TRUE(body_there_at_level_up);
    EXPECT_EQ(player.level, 2);

    std::string log;
    for (int age = message_count() - 1; age >= 0; --age) log += get_recent_message(age);
    const auto level_up = log.find("レベル 2 にようこそ。");
    ASSERT_NE(level_up, std::string::npos);
    EXPECT_LT(level_up, log.find("を葬り去った。"));
}

TEST_F(Damage, ATwinTakesTheJoinedFormWithIt) {
    species_info[species_id::joined_twins].max_alive = species_info[species_id::first_twin].max_alive = 1;
    slay(add_unique({3, 7}, species_id::first_twin), nullptr);
    EXPECT_EQ(species_info[species_id::first_twin].max_alive, 0);
    EXPECT_EQ(species_info[species_id::joined_twins].max_alive, 0);
    EXPECT_EQ(species_info[species_id::joined_twins].lore.kills, 1);
}

TEST_F(Damage, TheSecondLifeRisesWhereTheFirstFalls) {
    species_info[species_id::first_life].max_alive = species_info[species_id::second_life].max_alive = 1;
    slay(add_unique({3, 9}, species_id::first_life), nullptr);
    int risen = 0;
    for (const creature_record& monster : living_monsters()) risen += monster.species == species_id::second_life;
    EXPECT_EQ(risen, 1);
}

// A survivor is frightened when a hit leaves it no more than the hit took (four times in five), or when it is left
// with a tenth of its health or less; a hit that leaves it more than half frightens it never.
TEST_F(Damage, AHitAsLargeAsWhatIsLeftFrightensFourTimesInFive) {
    const struct {
        int max_hp;
        int hp;
        int amount;
        bool fearless;
        int least_percent;
        int most_percent;
    } cases[] = {
        {20, 20, 10, false, 74, 86}, // left with 10: the hit was as large
        {20, 20, 9, false, 0, 0},    // left with 11
        {13, 13, 12, false, 82, 94}, // left with 1 of 13: 4 in 10 by the wound, then 4 in 5 of the rest
        {100, 6, 1, false, 54, 66},  // left with a twentieth: 6 in 10
        {20, 20, 10, true, 0, 0},
    };
    constexpr int tries = 1000;
    for (const auto& test : cases) {
        int afraid = 0;
        for (int i = 0; i < tries; ++i) {
            creature_record& monster = add_monster({3, 7});
            monster.max_hp = test.max_hp;
            monster.hp = test.hp;
            monster.fearless = test.fearless;
            damage_creature(nullptr, monster, DamageKind::combat, test.amount, {});
            afraid += monster.timed_afraid > 0;
            // A hit as large as what is left gives 21 to 30 turns of fear, a smaller wound the more the less is left.
            if (test.max_hp == 20 && monster.timed_afraid > 0) {
                EXPECT_TRUE(monster.timed_afraid >= 21 && monster.timed_afraid <= 30) << monster.timed_afraid;
            }
            delete_monster_record(monster);
        }
        const int percent = afraid * 100 / tries;
        EXPECT_GE(percent, test.least_percent) << test.hp << " less " << test.amount << " of " << test.max_hp;
        EXPECT_LE(percent, test.most_percent) << test.hp << " less " << test.amount << " of " << test.max_hp;
    }
}
