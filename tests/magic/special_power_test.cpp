/*
 * Follows the special powers from the list built for a character, through the menu and the odds of
 * success, to the mana, hit points and energy a use takes. Tests shape the player with become()
 * and mutate(), then either inspect the list from powers() or run the command with use_power().
 * Keys and screen checks are queued in advance and consumed in order while the command waits for
 * input, so they have to be set up before it runs. command_energy tells a use that took the turn
 * from one that was refused or left.
 */
#include <string>
#include <vector>

#include "core/command_state.h"
#include "core/input_options.h"
#include "core/scoped_value.h"
#include "core/sound_request.h"
#include "creature/class_table.h"
#include "magic/power/mutation.h"
#include "magic/power/mutation_table.h"
#include "magic/power/special_power.h"
#include "model/player_turn.h"
#include "support/game_test.h"
#include "term/terminal.h"

namespace {

// Keeps the order of the list, so comparing the names also checks where each row stands in the
// menu.
std::vector<std::string> names_of(const std::vector<power_entry>& list) {
    std::vector<std::string> names;
    for (const power_entry& entry : list) names.push_back(entry.name);
    return names;
}

int roll_of(Trait trait) {
    // The lookup is dereferenced unchecked, so the trait must have a row in the mutation table.
    return mutation_kinds[*mutation_row_of(trait)].first_roll;
}

class SpecialPowerTest : public GameTest {
protected:
    std::vector<power_entry> powers() const { return special_power_list(player); }

    // Passing the first roll that belongs to the trait makes add_mutation pick that mutation
    // instead of leaving it to chance. A failed assertion leaves only this helper, not the test
    // that called it.
    void mutate(Trait trait) { ASSERT_TRUE(add_mutation(player, roll_of(trait), false)); }

    /// Runs the command as the key 'U' does.
    void use_power(std::string_view keys = {}) {
        // The keys must be waiting before the command starts, because it reads them while it runs.
        type(keys);
        use_special_power();
    }

