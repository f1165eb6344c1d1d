#include <algorithm>

#include "core/command_state.h"
#include "core/directories.h"
#include "core/encoding.h"
#include "core/file.h"
#include "core/format.h"
#include "core/keymaps.h"
#include "core/message_log.h"
#include "core/path.h"
#include "core/text.h"
#include "data/pref_file.h"
#include "game/loop/dispatch.h"
#include "model/game_run.h"
#include "model/option_table.h"
#include "model/options.h"
#include "save/points.h"
#include "support/game_test.h"
#include "ui/option_menus.h"

namespace {

/// What the first cheat option leaves in the no-score word: its option word in the high byte, its bit below.
constexpr std::uint16_t peek_mark = 0x0100;

class OptionMenus : public GameTest {};

/// The lines of an option's entry in the options help, from its name line to the blank line after it.
std::string option_help(const char* name) {
    File file = open_file_by_name(build_file_path(help_dir, "joption.txt"), "r");
    std::string entry;
    bool inside = false;
    while (const auto line = read_text_line(file)) {
        if (*line == format_text("***** <%s>", name))
            inside = true;
        else if (inside && line->empty())
            break;
        if (inside) entry += *line;
    }
    return entry;
}

TEST_F(OptionMenus, TheHelpSaysWhatEachBirthAndMapOptionDoes) {
    // A birth option is chosen once, before the first step, and a map option's name says little of what the map
    // then shows, so the help of each must say more than its name and default.
    std::vector<std::string> help;
    File file = open_file_by_name(build_file_path(help_dir, "joption.txt"), "r");
    while (const auto line = read_text_line(file)) help.push_back(*line);
    for (const option_record& option : option_table) {
        if (option.page != OptionPage::birth && option.page != OptionPage::map) continue;
        const auto entry = std::ranges::find(help, format_text("***** <%s>", option.name));
        ASSERT_NE(entry, help.end()) << option.name << " has no help entry";
        const auto end = std::find(entry, help.end(), std::string{});
        const auto setting =
            std::find_if(entry, end, [](const std::string& line) { return line.starts_with("    [[[["); });
        EXPECT_GT(std::distance(setting, end), 1) << option.name << " is given its name and default only";
    }
}

TEST_F(OptionMenus, TheHelpOfABirthOptionThatOnlyRaisesTheScoreSaysSo) {
    // Nothing in the game reads these but the score, whatever their names promise; their help says so, and the
    // score does go up with each.
    player.exp_max = 1000;
    for (bool* option : {&smart_cheat, &ironman_shops}) {
        const auto row = std::ranges::find(option_table, option, &option_record::variable);
        ASSERT_NE(row, std::ranges::end(option_table));
        EXPECT_TRUE(contains_text(option_help(row->name), "スコアの倍率が上がるだけ")) << row->name;
        *option = false;
        const std::uint32_t without = compute_total_points(player);
        *option = true;
        EXPECT_GT(compute_total_points(player), without) << row->name;
        *option = false;
    }
}

TEST_F(OptionMenus, TheHelpOfTheUseOptionNamesTheKeyItTakesOverInEachKeySet) {
    // The option's name gives the roguelike key alone; in the standard keys the use command takes the staff's key.
    struct Case {
        bool roguelike;
        const char* words;
        char key;
    };
    const Case cases[] = {
        {false, "標準のキー配置では「杖を使う」u", 'u'},
        {true, "ローグ風キー配置では「ロッドを振る」a", 'a'},
    };
    ASSERT_EQ(load_pref_file_by_name("pref.prf"), PrefResult::system_copy_only);
    empty_inventory();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.words);
        EXPECT_TRUE(contains_text(option_help("use_command"), test.words));
        rogue_like_commands = test.roguelike;
        const auto& keys = current_keymap()[static_cast<unsigned char>(test.key)];
        current_command_key = keys ? static_cast<unsigned char>(keys->front()) : test.key;
        // With an empty pack each command says that it has nothing to offer, in its own words.
        for (const bool on : {false, true}) {
            use_command = on;
            dispatch_command();
            EXPECT_EQ(get_recent_message(0) == "使えるものがありません。", on) << cp932_to_utf8(get_recent_message(0));
        }
    }
}

TEST_F(OptionMenus, AutosaveFrequenciesCycleBackToNever) {
    struct Case {
        int now;
        int next;
    };
    for (const Case& step : {Case{0, 50}, Case{250, 500}, Case{10000, 25000}, Case{25000, 0}, Case{77, 0}}) {
        autosave_frequency = static_cast<std::int16_t>(step.now);
        EXPECT_EQ(next_autosave_frequency(), step.next) << step.now;
    }
}

