#include "creature/character_name.h"

#include <algorithm>
#include <utility>

#include "core/directories.h"
#include "core/format.h"
#include "core/keys.h"
#include "core/path.h"
#include "core/process.h"
#include "core/prompt.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "creature/titles.h"
#include "model/creature.h"
#include "model/game_run.h"
#include "model/species.h"
#include "object/pickup/rule_list.h"
#include "save/savefile_lock.h"

namespace {

constexpr int max_typed_name_bytes = 70;
constexpr std::size_t max_base_name_bytes = 63;

bool has_control_code(std::string_view name) {
    return std::ranges::any_of(
        characters_of(name), [](std::string_view character) { return character[0] < ' ' || character[0] == key::del; });
}

/// What stands for one character in a file name; nothing for an unprintable one.
std::string_view file_name_form(std::string_view character) {
    const char byte = character[0];
    if (character.size() == 2 || is_half_width_kana(byte)) return character;
    if (contains_char("\"*,/:;<>?\\|", byte)) return "_";
    return is_printable(byte) ? character : "";
}

std::string base_name_of(std::string_view name) {
    std::string base;
    bool after_backslash = false;
    for (const std::string_view character : characters_of(name)) {
        if (std::exchange(after_backslash, false)) continue;
        after_backslash = character == "\\";
        const std::string_view form = file_name_form(character);
        if (base.size() + form.size() > max_base_name_bytes) break;
        base += form;
    }

    // These would name a place outside the save folder, or a folder.
    if (base.starts_with('~')) base[0] = '_';
    if (base.find_first_not_of('.') == std::string::npos) base.assign(base.size(), '_');
    return base;
}

/// The player's base name, or that name with the first number after it that no file in the save folder has yet
/// and no other running copy of the game has claimed: a new character never writes over the savefile of another of
/// the same name. The name is claimed as it is chosen, so that a copy that names a character at the same time takes
/// another. The name chosen before the first save is kept when the character is named again.
std::string claim_free_savefile_base_name() {
    std::string base = player_base_name;
    for (int number = 2;; ++number) {
        const std::string path = build_file_path(save_dir, base);
        if ((path == savefile_path || !file_exists(path)) && claim_savefile(path)) return base;
        base = format_text("%s_%d", player_base_name, number);
    }
}

void name_savefile(bool rebuild_path) {
    if (rebuild_path || savefile_path.empty()) {
        savefile_base_name = claim_free_savefile_base_name();
        savefile_path = build_file_path(save_dir, savefile_base_name);
    } else if (savefile_base_name.empty()) {
        savefile_base_name = path_as_text(savefile_path.substr(savefile_path.rfind(path_separator) + 1));
    }
}

} // namespace

void ask_character_name(creature_record& creature) {
    if (const auto answer = ask_for_text("名前: ", creature.name, max_typed_name_bytes)) creature.name = *answer;
    if (creature.name.empty()) creature.name = species_info[creature.species].name;

    clear_line_and_put_text(34, 1, Colour::light_blue, compose_titled_name(creature));
    erase_rows_from(22);
}

void process_character_name(const creature_record& creature, bool rebuild_savefile_path) {
    if (has_control_code(creature.name)) {
        quit_formatted("'%s' という名前は不正なコントロールコードを含んでいます。", creature.name);
    }

    const std::string old_base_name = std::exchange(player_base_name, base_name_of(creature.name));
    if (player_base_name.empty()) player_base_name = base_name_of(species_info[creature.species].name);
    name_savefile(rebuild_savefile_path);

    if (character_ready && player_base_name != old_base_name) load_pickup_rule_file(false);
}