    // Cost and number are 0, so that level, difficulty and stat alone decide the outcome.
    static power_entry entry(int level, int difficulty, Stat stat = Stat::constitution) {
        return {"試し", level, 0, stat, difficulty, 0};
    }
};

TEST_F(SpecialPowerTest, ListHoldsThePowersOfClassRealmAndRace) {
    struct Case {
        Character character;
        std::vector<std::string> names;
    };
    // Powers of the class come before those of the race, as the dwarf mage shows. The realm can
    // change the class power: a high mage gets a different one for hex than for sorcery.
    const std::vector<Case> cases = {
        {{.class_index = Class::warrior}, {"剣の舞い"}},
        {{.class_index = Class::commoner}, {}},
        {{.class_index = Class::high_mage, .first_realm = Realm::hex}, {"詠唱をやめる"}},
        {{.class_index = Class::high_mage, .first_realm = Realm::sorcery}, {"魔力食い"}},
        {{.class_index = Class::priest, .first_realm = Realm::life}, {"武器祝福"}},
        {{.class_index = Class::priest, .first_realm = Realm::death}, {"召魂"}},
        {{.class_index = Class::warrior_mage, .first_realm = Realm::arcane}, {"変換: ＨＰ→ＭＰ", "変換: ＭＰ→ＨＰ"}},
        {{.class_index = Class::mage, .race = Race::dwarf, .first_realm = Realm::sorcery},
         {"魔力食い", "ドアと罠 感知"}},
        {{.class_index = Class::rogue, .race = Race::draconian, .first_realm = Realm::sorcery},
         {"ヒット＆アウェイ", "ブレス"}},
        {{.class_index = Class::berserker, .race = Race::amberite}, {"帰還", "シャドウ・シフト", "パターン・ウォーク"}},
    };
    for (const Case& test : cases) {
        become(test.character);
        EXPECT_EQ(names_of(powers()), test.names) << class_name(test.character.class_index);
    }
}

TEST_F(SpecialPowerTest, CostsAndNamesFollowTheLevel) {
    become({.class_index = Class::beastmaster, .race = Race::demon, .level = 30});
    const std::vector<power_entry> list = powers();
    ASSERT_EQ(list.size(), 3U);
    EXPECT_EQ(list[0].cost, 8);
    EXPECT_EQ(list[1].cost, 25);
    // The third row is the racial one, after two from the class. Its damage of 90 is three times
    // the level of 30.
    EXPECT_EQ(list[2].name, "地獄/火炎のブレス (ダメージ 90)");
    EXPECT_EQ(list[2].level, 1);
    EXPECT_EQ(list[2].cost, 20);
    EXPECT_EQ(list[2].number, power_number::first_racial);

    // A changed shape replaces the power of the born race, so the same third row now holds the
    // vampire's.
    player.shape_kind = Shape::vampire;
    EXPECT_EQ(powers()[2].name, "生命力吸収");
    EXPECT_EQ(powers()[2].cost, 11);
}

TEST_F(SpecialPowerTest, GainedShriekAndBreathShowBothTheirRows) {
    mutate(Trait::piercing_scream);
    mutate(Trait::breathes_fire);
    mutate(Trait::mut_hurl_object);
    const std::vector<power_entry> list = powers();
    EXPECT_EQ(names_of(list),
              (std::vector<std::string>{"叫ぶ", "火炎のブレス", "剣の舞い", "炎のブレス", "叫び", "アイテム投げ"}));
    // Rows 0 and 4 are the same scream under two names, so both must carry the same number, level,
    // cost and difficulty.
    for (const int shout : {0, 4}) {
        EXPECT_EQ(list[shout].number, 96);
        EXPECT_EQ(list[shout].level, 20);
        EXPECT_EQ(list[shout].cost, 14);
        EXPECT_EQ(list[shout].difficulty, 16);
    }
    EXPECT_EQ(list[5].number, 3);
    // Throwing an item has no fixed price; it costs as much as the player's level.
    EXPECT_EQ(list[5].cost, player.level);
}

TEST_F(SpecialPowerTest, ListStopsAtThirtySixInTwoColumns) {
    become({.class_index = Class::warrior, .race = Race::dwarf, .level = 20});
    // A whole group of mutations on top of class and shape offers more powers than the menu has
    // keys for. The list must stop at 36, which is 26 letters and 10 digits.
    for (int bit = 0; bit < mutations_per_group; ++bit) set_mutation(player, mutation_kinds[bit].trait, true);
    player.shape_kind = Shape::vampire;
    ASSERT_EQ(powers().size(), 36U);

    expect_row_then(0, "(特殊能力 a-9, *'で一覧, ESCで中断) どの特殊能力を使いますか？");
    expect_row_then(1, "                            Lv   MP 失率                            Lv   MP 失率");
    // With 18 rows to a column, the key 's' is the nineteenth entry and heads the right column,
    // while '9' is the thirty-sixth and last.
    expect_on_screen_then(" s) 叫び");
    expect_on_screen_then(" 9) 凍結の手");
    // Column 40 is where the right half begins, which pins 's' to the first entry row and not
    // merely somewhere on the screen.
    screen.add_action([this] { EXPECT_EQ(row(2).substr(40, 8), " s) 叫び"); });
    use_power("\033");
    EXPECT_EQ(command_energy, 0);
}

TEST_F(SpecialPowerTest, SuccessChanceFallsWithDifficultyAndStun) {
    player.level = 10;
    player.stat_current[Stat::constitution] = 18;
    struct Case {
        power_entry entry;
        int stun;
        int chance;
    };
    // Entry, stun and expected chance at player level 10. A power one level too high has no
    // chance. Nine spare levels ease the difficulty by 3, so difficulty 13 at level 1 gives the
    // same 61 as difficulty 10 at level 10. A stun of 20 brings that 61 down to 2.
    const Case cases[] = {
        {entry(10, 0), 0, 100}, {entry(11, 0), 0, 0},  {entry(10, 10), 0, 61}, {entry(10, 10), 20, 2},
        {entry(1, 13), 0, 61},  {entry(1, 10), 0, 77}, {entry(1, 6), 0, 86},
    };
    for (const Case& test : cases) {
        player.timed_stun = static_cast<std::int16_t>(test.stun);
        EXPECT_EQ(power_success_chance(test.entry), test.chance) << test.entry.difficulty << " " << test.stun;
    }
    player.timed_stun = 0;
    // Confusion brings the chance to 0 even for a power without any difficulty.
    player.timed_confused = 5;
    EXPECT_EQ(power_success_chance(entry(1, 0)), 0);
}

TEST_F(SpecialPowerTest, PowerAboveTheLevelOrWhileConfusedTakesNoTime) {
    const int mana = player.mana;
    use_power("a");
    EXPECT_TRUE(said("この能力を使用するにはレベル 40 に達していなければなりません。"));
    EXPECT_EQ(command_energy, 0);
    EXPECT_EQ(player.mana, mana);

    player.timed_confused = 3;
    // No key is queued, since confusion is noticed before the menu opens.
    use_power("");
    EXPECT_TRUE(said("混乱していて特殊能力を使えません！"));
    EXPECT_EQ(command_energy, 0);
}

// A power the player fails to focus on takes the turn and says so, and makes no sound.
TEST_F(SpecialPowerTest, AFailedFocusTakesTheTurnSilently) {
    // Declared before the hook that refers to it, so that it is destroyed only after the hook has
    // been put back.
    std::vector<int> sounds;
    const ScopedValue hook(current_terminal->request_hook, [&sounds](TermRequest code, int value) {
        if (code == REQ_SOUND) sounds.push_back(value);
        return 0;
    });
    // With sound switched off the list would stay empty whatever the power did, and the check
    // would prove nothing.
    const ScopedValue sound_on(sound_active, true);
    player.level = 10;
    player.stat_current[Stat::constitution] = 3;
    // The level is sufficient, so this is a failed try and not a refusal, and it costs the full
    // turn. The huge difficulty and the lowest constitution leave the roll no real hope.
    EXPECT_EQ(check_power_usable(entry(1, 200)), PowerAttempt::failed);
    EXPECT_EQ(command_energy, normal_action_energy);
    EXPECT_TRUE(said("充分に集中できなかった。"));
    EXPECT_TRUE(sounds.empty());
}

TEST_F(SpecialPowerTest, MissingManaIsTakenFromHitPoints) {
    become({.class_index = Class::warrior, .level = 50});
    mutate(Trait::mut_harden_to_elements);
    player.mana = 4;
    player.hp = 30;
    use_power("b");
    EXPECT_EQ(command_energy, normal_action_energy);
    EXPECT_EQ(player.mana, 0);
    // The bounds fit a charge of 6 + 1d6 for a power that costs 12: between 7 and 12 points, of
    // which the 4 mana pay a part and 3 to 8 are left for the hit points.
    EXPECT_GE(player.hp, 30 - 8);
    EXPECT_LE(player.hp, 30 - 3);

    // The shortfall of 12 is more than the hit points left.
    player.hp = 5;
    // The order of the queue matters: "b" picks the power, the row is checked while the question
    // is on screen, and the "n" from use_power answers it.
    type("b");
    expect_row_then(0, "本当に今の衰弱した状態でこの能力を使いますか？[y/n]");
    use_power("n");
    EXPECT_EQ(command_energy, 0);
    EXPECT_EQ(player.hp, 5);
}

TEST_F(SpecialPowerTest, UpperCaseAsksFirstAndRepeatUsesTheStoredChoice) {
    become({.class_index = Class::warrior, .level = 20});
    // The class power holds the key 'a', so the mutation becomes 'b'.
    mutate(Trait::mut_sense_curses);
    // Plenty of mana keeps the warning about paying with hit points out of the way.
    player.mana = 1000;
    type("B");
    expect_row_then(0, "呪い感知を使いますか？ [y/n]");
    // Declining leads back to the menu, so Escape is needed to end the command.
    use_power("n\033");
    EXPECT_EQ(command_energy, 0);
    EXPECT_EQ(player.mana, 1000);

    use_power("b");
    EXPECT_LT(player.mana, 1000);
    // Taken after the first use, so the comparison below measures the repeated use alone.
    const int mana = player.mana;
    // "n" replays the choice without a menu: no key is typed.
    start_command('n');
    command_special_power();
    EXPECT_LT(player.mana, mana);
}

TEST_F(SpecialPowerTest, CursorMenuWithoutEntriesOnlyLeaves) {
    become({.class_index = Class::commoner});
    const ScopedValue bell(ring_bell, true);
    const ScopedValue cursor(command_from_menu, true);
    // Enter, "x" and "j" have no row to act on, so each only rings the bell. Escape leaves without
    // ringing, which makes 3 beeps.
    use_power("\rxj\033");
    EXPECT_EQ(beeps, 3);
    EXPECT_EQ(command_energy, 0);
}

} // namespace

