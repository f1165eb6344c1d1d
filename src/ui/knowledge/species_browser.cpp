/*
 * Fills the shared browser screen with monster species, by symbol, class or special group.
 * `known_species_browser` hands a `SpeciesContents` to `run_browser`, and
 * `collect_species_in_group` chooses the species of a group and sorts them. In viewing mode the
 * rows also show kills or whether a unique lives, and keys open a character sheet or, with
 * `cheat_know`, a unique's belongings. Those sheets and lists work on the unique's own record,
 * while other species are shown by a creature made for the moment.
 */
#include <algorithm>
#include <vector>

#include "core/colour.h"
#include "core/format.h"
#include "core/key_input.h"
#include "core/keys.h"
#include "core/partition_sort.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "creature/birth/birth.h"
#include "creature/character_sheet.h"
#include "creature/pending.h"
#include "effect/self_knowledge/self_knowledge.h"
#include "model/creature.h"
#include "model/flag_words.h"
#include "model/game_run.h"
#include "model/options.h"
#include "model/slot.h"
#include "model/species.h"
#include "monster/recall.h"
#include "monster/uniques.h"
#include "object/knowledge.h"
#include "object/prompt/item_lists.h"
#include "term/screen.h"
#include "ui/knowledge/browser_screen.h"
#include "ui/knowledge/species_groups.h"

namespace {

constexpr int index_column = 62;
constexpr int look_head_column = 67;
constexpr int kills_head_column = 72;
constexpr int alive_column = 74;
constexpr int kills_column = 73;
/// The equipment of a unique that its sheet shows: the slots before the tail.
constexpr int last_sheet_slot = slot::legs;

int look_column() {
    return bigtile_active ? 69 : 70;
}

/// Shows a list of the unique's things over a saved screen until Escape.
template <typename Show>
void show_until_escape(Show show) {
    // Has to stand before `show()`, so that what is saved is the browser and not the list drawn
    // over it.
    const SavedScreen saved;
    show();
    while (read_key() != key::escape) {
    }
}

/// A creature made only to be looked at: as a temporary birth it gives back the artifacts of its outfit.
void show_sample_creature(int species) {
    creature_record sample;
    create_creature_by_birth(species, BirthMode::temporary | BirthMode::automatic, sample);
    view_character_sheet(sample);
}

// Works on the unique's own record and not on a copy: the objects it wears up to `last_sheet_slot`
// stay identified and fully known after the sheet is closed. The slots after that are left
// untouched.
void show_unique_sheet(creature_record& unique) {
    for (int i = slot::first_equipment; i <= last_sheet_slot; ++i) {
        object_record& object = unique.inventory[i];
        if (!object.exists()) continue;
        mark_identified(object);
        object.ident |= Ident::fully_known;
    }
    // The values are worked out again before the sheet is drawn, so that it shows current bonuses,
    // hit points and mana.
    unique.update_word = Update::bonuses | Update::hit_points | Update::mana;
    process_update_flags(unique, false);
    view_character_sheet(unique);
}

class SpeciesContents : public BrowserContents {
public:
    explicit SpeciesContents(BrowseMode mode) : mode_(mode) {}

    std::string title(BrowseMode mode) const override {
        return format_text("%s - モンスター", mode == BrowseMode::viewing ? "知識" : "表示");
    }

    std::vector<std::string> group_names() const override {
        std::vector<std::string> names;
        for (const SpeciesGroup& group : species_groups()) names.emplace_back(group.name);
        return names;
    }

    std::vector<int> listed_groups() const override {
        std::vector<int> listed;
        const std::uint8_t flags = entry_collector_flags(mode_) | static_cast<std::uint8_t>(CollectFlag::first_only);
        for (int group = 0; group < static_cast<int>(species_groups().size()); ++group) {
            // Group 0, the uniques, is listed even when empty, so the list of headings has at
            // least one row for a character who has met nothing. Other groups are tested with
            // `first_only`, which ends the scan at the first match.
            if (group == 0 || !collect_species_in_group(group, flags).empty()) listed.push_back(group);
        }
        return listed;
    }

    std::vector<int> entries_of(int group) const override {
        return collect_species_in_group(group, entry_collector_flags(mode_));
    }

    void draw_heads(int) const override {
        if (shows_index()) put_text_at_default(index_column, 4, "Idx");
        put_text_at_default(look_head_column, 4, "文字");
        if (mode_ == BrowseMode::viewing) put_text_at_default(kills_head_column, 4, "殺害数");
    }

