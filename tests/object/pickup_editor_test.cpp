/*
 * Runs the pickup rule editor from end to end: each test puts a rule file on disk, queues keys,
 * calls edit_pickup_rules_command() and judges the file that is left or the screen seen on the
 * way. Keys, actions and answers must be queued before that call, because the editor takes them in
 * order while it runs and returns once it is left. ^W saves and leaves, while ^Q leaves without
 * saving and asks first if the text was changed. Text is held in CP932 and turned into UTF-8 for
 * comparison and messages.
 */
#include "object/pickup/editor.h"

#include <filesystem>

#include "core/directories.h"
#include "core/encoding.h"
#include "core/file.h"
#include "core/input_options.h"
#include "core/path.h"
#include "core/text.h"
#include "creature/character_name.h"
#include "game/move/walk.h"
#include "model/game_time.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "model/sval.h"
#include "object/make/make_object.h"
#include "object/object_list.h"
#include "object/pack.h"
#include "object/pickup/rule_list.h"
#include "support/game_test.h"
#include "support/windowless_start.h"
#include "term/screen.h"

namespace {

using Lines = std::vector<std::string>;

class PickupEditorTest : public GameTest {
protected:
    static std::string rule_path() { return build_file_path(user_dir, common_rule_file_name); }

    // Mode "w" empties the file first, so nothing from an earlier case survives. It is closed here
    // because the editor opens the same path next.
    static void write_rules(const Lines& lines) {
        File file = open_file_by_name(rule_path(), "w");
        for (const std::string& line : lines) file.write_line(line);
        file.close();
    }

    // The loop ends when no line can be read, not at an empty line, so blank rules stay in the
    // result and count in comparisons.
    static Lines saved_rules() {
        File file = open_file_by_name(rule_path(), "r");
        Lines lines;
        while (const auto line = read_text_line(file)) lines.push_back(*line);
        return lines;
    }

    /// Opens the editor on the lines, runs the keys (escaped key text) and gives what it saved.
    Lines edit(const Lines& lines, std::string_view keys) {
        write_rules(lines);
        screen.add_key_text(keys);
        edit_pickup_rules_command();
        return saved_rules();
    }

    // The "|" after each line keeps line breaks visible: {"ab"} gives "ab|" but {"a", "b"} gives
    // "a|b|", so a wrong split or join cannot pass as equal.
    static std::string utf8(const Lines& lines) {
        std::string text;
        for (const std::string& line : lines) text += cp932_to_utf8(line) + "|";
        return text;
    }

    /// The rows that explain the cursor line, run together.
    std::string status_text() const { return row(21) + row(22) + row(23); }

