/*
 * Saves the game through a new file that takes the old one's place, and opens a saved game with
 * messages for the player. The version bytes go into globals before the body is parsed, so that
 * both the failure message and the conversion note can show them. During a save, the flags and the
 * reload record change only after the replacement has succeeded.
 */
#include "save/savefile.h"

#include "core/format.h"
#include "core/message.h"
#include "core/path.h"
#include "creature/calendar.h"
#include "creature/character_name.h"
#include "model/creature.h"
#include "model/game_run.h"
#include "model/game_time.h"
#include "save/load_notes.h"
#include "save/reload_record.h"
#include "save/save_files.h"
#include "save/savefile_body.h"
#include "save/savefile_lock.h"
#include "term/screen.h"

namespace {

constexpr std::size_t clear_header_size = 4;

int shown_major(int major) {
    // A major number of 10 or more is shown less 10: 12 appears as 2.
    return major >= 10 ? major - 10 : major;
}

int read_savefile(std::span<const std::uint8_t> bytes) {
    reset_load_notes();
    return read_savefile_body(bytes);
}

/// Why a savefile could not be opened, or nothing.
std::optional<std::string_view> load_failure() {
    const auto bytes = read_whole_file(savefile_path);
    if (!bytes) return "セーブファイルを開けません。";
    if (bytes->size() < clear_header_size) return "セーブファイルを読めません。";
    savefile_major = (*bytes)[0];
    savefile_minor = (*bytes)[1];
    savefile_patch = (*bytes)[2];
    savefile_seed_byte = (*bytes)[3];

    term_clear_all();
    if (read_savefile(*bytes) != 0) return "セーブファイルを解析出来ません。";
    // `open_saved_game` sets the counter to 0 first, so a 0 here means that the file gave no turn.
    if (turn_counter == 0) return "セーブファイルが壊れています";
    return std::nullopt;
}

void show_version_note() {
    // 0.2.0 is the version that `write_savefile_body` writes, so there is no conversion to report.
    if (savefile_major == 0 && savefile_minor == 2 && savefile_patch == 0) return;
    if (savefile_major == 2 && savefile_minor == 0 && savefile_patch == 6) {
        show_message("バージョン 2.0.* 用のセーブファイルを変換しました。");
    } else {
        show_message(format_text("バージョン %d.%d.%d 用のセーブ・ファイルを変換しました。",
                                 shown_major(savefile_major), savefile_minor, savefile_patch));
    }
    show_message();
}

} // namespace

bool write_savefile(const std::string& path) {
    return write_new_file(path, write_savefile_body(), Durability::on_disk);
}

int load_savefile() {
    const auto bytes = read_whole_file(savefile_path);
    if (!bytes) return -1;
    return read_savefile(*bytes);
}

bool save_game_file() {
    if (!claim_savefile(savefile_path)) return false;
    const std::string new_path = savefile_path + ".new";
    const std::string old_path = savefile_path + ".old";
    // `write_new_file` creates its file exclusively, so a leftover from an interrupted save would
    // make the write fail.
    delete_file_by_name(new_path);
    update_play_time();
    if (!write_savefile(new_path)) return false;
    if (!replace_file(savefile_path, new_path, old_path)) {
        // A failed write removes its own file, but here the new file is whole and has to be
        // deleted.
        delete_file_by_name(new_path);
        return false;
    }
    write_reload_record_slot(ReloadSlot::time_at_save, play_time_seconds);
    saved_flag = true;
    character_loaded_flag = true;
    return true;
}

bool open_saved_game() {
    creature_record& player = player_creature;
    turn_counter = 0;
    player.is_dead = false;
    if (savefile_path.empty()) return true;

    if (const auto reason = load_failure()) {
        show_message(format_text("エラー(%s)がバージョン%d.%d.%d 用セーブファイル読み込中に発生。", *reason,
                                 shown_major(savefile_major), savefile_minor, savefile_patch));
        show_message();
        return false;
    }
    show_version_note();

    // The savefile of a dead character opens as a new life: the count of lives goes up,
    // `character_loaded_flag` is left alone and no reload is counted.
    if (player.is_dead) {
        player.is_dead = false;
        ++lives_count;
        return true;
    }
    character_loaded_flag = true;
    count_reloads(player);
    return true;
}
