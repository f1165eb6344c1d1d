#include <algorithm>
#include <string>

#include "core/keymaps.h"
#include "data/pref_file.h"
#include "game/loop/dispatch.h"
#include "support/game_test.h"

namespace {

/// Taken by the command prompt before the command table.
constexpr int repeat_key = 'n';
constexpr int key_count = 256;
/// These only clear the prompt, so a key set may give their keys to other commands.
constexpr int idle_keys[] = {'\n', '\r', '\033', ' '};

/// The keymaps that every game starts with: the shared file and the system's own.
class KeySets : public LibraryTest {
protected:
    KeySets() {
        for (const char* name : {"pref.prf", "pref-win.prf"}) {
            const PrefResult read = load_pref_file_by_name(name);
            EXPECT_TRUE(read == PrefResult::ok || read == PrefResult::system_copy_only) << name;
        }
    }

    /// The command that a key runs in this key set: the first key of its keymap, or the key itself.
    static int command_of(int mode, int key) {
        const auto& keys = keymap_table[mode][key];
        if (!keys) return key;
        return keys->empty() ? -1 : static_cast<unsigned char>(keys->front());
    }
};

TEST_F(KeySets, EveryKeymapLeadsToACommandAndEveryCommandHasAKeyInBothSets) {
    for (const int mode : {standard_keymap_mode, roguelike_keymap_mode}) {
        SCOPED_TRACE(mode == standard_keymap_mode ? "standard keys" : "roguelike keys");
        std::string reached(key_count, '\0');
        int mapped = 0;
        for (int key = 0; key < key_count; ++key) {
            const int command = command_of(mode, key);
            if (keymap_table[mode][key]) {
                ++mapped;
                EXPECT_TRUE(command == repeat_key || is_command_key(command))
                    << "key " << key << " is mapped to \"" << *keymap_table[mode][key] << "\"";
            }
            if (command >= 0 && command < key_count) reached[command] = 1;
        }
        EXPECT_GT(mapped, 0);
        for (int command = 0; command < key_count; ++command) {
            if (!is_command_key(command) || std::ranges::count(idle_keys, command) != 0) continue;
            EXPECT_TRUE(reached[command]) << "no key reaches command " << command;
        }
        EXPECT_TRUE(reached[repeat_key]) << "no key repeats the last command";
    }
}

} // namespace
