/*
 * Shows a numbered menu of spoiler writers and runs the chosen one, until Escape is read. One
 * table drives both the drawing and the choice: an entry's place in it gives its row and its key.
 */
#include "debug/spoiler_menu.h"

#include "core/colour.h"
#include "core/key_input.h"
#include "core/keys.h"
#include "core/message.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "debug/monster_spoilers.h"
#include "debug/object_spoilers.h"
#include "term/screen.h"

namespace {

struct SpoilerEntry {
    const char* label;
    void (*write)();
};

// The number in a label is only text. The key that works comes from the position, so keep the two
// in step when adding or moving an entry.
constexpr SpoilerEntry spoiler_entries[] = {
    {"(1) Brief Object Info (obj-desc.spo)", write_object_spoilers},
    {"(2) Brief Artifact Info (artifact.spo)", write_artifact_spoilers},
    {"(3) Brief Monster Info (mon-desc.spo)", write_species_table_spoilers},
    {"(4) Full Monster Info (mon-info.spo)", write_species_full_spoilers},
    {"(5) Monster Evolution Info (mon-evol.spo)", write_species_evolution_spoilers},
};

constexpr int first_entry_row = 5;
constexpr int prompt_row = 18;

void draw_spoiler_menu() {
    term_clear_all();
    put_text_at_default(0, 2, "Create a spoiler file.");
    for (int i = 0; const SpoilerEntry& entry : spoiler_entries)
        put_text_at_default(5, first_entry_row + i++, entry.label);
    put_text_at_default(0, prompt_row, "コマンド:");
}

} // namespace

void spoiler_menu() {
    show_message();
    const SavedScreen saved;
    while (true) {
        draw_spoiler_menu();
        const int key = read_key();
        if (key == key::escape) break;
        // Key '3' gives 2, the third entry. Keys below '1' go negative, hence the test against 0
        // as well as against the size.
        const int choice = key - '1';
        if (choice >= 0 && choice < static_cast<int>(std::size(spoiler_entries))) {
            spoiler_entries[choice].write();
            show_message();
        } else {
            beep_and_discard_keys();
        }
    }
    show_message();
}
