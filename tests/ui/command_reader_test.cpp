/*
 * Types keys at a simulated terminal and checks which command and repeat count the reader makes of
 * them. The cases cover counts, escapes, keymaps, store keys, queued commands, guarding
 * inscriptions and the command menu. Results come back through globals such as current_command_key
 * and command_repeat_count, so they have to be checked before the next command is read.
 */
#include "ui/command_reader.h"

#include "core/keymaps.h"
#include "core/keys.h"
#include "core/scoped_value.h"
#include "core/string_pool.h"
#include "model/creature.h"
#include "model/location.h"
#include "support/terminal_test.h"

namespace {

class CommandReaderTest : public TerminalTest {
protected:
    // Reads one command and also fails if any typed key or queued check is left over, so a case
    // proves how many keys were used.
    int command_for(std::string_view keys, bool in_store = false) {
        type(keys);
        read_next_command(in_store);
        EXPECT_TRUE(screen.finished());
        return current_command_key;
    }
};

TEST_F(CommandReaderTest, CountsEscapesAndKeymaps) {
    // The two keys point at each other, which shows that an action is not mapped again: a gives b
    // and stops there.
    current_keymap()['a'] = "b";
    current_keymap()['b'] = "a";
    current_keymap()['c'] = "07^r";
    // A count stops at 9999, so 12345 is cut down, and a backspace turns 12 into 1. A backslash
    // skips the keymap. The action of c brings its own count of 7, but a typed 03 wins over it.
    const struct {
        std::string_view keys;
        int command;
        int count;
    } cases[] = {
        {"015d", 'd', 15},    {"0\r5", '5', 99},       {"012345d", 'd', 9999},    {"012\bd", 'd', 1},
        {"05 \033d", 'd', 0}, {"^r", control('R'), 0}, {"^\033", key::escape, 0}, {"a", 'b', 0},
        {"\\a", 'a', 0},      {"c", control('R'), 7},  {"03c", control('R'), 3},  {"o", 'o', 99},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(command_for(test.keys), test.command) << test.keys;
        EXPECT_EQ(command_repeat_count, test.count) << test.keys;
    }
}

TEST_F(CommandReaderTest, StoresAndQueuedCommands) {
    EXPECT_EQ(command_for("p", true), 'g');
    EXPECT_EQ(command_for("x", true), 'x');
    queued_command_key = key::enter_quest;
    EXPECT_EQ(command_for(""), key::enter_quest);
}

TEST_F(CommandReaderTest, AnInscriptionGuardsTheKeyThatIsTyped) {
    // The second byte of タ is "^".
    const auto inscription = static_cast<std::int16_t>(add_shared_string("タd^P"));
    const ScopedValue worn(player_creature.inventory[slot::body], {.kind = 1, .inscription = inscription});
    current_keymap()['P'] = "b";
    // Read byte by byte, タd would look like ^d and guard this key; no question may come up here.
    EXPECT_EQ(command_for("d"), 'd');
    EXPECT_EQ(command_for("Py"), 'b');
    type("P");
    expect_row_then(0, "本当ですか? [y/n]");
    EXPECT_EQ(command_for("n"), ' ');
}

TEST_F(CommandReaderTest, TheMenuGivesUntranslatedCommands) {
    // The menu must return Q itself, although typing Q would give a.
    current_keymap()['Q'] = "a";
    const std::pair<std::string_view, int> cases[] = {
        {"\r\r\r", 'm'}, {"x8 8 ", 'Q'}, {"\r68 2 ", '%'}, {"\r2 z 86 ", 'f'}, {"\r \033\033", key::escape},
    };
    for (const auto& [keys, command] : cases) {
        EXPECT_EQ(command_for(keys), command);
        EXPECT_EQ(command_from_menu, command != key::escape);
        EXPECT_EQ(screen.screen_text(), std::string(24, '\n'));
    }
}

TEST_F(CommandReaderTest, MenuLabelsFollowTheClassAndThePlace) {
    const ScopedValue bard(player_creature.class_index, Class::bard);
    const ScopedValue surface(current_level, 0);
    type("\r");
    expect_on_screen_then("| 》歌/特殊能力");
    type("6 ");
    expect_on_screen_then("広域マップ(<)           階段を下りる(>)");
    // Nothing has run before this call: it reads the keys and meets the two screen checks queued
    // between them.
    command_for("zz");
}

} // namespace
