/*
 * Lets a developer conjure objects: a two-step menu picks a group and then a kind, while other
 * commands take artifact, ego or kind numbers. A chosen kind travels as its index in k_info, with
 * 0 standing for "nothing chosen", so the makers stop on 0 before they touch the tables. Each
 * object is built in a local record and handed to drop_object_near at the player's position with
 * the unbreakable chance. Making kinds known also builds objects, but these are thrown away.
 */
#include "debug/object_debug.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/format.h"
#include "core/key_input.h"
#include "core/keys.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "model/artifact.h"
#include "model/creature.h"
#include "model/ego.h"
#include "model/location.h"
#include "model/object.h"
#include "model/object_kind.h"
#include "object/artifact/fixed_artifact.h"
#include "object/drop.h"
#include "object/knowledge.h"
#include "object/make/ego.h"
#include "object/make/make_mode.h"
#include "object/make/make_object.h"
#include "term/screen.h"

namespace {

struct KindGroup {
    Tval tval;
    const char* name;
};

// A group's row number is also its menu entry, so reordering the rows changes the keys. The table
// must not grow past the 62 choice letters, because list_entry indexes them without a check.
constexpr KindGroup debug_kind_groups[] = {
    {Tval::sword, "Sword"},
    {Tval::polearm, "Polearm"},
    {Tval::hafted, "Hafted Weapon"},
    {Tval::launcher, "Bow"},
    {Tval::arrow, "Arrows"},
    {Tval::bolt, "Bolts"},
    {Tval::shot, "Shots"},
    {Tval::shield, "Shield"},
    {Tval::crown, "Crown"},
    {Tval::helm, "Helm"},
    {Tval::gloves, "Gloves"},
    {Tval::boots, "Boots"},
    {Tval::cloak, "Cloak"},
    {Tval::dragon_armour, "Dragon Scale Mail"},
    {Tval::hard_armour, "Hard Armor"},
    {Tval::soft_armour, "Soft Armor"},
    {Tval::ring, "Ring"},
    {Tval::amulet, "Amulet"},
    {Tval::light, "Lite"},
    {Tval::potion, "Potion"},
    {Tval::scroll, "Scroll"},
    {Tval::wand, "Wand"},
    {Tval::staff, "Staff"},
    {Tval::rod, "Rod"},
    {Tval::life_book, "Life Spellbook"},
    {Tval::sorcery_book, "Sorcery Spellbook"},
    {Tval::nature_book, "Nature Spellbook"},
    {Tval::chaos_book, "Chaos Spellbook"},
    {Tval::death_book, "Death Spellbook"},
    {Tval::trump_book, "Trump Spellbook"},
    {Tval::arcane_book, "Arcane Spellbook"},
    {Tval::craft_book, "Craft Spellbook"},
    {Tval::daemon_book, "Daemon Spellbook"},
    {Tval::crusade_book, "Crusade Spellbook"},
    {Tval::music_book, "Music Spellbook"},
    {Tval::hissatsu_book, "Book of Kendo"},
    {Tval::hex_book, "Hex Spellbook"},
    {Tval::parchment, "Parchment"},
    {Tval::whistle, "Whistle"},
    {Tval::spike, "Spikes"},
    {Tval::digger, "Digger"},
    {Tval::chest, "Chest"},
    {Tval::capture_ball, "Capture Ball"},
    {Tval::card, "Express Card"},
    {Tval::figurine, "Magical Figurine"},
    {Tval::statue, "Statue"},
    {Tval::corpse, "Corpse"},
    {Tval::food, "Food"},
    {Tval::flask, "Flask"},
    {Tval::junk, "Junk"},
    {Tval::bone, "Skeleton"},
    {Tval::wheel, "Wheel"},
};

constexpr std::string_view choice_letters = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int rows_per_column = 20;
constexpr int column_width = 20;
/// A debug object never breaks as it lands.
constexpr int unbreakable = -1;

// Entries fill a column of 20 rows before the next one starts, below the prompt on row 0. Entry
// 23, for instance, lands at column 20, row 5, with the letter 'n'. The caller must keep the entry
// below the number of choice letters.
void list_entry(int entry, std::string_view text) {
    put_text_at_default(column_width * (entry / rows_per_column), entry % rows_per_column + 2,
                        format_text("[%c] %s", choice_letters[entry], text));
}

/// The entry that the key names among `count`; none for ESC or a key that names none.
std::optional<int> entry_for_key(int key, int count) {
    const auto at = choice_letters.find(static_cast<char>(key));
    // The search above saw just the low byte of the key, so a key code such as 0x161 would pass
    // for 'a'; the test against 0xFF rejects it. The test against the count rejects letters beyond
    // the entries on screen.
    if (key > 0xFF || at == std::string_view::npos || static_cast<int>(at) >= count) return std::nullopt;
    return static_cast<int>(at);
}

int read_choice_key(std::string_view prompt) {
    clear_line_and_put_text(0, 0, prompt);
    return menu_keys_mode ? read_menu_key() : read_key();
}

std::optional<int> choose_group() {
    term_clear_all();
    const int count = static_cast<int>(std::size(debug_kind_groups));
    for (int entry = 0; entry < count; ++entry) list_entry(entry, debug_kind_groups[entry].name);
    return entry_for_key(read_choice_key("Get what type of object? "), count);
}

// Returns a k_info index, or 0 when the key names no entry. The vector links the two numberings:
// an entry's position in it is its letter, its value is the kind.
int choose_kind_of(const KindGroup& group) {
    term_clear_all();
    std::vector<int> kinds;
    // Starts at 1 because 0 means "no kind" to the callers. The listing stops once the choice
    // letters run out, so a group with more than 62 kinds shows its first 62.
    for (int kind = 1; kind < k_info.count() && kinds.size() < choice_letters.size(); ++kind) {
        if (k_info[kind].tval != group.tval) continue;
        list_entry(static_cast<int>(kinds.size()), strip_kind_name(kind));
        kinds.push_back(kind);
    }
    const auto entry =
        entry_for_key(read_choice_key(format_text("What Kind of %s? ", group.name)), static_cast<int>(kinds.size()));
    return entry ? kinds[*entry] : 0;
}

void drop_by_player(const object_record& object, std::string_view report) {
    drop_object_near(object, unbreakable, player_creature.pos());
    show_message(report);
}

/// The first fixed artifact of the kind; 0 when it has none.
int artifact_of_kind(int kind) {
    for (int artifact = 1; artifact < a_info.count(); ++artifact) {
        if (a_info[artifact].tval == k_info[kind].tval && a_info[artifact].sval == k_info[kind].sval) return artifact;
    }
    return 0;
}

/// Whether a typed number names a row of the tables; the unused rows name nothing.
bool names_ego(int ego) {
    // The range test must come before the name is read, since the number was typed and may lie
    // outside the table.
    return ego > 0 && e_info.contains(ego) && !e_info[ego].name.empty();
}

bool names_kind(int kind) {
    return kind > 0 && k_info.contains(kind) && !k_info[kind].name.empty();
}

} // namespace