TEST_F(OptionMenus, APageSetsAndTogglesItsOptions) {
    rogue_like_commands = always_pickup = false;
    answer_in_turn({"y", "t", "\033"});
    option_page_menu(OptionPage::input, "キー入力オプション");
    EXPECT_TRUE(rogue_like_commands);
    EXPECT_TRUE(always_pickup);
}

TEST_F(OptionMenus, AnEntryChosenByItsLetterLeavesTheCursorWhereItWas) {
    // The highlight marks the entry that Enter chooses; a letter runs its own entry without moving it there.
    rogue_like_commands = false;
    answer_in_turn({"d", "\033", "\r", "y", "\033", "\033"});
    options_command();
    EXPECT_TRUE(rogue_like_commands);
}

TEST_F(OptionMenus, TheBeginnersGuideSaysHowToThrowAwayKeysTypedAhead) {
    // Keys typed ahead pass every -more- prompt, so a fight can go by unread; the guide names the option that
    // stops it, by its words and its place in the menu, and the keys it gives set that option.
    std::string guide;
    File file = open_file_by_name(build_file_path(help_dir, "jstart.txt"), "r");
    while (const auto line = read_text_line(file)) guide += *line;
    EXPECT_TRUE(contains_text(guide, "= の (5) 行動中止関係で「障害発生時に入力をクリアする」を「はい」"));

    flush_disturb = false;
    answer_in_turn({"5", "\r", "\r", "\r", "\r", "\r", "y", "\033", "\033"});
    options_command();
    EXPECT_TRUE(flush_disturb);
}

TEST_F(OptionMenus, TheBeginnersGuideSaysHowToKeepTheFloorsOfDarkCorridorsOnTheMap) {
    // A floor seen only by the player's own light leaves the map when the light moves on, unless the option is
    // set; the guide names it by its words and its page, and the keys it gives set that option.
    std::string guide;
    File file = open_file_by_name(build_file_path(help_dir, "jstart.txt"), "r");
    while (const auto line = read_text_line(file)) guide += *line;
    EXPECT_TRUE(contains_text(guide, "= の(2) マップ画面で「明かりで照らした場所はそのままにする」を「はい」"));

    view_torch_grids = false;
    answer_in_turn({"2", "\r", "\r", "\r", "\r", "\r", "\r", "\r", "y", "\033", "\033"});
    options_command();
    EXPECT_TRUE(view_torch_grids);
}

TEST_F(OptionMenus, TheBirthPageIsReadOnlyOnceTheCharacterExists) {
    character_ready = true;
    const bool before = manual_haggle;
    answer_in_turn({"y", "t", "\033"});
    option_page_menu(OptionPage::birth, "初期オプション(参照のみ)");
    EXPECT_EQ(manual_haggle, before);
    EXPECT_FALSE(screen_shows("y/n:変更"));
}

TEST_F(OptionMenus, ACheatLeavesItsMarkWhenSwitchedOffAgain) {
    allow_debug_opts = true;
    noscore_flags = {};
    const auto words = option_bit_words;
    answer_in_turn({"c", "y", "8", "n", "\033", "a", "y", "y", "\033", "\033"});
    options_command();
    EXPECT_FALSE(cheat_peek);
    EXPECT_EQ(noscore_flags.word(), peek_mark);
    // Neither the cheats nor the autosave switches own a bit of the option words.
    EXPECT_TRUE(autosave_l && autosave_t);
    EXPECT_EQ(option_bit_words, words);
}

TEST_F(OptionMenus, SwitchingTheDebugOptionOnOffersTheCheatsAtOnce) {
    allow_debug_opts = false;
    noscore_flags = {};
    // allow_debug_opts is the ninth option of the game-play page.
    answer_in_turn({"4", "2", "2", "2", "2", "2", "2", "2", "2", "y", "\033", "c", "y", "\033", "\033"});
    options_command();
    EXPECT_TRUE(allow_debug_opts);
    EXPECT_EQ(noscore_flags.word(), peek_mark);
}

TEST_F(OptionMenus, WithoutDebugOptionsTheCheatPageIsNotOffered) {
    allow_debug_opts = false;
    noscore_flags = {};
    answer_in_turn({"c", "\033"});
    options_command();
    EXPECT_EQ(noscore_flags.word(), 0);
}

} // namespace
