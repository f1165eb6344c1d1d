#include "fuzz/tables.h"

#include <string>

#include "core/directories.h"
#include "core/format.h"
#include "core/path.h"
#include "core/process.h"
#include "data/tables/tables.h"
#include "data/terrain_tags.h"
#include "fuzz/fuzz_target.h"

namespace {

struct TableLoader {
    std::string_view name;
    bool csv;
    void (*load)();
};

void load_features() {
    load_feature_table();
    if (!set_fixed_feature_indices()) quit_with_code("Cannot initialize features");
}

constexpr TableLoader table_loaders[] = {
    {"creature_flag_info", true, load_trait_table},
    {"f_info", false, load_features},
    {"k_info", false, load_object_kind_table},
    {"a_info", false, load_artifact_table},
    {"e_info", false, load_ego_table},
    {"race_info", true, load_race_table},
    {"species_info", true, load_species_table},
    {"re_info", false, load_monster_ego_table},
    {"store_pre_info", true, load_store_preset_table},
    {"d_info", false, load_dungeon_table},
    {"m_info", false, load_class_magic_table},
    {"s_info", false, load_class_skill_table},
    {"v_info", false, load_vault_table},
};

const TableLoader& loader_of(std::string_view table) {
    for (const TableLoader& loader : table_loaders) {
        if (loader.name == table) return loader;
    }
    fuzz_fault(format_text("no table is called %s", table));
}

} // namespace

std::string edit_file_of(std::string_view table) {
    return build_file_path(edit_dir, format_text(loader_of(table).csv ? "%s.csv" : "%s.txt", table));
}

std::string cache_file_of(std::string_view table) {
    return build_file_path(data_dir, format_text("%s_j.raw", table));
}

void load_table(std::string_view table) {
    loader_of(table).load();
}

int run_table_target(
    int argc, char** argv,
    std::function<void(const std::string& table, const std::string& path, const std::string& bytes)> read,
    std::vector<std::string_view> faulty_endings) {
    static std::string table;
    return run_fuzz_target(
        argc, argv,
        {.set_up =
             [](const std::vector<std::string>& arguments) {
                 if (arguments.size() != 1) fuzz_fault("name one table");
                 table = arguments.front();
             },
         .read = [read](const std::string& path, const std::string& bytes) { read(table, path, bytes); },
         .read_at_start_up = true,
         .faulty_endings = std::move(faulty_endings)});
}
