#include "world/floor/saved_floors.h"

#include <ctime>

#include "core/file_descriptor.h"
#include "core/format.h"
#include "core/message.h"
#include "core/path.h"
#include "core/process.h"
#include "core/prompt.h"
#include "creature/character_name.h"
#include "model/creature.h"
#include "model/floor_change_mode.h"
#include "model/location.h"

namespace {

constexpr int last_floor_id = 32767;

/// Leftover files may belong to a second copy of the game that is still running.
void confirm_removing_leftovers() {
    show_message("エラー：古いテンポラリ・ファイルが残っています。");
    show_message("Quellmireを二重に起動していないか確認してください。");
    show_message("過去にQuellmireがクラッシュした場合は一時ファイルを");
    show_message("強制的に削除して実行を続けられます。");
    if (!ask_yes_no("強制的に削除してもよろしいですか？")) quit_with_code("実行中止");
}

/// The first free entry, or else the one entered longest ago. The player's own floor is never given up.
saved_floor_record& entry_to_reuse() {
    saved_floor_record* oldest = nullptr;
    for (saved_floor_record& entry : saved_floors) {
        if (entry.floor_id == 0) return entry;
        if (entry.floor_id == player_creature.standing_floor_id) continue;
        if (oldest == nullptr || entry.visit_stamp <= oldest->visit_stamp) oldest = &entry;
    }
    return *oldest;
}

int take_unused_floor_id() {
    while (true) {
        const int floor_id = max_floor_id;
        max_floor_id = floor_id % last_floor_id + 1;
        if (floor_id != 0 && find_saved_floor(floor_id) == nullptr) return floor_id;
    }
}

} // namespace

std::string saved_floor_path(int file_number) {
    return savefile_path + format_text(".F%02d", file_number);
}

void init_saved_floor_files(bool force) {
    // A new character has no savefile yet, so its floor files are made beside it once it is named; a name formed
    // from the empty path would put them in the working folder, where another game's would be taken for leftovers.
    const bool has_place = !savefile_path.empty();
    for (int number = 0; number < max_saved_floors; ++number) {
        saved_floors[number].floor_id = 0;
        if (!has_place) continue;
        const std::string path = saved_floor_path(number);
        const bool leftover = !create_file_exclusive(path) && file_exists(path);
        if (leftover && !force) {
            confirm_removing_leftovers();
            force = true;
        }
        delete_file_by_name(path);
    }

    max_floor_id = 1;
    floor_visit_counter = 1;
    floor_files_stamp = static_cast<std::uint32_t>(std::time(nullptr));
    target_floor_id = 0;
    floor_change_mode.clear();
}

void remove_saved_floor_files(const creature_record& creature) {
    for (int number = 0; number < max_saved_floors; ++number) {
        const int floor_id = saved_floors[number].floor_id;
        if (floor_id != 0 && floor_id != creature.standing_floor_id) delete_file_by_name(saved_floor_path(number));
    }
}

void remove_every_saved_floor_file() {
    for (int number = 0; number < max_saved_floors; ++number) delete_file_by_name(saved_floor_path(number));
}

saved_floor_record* find_saved_floor(int floor_id) {
    if (floor_id == 0) return nullptr;
    for (saved_floor_record& entry : saved_floors) {
        if (entry.floor_id == floor_id) return &entry;
    }
    return nullptr;
}

void discard_saved_floor(saved_floor_record* entry) {
    if (entry == nullptr || entry->floor_id == 0) return;

    // The floor underfoot is in the grid, not in a file.
    if (entry->floor_id == player_creature.standing_floor_id) {
        player_creature.standing_floor_id = 0;
    } else {
        delete_file_by_name(saved_floor_path(entry->file_number));
    }
    entry->floor_id = 0;
}

int new_saved_floor() {
    saved_floor_record& entry = entry_to_reuse();
    discard_saved_floor(&entry);

    entry = {};
    entry.floor_id = take_unused_floor_id();
    entry.file_number = &entry - saved_floors.data();
    entry.depth = current_level;
    entry.visit_stamp = floor_visit_counter++;
    return entry.floor_id;
}