// Turns "& Long Sword~" into "Long Sword". Blanks and '&' are dropped at the front alone, whereas
// '~' is dropped wherever it stands as a character of its own.
std::string strip_kind_name(int kind) {
    const std::string& name = k_info[kind].name;
    std::size_t at = 0;
    while (at < name.size() && (name[at] == ' ' || name[at] == '&')) ++at;
    std::string stripped;
    for (; at < name.size(); ++at) {
        const char byte = name[at];
        // A two-byte character is copied as a pair, so that its second byte is never taken for a
        // '~'. The index moves once here and once in the loop header. A lead byte with nothing
        // after it is copied like a plain byte.
        if (is_lead_byte(byte) && at + 1 < name.size()) {
            stripped += name.substr(at++, 2);
        } else if (byte != '~') {
            stripped += byte;
        }
    }
    return stripped;
}

int debug_choose_kind() {
    const auto group = choose_group();
    return group ? choose_kind_of(debug_kind_groups[*group]) : 0;
}

void debug_create_object() {
    show_message();
    int kind = 0;
    {
        // The inner block ends the life of the saved screen before the object is made and its
        // report is shown.
        const SavedScreen saved;
        kind = debug_choose_kind();
    }
    if (kind == 0) return;

    object_record object;
    // A kind with this flag is made as its fixed artifact, not as a plain object. When that
    // artifact cannot be made, the command ends without a drop; when no artifact belongs to the
    // kind, the ordinary path below is taken.
    if (k_info[kind].gen_flags.has(GenerationFlag::insta_art)) {
        if (const int artifact = artifact_of_kind(kind); artifact != 0) {
            if (make_fixed_artifact_object(object, artifact)) drop_by_player(object, "Allocated(INSTA_ART).");
            return;
        }
    }
    init_object_from_kind(0, object, kind);
    enchant_new_object(object, player_creature, current_level, MakeMode::no_fixed_artifact);
    drop_by_player(object, "Allocated.");
}

void debug_create_artifact_object(int artifact) {
    object_record object;
    // The range test stands first so that an unknown number never reaches the maker. A failed
    // making ends quietly, without a message.
    if (!a_info.contains(artifact) || !make_fixed_artifact_object(object, artifact)) return;
    drop_by_player(object, "Allocated.");
}

// Kinds deeper than the given level are skipped. make_kind_aware takes an object, not a kind, so a
// throwaway one is built for each kind and never dropped.
void debug_make_kinds_aware(int level) {
    for (int kind = 1; kind < k_info.count(); ++kind) {
        if (k_info[kind].level > level) continue;
        object_record object;
        init_object_from_kind(0, object, kind);
        make_kind_aware(object);
    }
}

// Both numbers are asked for before either is checked; a cancelled question or a number that names
// no row ends the command without a word.
void debug_create_ego_object() {
    const auto ego_answer = ask_for_text("Ego Num:", "", 3);
    if (!ego_answer) return;
    const auto kind_answer = ask_for_text("Kind Num:", "", 3);
    if (!kind_answer) return;
    const int ego = leading_number(*ego_answer);
    const int kind = leading_number(*kind_answer);
    if (!names_ego(ego) || !names_kind(kind)) return;
    object_record object;
    init_object_from_kind(player_creature.body_size, object, kind);
    // The ego is applied with twice the player's level, so a player of level 30 gets it as if made
    // at level 60.
    debug_apply_ego(object, player_creature.level * 2, ego);
    drop_object_near(object, unbreakable, player_creature.pos());
}