    Colour colour_at(int x, int y) const { return colour_of(term_read_cell(x, y)->attr); }
};

// One editor session: the lines at the start, the keys typed and the lines saved. In the
// three-kills case the first ^K takes "アイス", the second the line break and the third "ソーダ", all
// gathered into one clip. That leaves an empty line and "水", and pasting before "水" gives "",
// "アイス", "ソーダ水".
struct EditCase {
    const char* what;
    Lines before;
    std::string_view keys;
    Lines after;
};

// Cursor keys step over whole characters, so a cut never takes half of one.
const EditCase edit_cases[] = {
    {"cut a selection and paste it at the end",
     {"武器アイテム"},
     R"(\[Right]\[Right]\[shift-Right]\[shift-Right]^X^E^V^W)",
     {"武器テムアイ"}},
    {"copy a whole line and paste it above", {"武器", "防具"}, "^C^V^W", {"武器", "武器", "防具"}},
    {"three kills collect two lines", {"アイス", "ソーダ", "水"}, "^K^K^K^N^V^W", {"", "アイス", "ソーダ水"}},
    {"backspace takes a whole character", {"武器"}, "^E^H^W", {"武"}},
    {"delete takes a whole character", {"武器"}, "^D^W", {"器"}},
    {"a third mark restores the selection turned round", {"abcd"}, R"(^G\[Right]\[Right]^G^G^X^W)", {"cd"}},
    {"a noun on an empty line", {""}, R"(\eka^W)", {"武器"}},
    {"another noun replaces it", {"武器"}, R"(\ekc^W)", {"防具"}},
    {"the same noun again removes it, leaving the rule for every object", {"防具"}, R"(\ekc^W)", {":"}},
    {"toggling follows the first rule of a selection",
     {"鑑定済みの武器", "防具", "未鑑定の靴"},
     R"(^G^N^N\eic^W)",
     {"武器", "防具", "靴"}},
    {"a book keyword makes a book rule", {"武器"}, R"(\ejj^W)", {"1冊目の魔法書"}},
    {"destroy replaces leave", {"~武器"}, R"(\elb^W)", {"!武器"}},
    {"destroy again goes back to picking up", {"!武器"}, R"(\elb^W)", {"武器"}},
    {"not shown on the map", {";武器"}, R"(\ele^W)", {"(;武器"}},
    {"an action is set on rules only", {""}, R"(\elb^W)", {""}},
    {"left from beyond the end of a shorter line", {"abcdef", "ab"}, "^E^N^BX^W", {"abcdef", "abX"}},
    {"a conditional block",
     {"武器"},
     R"(\ehc^W)",
     {"?:[AND [EQU $RACE Human] [EQU $CLASS Warrior] [GEQ $LEVEL 01]]", "?:1", "武器"}},
};

// For the third-mark case, ^G marks column 0, the cursor moves to column 2, the next ^G drops the
// selection and the last brings it back with its ends swapped. ^X then cuts "ab" and leaves "cd".
TEST_F(PickupEditorTest, EditingCommands) {
    for (const EditCase& c : edit_cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(utf8(edit(c.before, c.keys)), utf8(c.after));
    }
}

// The cursor starts at the top of the file, so the typed lines end up before "~防具", each \r
// splitting the line at the cursor.
TEST_F(PickupEditorTest, ATypedRuleIsSavedReadBackAndActsInPlay) {
    write_rules({"~防具"});
    type("!武器\rアイテム:油つぼ\r");
    screen.add_key_text("^W");
    edit_pickup_rules_command();
    EXPECT_EQ(utf8(saved_rules()), utf8({"!武器", "アイテム:油つぼ", "~防具"}));

    // Entry 0 does not come from the file, so three saved lines make four rules and the first
    // typed one is at index 1.
    ASSERT_EQ(pickup_rule_list.size(), 4);
    EXPECT_EQ(pickup_rule_to_text(pickup_rule_list[1]), "!武器");
    EXPECT_EQ(pickup_rule_to_text(pickup_rule_list[2]), "アイテム:油つぼ");

    empty_inventory();
    build_floor({"####", "#@.#", "####"});
    // Pos takes the row first: row 1, column 2 is the floor grid right of the "@", which direction
    // 6 steps onto.
    const Pos east = {1, 2};
    add_object_to_grid(make_plain_object(Tval::sword, sval::sword::dagger), east);
    add_object_to_grid(make_plain_object(Tval::flask, sval::flask::oil), east);
    command_direction = 6;
    walk_command(false);
    settle();
    // The pack was emptied, so the flask that is picked up lands in slot 0. The dagger falls under
    // "!武器" and is destroyed, which leaves the grid bare.
    EXPECT_EQ(player.inventory[0].tval, Tval::flask);
    EXPECT_TRUE(said("を自動破壊します。"));
    EXPECT_TRUE(objects_at(east).empty());
}

TEST_F(PickupEditorTest, AnInsertedItemRuleMatchesThatItem) {
    empty_inventory();
    const int slot = carry_into_pack(player, make_plain_object(Tval::flask, sval::flask::oil));
    const Lines lines = edit({"~防具"}, "^Ia^W");
    ASSERT_EQ(lines.size(), 2);
    // Index 1 is the first line of the file, so the inserted rule is the one that matches the
    // flask.
    EXPECT_EQ(pickup_rule_index_for(player.inventory[slot], player), 1);
    EXPECT_EQ(lines[1], "~防具");
}

TEST_F(PickupEditorTest, QuittingAfterAChangeAsksFirst) {
    write_rules({"武器"});
    // The "x" makes the text differ from the file, which is what brings up the question at Ctrl-Q
    // (\x11). The answer "n" returns to the editor, so a second Ctrl-Q and "y" are needed to get
    // out.
    type("x\x11");
    answer_in_turn({"n", "\x11", "y"});
    edit_pickup_rules_command();
    EXPECT_EQ(saved_rules(), Lines{"武器"});
    EXPECT_TRUE(screen.finished());
}

TEST_F(PickupEditorTest, TextSearchMatchesOnlyWholeCharacters) {
    // The second byte of "＜" and "A" together read as "ア".
    write_rules({"#", "＜A", "アイテム:ア"});
    screen.add_key_text("^S");
    type("ア\r");
    // The "X" marks where the search stopped. In CP932 "＜A" is 81 83 41 and "ア" is 83 41, so a
    // plain byte search would stop on the second line. The real hit is column 0 of the third, as
    // "アイテム" itself begins with "ア".
    type("X");
    screen.add_key_text("^W");
    edit_pickup_rules_command();
    EXPECT_EQ(utf8(saved_rules()), utf8({"#", "＜A", "Xアイテム:ア"}));
}

TEST_F(PickupEditorTest, SearchesPassOverSwitchedOffLines) {
    write_rules({"?:0", "武器", "?:1", "武器:剣", "防具"});
    screen.add_key_text("^S");
    type("武器\r");
    expect_on_screen_then("無効状態の行をスキップしました。(武器を検索中)");
    screen.add_key_text("^R");
    expect_on_screen_then("無効状態の行だけが見付かりました。(武器を検索中)");
    screen.add_key_text("^N^N^N^R");
    screen.add_action([this] { EXPECT_TRUE(screen_shows("(0,3)")); });
    screen.add_key_text("^T^S");
    type("盾\r");
    expect_on_screen_then("パターンが見つかりません: 盾");
    // Nothing was changed, so ^Q leaves at once and no "y" is queued.
    screen.add_key_text("^Q");
    edit_pickup_rules_command();
}

TEST_F(PickupEditorTest, ShowsWhatTheConditionsMakeOfEachLine) {
    write_rules({"?:0", "武器", "?:1", "防具", "?:$AUTOREGISTER", "!靴"});
    // Set before the editor opens, so that the "?:$AUTOREGISTER" condition holds and the line
    // under it counts as active.
    player.autoregister_state = true;
    expect_on_screen_then("現在の式の値は「偽(=0)」です。");
    screen.add_key_text("^N");
    screen.add_action([this] {
        EXPECT_TRUE(contains_text(status_text(), "全ての武器を拾う。")) << cp932_to_utf8(status_text());
        EXPECT_TRUE(contains_text(status_text(), "この行は現在は無効な状態です。"));
        // Line n of the file, counted from 0, is drawn on row n + 1: row 2 is the switched-off
        // "武器", row 4 the active "防具" and row 6 the "!靴" that is to be deleted later.
        EXPECT_EQ(colour_at(0, 2), Colour::slate);
        EXPECT_EQ(colour_at(0, 4), Colour::white);
        EXPECT_EQ(colour_at(0, 6), Colour::light_red);
    });
    screen.add_key_text("^N^N^N^N");
    screen.add_action([this] {
        EXPECT_TRUE(contains_text(status_text(), "全てのブーツを破壊する。"));
        EXPECT_TRUE(contains_text(status_text(), "この行は後で削除されます。")) << cp932_to_utf8(status_text());
    });
    screen.add_key_text("^Q");
    edit_pickup_rules_command();
}

TEST_F(PickupEditorTest, ALineThatStopsBeingAConditionNoLongerSwitchesLinesOn) {
    write_rules({"?:0", "武器", "?:1", "防具"});
    screen.add_key_text("^N^N");
    // The line becomes "x?:1", which is no condition, so "?:0" now reaches down to "防具" as well.
    type("x");
    screen.add_key_text("^N");
    screen.add_action([this] {
        EXPECT_EQ(colour_at(0, 4), Colour::slate);
        EXPECT_TRUE(contains_text(status_text(), "この行は現在は無効な状態です。")) << cp932_to_utf8(status_text());
    });
    screen.add_key_text("^Q");
    type("y");
    edit_pickup_rules_command();
}

TEST_F(PickupEditorTest, LinesBeyondWhatIsReadAreKept) {
    Lines lines;
    // Each line carries its own number, so a lost, repeated or moved line shows up in the
    // comparison.
    for (int number = 0; number < 3005; ++number) lines.push_back("#" + std::to_string(number));
    EXPECT_EQ(edit(lines, "^W"), lines);
}

TEST_F(PickupEditorTest, AJoinThatWouldNotFitIsRefused) {
    ring_bell = true;
    const Lines lines = {std::string(600, 'a'), std::string(600, 'b')};
    // Backspace at the start of the second line, delete and kill at the end of the first.
    for (const std::string_view keys : {"^N^H^W", "^E^D^W", "^E^K^V^W"}) {
        SCOPED_TRACE(keys);
        // The count runs on from one key sequence to the next, so the check is for exactly one
        // more beep. In the last sequence the ^V also shows that the refused kill left nothing to
        // paste.
        const int before = beeps;
        EXPECT_EQ(edit(lines, keys), lines);
        EXPECT_EQ(beeps, before + 1);
    }
}

TEST_F(PickupEditorTest, AFailedSaveIsToldAndTheEditorStaysOpen) {
    write_rules({"武器"});
    type("!");
    // Runs after the editor has read the file. A directory under the same name makes opening it
    // for writing fail.
    screen.add_action([] {
        std::filesystem::remove(rule_path());
        std::filesystem::create_directory(rule_path());
    });
    screen.add_key_text("^W");
    bool mended = false;
    // The old handler is copied into the capture before this one replaces it, so it can still
    // answer the "more" prompts. The first other wait for a key means that the editor is still
    // open after the failed save: the directory is then removed and ^W (\x17) typed again.
    screen.on_keys_exhausted = [this, &mended, otherwise = screen.on_keys_exhausted] {
        if (mended || waits_at_more_prompt(screen)) return otherwise();
        mended = true;
        EXPECT_TRUE(said("picktype.prf を開くことができませんでした。"));
        std::filesystem::remove(rule_path());
        type("\x17");
    };
    edit_pickup_rules_command();
    EXPECT_EQ(saved_rules(), Lines{"!武器"});
}

TEST_F(PickupEditorTest, AFirstRunCopiesTheShippedRules) {
    std::filesystem::remove(rule_path());
    // The editor is left with Ctrl-Q and no save, so the file read below was made by opening it.
    answer_in_turn({"\x11"});
    edit_pickup_rules_command();
    const Lines lines = saved_rules();
    ASSERT_GT(lines.size(), 8);
    EXPECT_EQ(lines[0], "#***");
    EXPECT_EQ(lines[1], "#***  あなたは「自動拾いエディタ」を初めて起動しました。");
    EXPECT_EQ(lines[7], "# 自動拾いと自動破壊の設定");
}

// Past the first turns the editor saves the game as it opens, whatever the autosave options say, and a key typed
// there is text of the file: the beginner's guide says both.
TEST_F(PickupEditorTest, OpeningPastTheFirstTurnsSavesTheGameWhateverTheAutosaveOptions) {
    autosave_l = autosave_t = false;
    savefile_path = build_file_path(save_dir, "editor");
    // Turn 100 must come first: it expects no savefile, and the one written at turn 101 would stay
    // on disk.
    for (const int turn : {100, 101}) {
        SCOPED_TRACE(turn);
        turn_counter = turn;
        write_rules({"武器"});
        answer_in_turn({"D", "\x17"});
        edit_pickup_rules_command();
        EXPECT_EQ(saved_rules(), (Lines{"D武器"}));
        EXPECT_EQ(file_exists(savefile_path), turn > 100);
    }
    EXPECT_TRUE(said("自動セーブ中"));
    EXPECT_TRUE(contains_text(beginners_guide(), "自動拾いエディタは、開くとき自動セーブの設定によらずセーブします。"));
    EXPECT_TRUE(
        contains_text(beginners_guide(), "打った文字はそのまま書き込まれます。Ctrl-Q (と y) で保存せずに出られます。"));
}

} // namespace
