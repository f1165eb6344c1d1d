/*
 * Writes the character sheet and its related sections to a text file in the user directory.
 * `save_character_dump_file` settles the path, asks before overwriting and opens the file;
 * `write_character_dump` then calls the section writers in the order they appear in the dump.
 */
#include "save/character_dump.h"

#include <ctime>
#include <string>

#include "core/directories.h"
#include "core/file.h"
#include "core/file_descriptor.h"
#include "core/format.h"
#include "core/key_input.h"
#include "core/message.h"
#include "core/path.h"
#include "core/prompt.h"
#include "core/screen_text.h"
#include "core/version.h"
#include "creature/calendar.h"
#include "data/table_hashes.h"
#include "model/creature.h"
#include "save/dump_sections.h"
#include "term/screen.h"

namespace {

bool may_write_to(const std::string& path) {
    // Opening for reading serves as the test for an existing file; when it fails, no question is
    // asked.
    if (!open_file_descriptor(path, FileAccess::read)) return true;
    return ask_yes_no(YN_NOT_LOGGED, format_text("現存するファイル %s に上書きしますか? ", path_as_text(path)));
}

bool report_failure() {
    term_erase_cells(0, 0);
    put_text_at_default(0, 0, "キャラクタ情報のファイルへの書き出しに失敗しました！");
    // Waits for a key so that the message can be read before the screen changes. The result is
    // false so that callers can return it directly.
    read_key();
    return false;
}

} // namespace

void write_character_dump(File& file) {
    creature_record& player = player_creature;
    file.print("  [Quellmire %d.%d.%d キャラクタ情報]\n\n", version_major, version_minor, version_patch);
    update_play_time();

    dump_sheet_pages(file, player);
    dump_last_messages(file, player);
    dump_option_settings(file);
    dump_recall_depths(file);
    dump_quest_section(file);
    dump_arena_record(file);
    dump_kills(file);
    dump_karma(file, player);
    dump_former_races(file, player);
    dump_former_realms(file, player);
    dump_class_magic(file, player);
    dump_mutations(file, player);
    dump_pets(file, player);
    file.write("\n\n");
    dump_equipment_and_pack(file, player);
    file.print("  [チェックサム: \"%s\"]\n\n", format_table_hashes());
}

bool save_character_dump_file(std::string_view file_name) {
    const std::string path = build_confined_path(user_dir, file_name);
    // A refused overwrite ends in the same message and result as a real failure.
    if (path.empty() || !may_write_to(path)) return report_failure();
    File file = open_file_by_name(path, "w");
    if (!file) return report_failure();
    write_character_dump(file);
    // Buffered output may fail only when it is flushed, so success is reported only after the
    // close.
    if (!file.close()) return report_failure();
    show_message("キャラクタ情報のファイルへの書き出しに成功しました。");
    show_message();
    return true;
}
