/*
 * Takes the program from its start to the point where a game can begin. init_directory_paths has
 * to run first, because the title screen, the score file and the preference files are found
 * through the folder paths it sets. init_game_data then works through startup_steps in order,
 * showing each note and ending the program at the first step that gives false. Preference files
 * come last, since their lines change rows of the tables loaded before.
 */
#include "data/startup.h"

#include "core/directories.h"
#include "core/file.h"
#include "core/file_descriptor.h"
#include "core/path.h"
#include "core/process.h"
#include "core/screen_text.h"
#include "core/version.h"
#include "data/allocation.h"
#include "data/edit/table_loader.h"
#include "data/front_end_names.h"
#include "data/map_file.h"
#include "data/pref_file.h"
#include "data/tables/tables.h"
#include "data/terrain_tags.h"
#include "data/town_records.h"
#include "term/screen.h"
#include "ui/game_hooks.h"
#include "world/wilderness/wilderness_map.h"

namespace {

void show_title_screen() {
    const std::string path = build_file_path(file_dir, "news_j.txt");
    File news = open_file_by_name(path, "r");
    if (!news) fatal_startup_failure(format_text("'%s'ファイルにアクセスできません!", path_as_text(path)));

    term_clear_all();
    for (int row = 0; const auto line = read_text_line(news); ++row) put_text_at_default(0, row, *line);
    // Drawn after the news text, so that the version stays on top of row 2, from column 25 on.
    put_text_at_default(25, 2, format_text("[Ver.%d.%d.%d]", version_major, version_minor, version_patch));
    term_refresh();
}

void make_sure_of_score_file() {
    constexpr int permissions = 0664;
    const std::string path = build_file_path(apex_dir, "scores.raw");
    // The file is created only when it cannot be opened for reading. The mode 0664 asks for
    // reading and writing by owner and group, and reading by others.
    if (open_file_descriptor(path, FileAccess::read) || create_file_exclusive(path, permissions)) return;
    fatal_startup_failure(format_text("'%s'ファイルを作成できません!", path_as_text(path)));
}

// The table has to be loaded before the fixed indices are set. A false from the second call makes
// init_game_data quit with the failure text of this step.
bool load_features() {
    load_feature_table();
    return set_fixed_feature_indices();
}

/// For a step that ends the program by itself when something is wrong.
template <void (*step)()>
bool run() {
    // Each step makes an instance of its own, a plain function whose address fits
    // StartupStep::succeeds.
    step();
    return true;
}

struct StartupStep {
    // Shown before the step runs, so it names the step that is still at work.
    const char* note;
    bool (*succeeds)();
    const char* failure;
};

// Traits come before the tables that list them, and features before everything that names terrain.
constexpr StartupStep startup_steps[] = {
    {"[Initializing values... (creature flags)]", run<load_trait_table>, "Cannot creature flags"},
    {"[Initializing arrays... (features)]", load_features, "Cannot initialize features"},
    {"[Initializing arrays... (objects)]", run<load_object_kind_table>, "Cannot initialize objects"},
    {"[Initializing arrays... (artifacts)]", run<load_artifact_table>, "Cannot initialize artifacts"},
    {"[Initializing arrays... (ego-items)]", run<load_ego_table>, "Cannot initialize ego-items"},
    {"[Initializing arrays... (races)]", run<load_race_table>, "Cannot initialize races"},
    {"[Initializing arrays... (species)]", run<load_species_table>, "Cannot initialize species"},
    {"[Initializing arrays... (monster's ego)]", run<load_monster_ego_table>, "Cannot initialize monster's ego"},
    {"[Initializing arrays... (store)]", run<load_store_preset_table>, "Cannot initialize store presets"},
    {"[Initializing arrays... (dungeon)]", run<load_dungeon_table>, "Cannot initialize dungeon"},
    {"[Initializing arrays... (magic)]", run<load_class_magic_table>, "Cannot initialize magic"},
    {"[Initializing arrays... (skill)]", run<load_class_skill_table>, "Cannot initialize skill"},
    {"[Initializing arrays... (wilderness)]", run<alloc_wilderness_map>, "Cannot initialize wilderness"},
    {"[Initializing arrays... (towns)]", run<alloc_town_array>, "Cannot initialize towns"},
    {"[Initializing arrays... (buildings)]", run<clear_building_records>, "Cannot initialize buildings"},
    {"[Initializing arrays... (quests)]", run<init_quest_array>, "Cannot initialize quests"},
    {"[Initializing arrays... (vaults)]", run<load_vault_table>, "Cannot initialize vaults"},
    {"[Initializing arrays... (other)]", run<init_world_arrays>, "Cannot initialize other stuff"},
    {"[データの初期化中... (アロケーション)]", run<init_allocation_tables>, "アロケーション・スタッフ初期化不能"},
};

} // namespace

void init_directory_paths(std::string_view library_path) {
    const std::pair<std::string*, const char*> folders[] = {
        {&apex_dir, "apex"},     {&bone_dir, "bone"}, {&data_dir, "data"}, {&edit_dir, "edit"},
        {&script_dir, "script"}, {&file_dir, "file"}, {&help_dir, "help"}, {&info_dir, "info"},
        {&pref_dir, "pref"},     {&save_dir, "save"}, {&user_dir, "user"}, {&xtra_dir, "xtra"}};
    lib_dir = library_path;
    // The parts are joined as they are: "lib/" gives "lib/apex", while "lib" would give "libapex".
    for (const auto& [path, name] : folders) *path = lib_dir + name;
}

void init_game_data() {
    install_game_hooks();
    show_title_screen();
    make_sure_of_score_file();

    show_parser_status("[Initializing values... (misc)]");
    process_map_file("misc.txt");
    for (const StartupStep& step : startup_steps) {
        show_parser_status(step.note);
        if (!step.succeeds()) quit_with_code(step.failure);
    }

    show_parser_status("[ユーザー設定ファイルを初期化しています...]");
    // The file for this system runs second, so where both set the same thing its value stays. The
    // results are ignored: a missing preference file does not stop the start.
    load_pref_file_by_name("pref.prf");
    load_pref_file_by_name(format_text("pref-%s.prf", system_name));
    show_parser_status("[初期化終了]");
}

// Logs the particular cause first and the general advice after it. Callers rely on it not
// returning: show_title_screen goes on to read its file without another check.
void fatal_startup_failure(std::string_view message) {
    log_line(message);
    log_line("'lib'ディレクトリが存在しないか壊れているようです。");
    log_line("ひょっとするとアーカイブが正しく解凍されていないのかもしれません。");
    log_line("該当する'README'ファイルを読んで確認してみて下さい。");
    quit_with_code("致命的なエラー。");
}
