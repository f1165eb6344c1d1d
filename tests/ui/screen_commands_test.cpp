/*
 * Scripts the keys of several player commands and checks what they say, draw or leave in the
 * globals. answer_in_turn hands over replies to questions, while type queues raw keys and
 * expect_on_screen_then puts a screen check between them, so a script has to be written in the
 * order the command will meet it.
 */
#include "core/directories.h"
#include "core/message.h"
#include "core/message_log.h"
#include "core/scoped_value.h"
#include "creature/character_name.h"
#include "model/creature.h"
#include "model/location.h"
#include "model/options.h"
#include "model/town.h"
#include "support/game_test.h"
#include "ui/screen_commands.h"

namespace {

class ScreenCommands : public GameTest {};

TEST_F(ScreenCommands, TheFeelingOfTheSurfaceDependsOnTheTown) {
    current_level = 0;
    current_quest = 0;
    current_town = 0;
    level_feeling_command();
    EXPECT_TRUE(said("典型的な荒野のようだ。"));
    current_town = 1;
    // A town that bears the word for wilderness as its name still gets a sentence of its own,
    // different from that of town 0.
    town_list[1].name = "荒野";
    level_feeling_command();
    EXPECT_TRUE(said("何かありそうな荒野のようだ。"));
}

TEST_F(ScreenCommands, TheDungeonFeelingComesFromTheNormalTable) {
    current_level = 3;
    player.level_feeling = 10;
    level_feeling_command();
    EXPECT_TRUE(said("なんて退屈なところだ..."));
}

TEST_F(ScreenCommands, ABlankOrEmptyNoteIsNotLogged) {
    const int before = message_count();
    // A leading space is enough to make a note count as blank, even with words after it.
    answer_in_turn({" spaced\r"});
    note_command();
    answer_in_turn({"\r"});
    note_command();
    EXPECT_EQ(message_count(), before);
    answer_in_turn({"宝を見た\r"});
    note_command();
    EXPECT_TRUE(said("メモ: 宝を見た"));
}

TEST_F(ScreenCommands, TheHistorySearchesOlderMessagesAndHighlights) {
    for (const char* text : {"古い話", "中くらい", "新しい話"}) show_message(text);
    show_message();
    answer_in_turn({"/", "古い\r", "\033"});
    message_history_command(0);
    // Messages are numbered from the newest, 0, so the oldest of the three is 2; the search brings
    // it to the start of the list, and the heading shows that number.
    EXPECT_TRUE(last_question[0].starts_with("以前のメッセージ 2-"));
}

TEST_F(ScreenCommands, TheSheetReachesTheMutationsOnlyWhenTheOptionAsks) {
    // The same eight presses of h end on the mutation list with the option on and on the first
    // page with it off.
    display_mutations = true;
    type("hhhhhhhh");
    expect_on_screen_then("突然変異");
    type("\033");
    // The first page follows the list at once.
    expect_on_screen_then("['c'で名前変更");
    type("h\033");
    character_sheet_command();
    // Had Escape on the list closed the whole sheet, the later keys would be left over in the
    // script.
    EXPECT_TRUE(screen.finished());

    display_mutations = false;
    type("hhhhhhhh");
    expect_on_screen_then("['c'で名前変更");
    type("\033");
    character_sheet_command();
    EXPECT_FALSE(screen_shows("突然変異"));
}

TEST_F(ScreenCommands, RenamingFromTheSheetKeepsTheSavefile) {
    const ScopedValue folder(save_dir, "/save");
    const ScopedValue path(savefile_path, "/save/Gorm");
    const ScopedValue base(savefile_base_name, "Gorm");
    player.name = "Gorm";
    type("cBram\r\033");
    character_sheet_command();
    EXPECT_EQ(player.name, "Bram");
    // The base name follows the new name, while the savefile's path and base name stay with the
    // old one.
    EXPECT_EQ(player_base_name, "Bram");
    EXPECT_EQ(savefile_path, "/save/Gorm");
    EXPECT_EQ(savefile_base_name, "Gorm");
}

} // namespace