    void draw_entry(int row, int entry, bool is_cursor, int name_column, bool) const override {
        const Species& species = species_info[entry];
        const Colour colour = is_cursor ? Colour::light_blue : Colour::white;
        put_text_at(name_column, row, colour, species.name);
        if (shows_index()) put_text_at(index_column, row, colour, format_text("%d", entry));
        draw_look(look_column(), row, look(entry));
        if (mode_ != BrowseMode::viewing) return;
        if (species.is_unique()) {
            // A `max_alive` of zero is what marks a unique as dead here; the kill count is not
            // consulted. Other species show their kills right-aligned in five places, so 12 kills
            // are written as three blanks and "12".
            const bool dead = species.max_alive == 0;
            put_text_at(alive_column, row, dead ? Colour::light_dark : Colour::white, dead ? "死亡" : "生存");
        } else {
            put_text_at(kills_column, row, colour, format_text("%5d", species.lore.kills));
        }
    }

    std::string help(bool editing, bool clipboard_full) const override {
        return entry_browser_help(mode_, editing, clipboard_full, ", 'r'でステータス");
    }

    EditedLook look(int entry) const override {
        const Species& species = species_info[entry];
        return {static_cast<std::uint8_t>(species.current_colour), static_cast<std::uint8_t>(species.current_symbol)};
    }

    void set_look(int entry, EditedLook look) override {
        species_info[entry].current_colour = static_cast<Colour>(look.colour);
        species_info[entry].current_symbol = static_cast<char>(look.symbol);
    }

    // 'r' works for any species: a unique with a record shows its own sheet, and everything else,
    // including a unique for which no record is found, shows a sample. 'e', 'i' and 'n' need both
    // a record and `cheat_know`, since they reveal what a real unique owns and can do. True means
    // that the key was used.
    bool viewing_key(int key, int entry) override {
        if (mode_ != BrowseMode::viewing) return false;
        const bool unique = species_info[entry].is_unique();
        creature_record* record = unique ? find_unique_creature(entry) : nullptr;
        if (key == 'r' || key == 'R') {
            if (record != nullptr) {
                show_unique_sheet(*record);
            } else {
                show_sample_creature(entry);
            }
            return true;
        }
        if (record == nullptr || !cheat_know) return false;
        switch (key) {
        case 'e': show_until_escape([record] { show_equipment_menu(*record); }); return true;
        // The lambdas take the pointer by value and are run before `viewing_key` returns, so the
        // record is used only while this key is handled.
        case 'i': show_until_escape([record] { show_pack_menu(*record); }); return true;
        case 'n': show_until_escape([record] { show_self_knowledge_report(*record); }); return true;
        default: return false;
        }
    }

    // Tracks the species under the cursor and processes the window flags straight away, so the
    // windows are up to date while the browser waits for a key. An empty group has no entry, and
    // then nothing is tracked.
    void before_key(std::optional<int> entry) override {
        if (mode_ != BrowseMode::viewing || !entry) return;
        track_species(*entry);
        process_window_flags();
    }

private:
    bool shows_index() const { return wizard_mode || mode_ == BrowseMode::visual; }

    BrowseMode mode_;
};

} // namespace

// Orders by experience value, then puts ordinary species before uniques, then goes by number. Of
// two species worth 30, the one that is not unique comes first even if its number is higher. Equal
// arguments give true, so this is not a strict order and must not be handed to `std::sort`.
bool species_group_compare_hook(int a, int b) {
    const Species& first = species_info[a];
    const Species& second = species_info[b];
    if (first.exp != second.exp) return first.exp < second.exp;
    if (first.is_unique() != second.is_unique()) return !first.is_unique();
    return a <= b;
}

// Species 0 and species without a name are skipped whatever the flags say. Unless `everything` is
// set, a species also has to have been sighted, or `cheat_know` has to be on. `group` indexes
// `species_groups()` and is not checked.
std::vector<int> collect_species_in_group(int group, std::uint8_t flags) {
    std::vector<int> list;
    const SpeciesGroup& row = species_groups()[group];
    for (int species = 1; species < species_info.count(); ++species) {
        const Species& entry = species_info[species];
        if (entry.name.empty()) continue;
        const bool known = entry.lore.sightings > 0 || cheat_know;
        if ((flags & static_cast<std::uint8_t>(CollectFlag::everything)) == 0 && !known) continue;
        if (!species_in_group(species, row)) continue;
        list.push_back(species);
        // The one species found is the lowest-numbered match and not the first in sorted order, so
        // `first_only` suits a test for emptiness and not a choice of entry.
        if ((flags & static_cast<std::uint8_t>(CollectFlag::first_only)) != 0) break;
    }
    sort_with_hooks(list, species_group_compare_hook);
    return list;
}

void known_species_browser(bool& changed, BrowseMode mode, int species) {
    SpeciesContents contents(mode);
    run_browser(contents, mode, species, changed);
}