namespace {

TEST_F(SpecialPowerTest, EveryClassFindsItsOwnPowers) {
    struct Case {
        Class class_index;
        Realm realm;
        std::vector<std::string> names;
    };
    // The race stays at its default, which adds no row, so the names come from the class alone.
    // The paladin appears twice because life and death give different lances, and the soldier
    // checks that a class without powers yields an empty list.
    const Case cases[] = {
        {Class::warrior, Realm::none, {"剣の舞い"}},
        {Class::mage, Realm::sorcery, {"魔力食い"}},
        {Class::priest, Realm::crusade, {"武器祝福"}},
        {Class::rogue, Realm::sorcery, {"ヒット＆アウェイ"}},
        {Class::ranger, Realm::nature, {"クリーチャー調査"}},
        {Class::paladin, Realm::life, {"ホーリー・ランス"}},
        {Class::paladin, Realm::death, {"ヘル・ランス"}},
        {Class::chaos_warrior, Realm::chaos, {"幻惑の光"}},
        {Class::monk, Realm::none, {"構える", "連撃"}},
        {Class::mindcrafter, Realm::none, {"明鏡止水"}},
        {Class::tourist, Realm::none, {"写真撮影", "真・鑑定"}},
        {Class::imitator, Realm::none, {"倍返し"}},
        {Class::beastmaster, Realm::none, {"生物支配", "真・生物支配"}},
        {Class::sorcerer, Realm::none, {"魔力食い"}},
        {Class::archer, Realm::none, {"弾/矢の製造"}},
        {Class::magic_eater, Realm::none, {"魔力の取り込み"}},
        {Class::bard, Realm::none, {"歌を止める"}},
        {Class::red_mage, Realm::none, {"連続魔"}},
        {Class::samurai, Realm::none, {"気合いため", "型"}},
        {Class::forcetrainer, Realm::none, {"明鏡止水"}},
        {Class::blue_mage, Realm::none, {"ラーニング"}},
        {Class::cavalry, Realm::none, {"荒馬ならし"}},
        {Class::smith, Realm::none, {"目利き"}},
        {Class::mirror_master, Realm::none, {"鏡割り", "静水"}},
        {Class::ninja, Realm::none, {"速駆け"}},
        {Class::sniper, Realm::none, {"クリーチャー調査"}},
        {Class::soldier, Realm::none, {}},
    };
    for (const Case& test : cases) {
        become({.class_index = test.class_index, .first_realm = test.realm});
        EXPECT_EQ(names_of(powers()), test.names) << class_name(test.class_index);
    }
}

TEST_F(SpecialPowerTest, EveryRaceWithAPowerFindsItsRow) {
    struct Case {
        Race race;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {Race::dwarf, {"ドアと罠 感知"}},
        {Race::hobbit, {"食糧生成"}},
        {Race::gnome, {"ショート・テレポート"}},
        {Race::barbarian, {"狂戦士化"}},
        {Race::amberite, {"シャドウ・シフト", "パターン・ウォーク"}},
        {Race::dark_elf, {"マジック・ミサイル"}},
        {Race::kobold, {"毒のダーツ (ダメージ 30)"}},
        {Race::nibelung, {"ドアと罠 感知"}},
        {Race::sprite, {"眠り粉"}},
        {Race::orc, {"恐怖除去"}},
        {Race::troll, {"狂戦士化"}},
        {Race::ogre, {"爆発のルーン"}},
        {Race::giant, {"岩石溶解"}},
        {Race::cyclops, {"岩石投げ（ダメージ 45）"}},
        {Race::titan, {"敵調査"}},
        {Race::yeek, {"モンスター恐慌"}},
        {Race::klackon, {"酸の唾"}},
        {Race::mind_flayer, {"精神攻撃"}},
        {Race::draconian, {"火炎のブレス", "ブレス", "炎のブレス"}}, // The race breathes fire from its data.
        {Race::kutar, {"横に伸びる"}},
        {Race::imp, {"ファイア・ボルト/ボール"}},
        {Race::demon, {"地獄/火炎のブレス (ダメージ 90)"}},
        {Race::balrog, {"地獄/火炎のブレス (ダメージ 90)"}},
        {Race::human, {}},
    };
    for (const Case& test : cases) {
        // A commoner brings no class powers, so every row found belongs to the race.
        become({.class_index = Class::commoner, .race = test.race, .level = 30});
        // Some names contain a damage worked out from the level, such as 45 for the cyclops at
        // level 30, so another level would make the comparison meaningless.
        ASSERT_EQ(player.level, 30);
        EXPECT_EQ(names_of(powers()), test.names) << index_of(test.race);
    }
}

} // namespace
