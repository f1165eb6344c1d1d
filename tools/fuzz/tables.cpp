/*
 * Lets a fuzz target work on one table chosen by name. One list ties each table's name to the kind
 * of its edit file and to its load function; finding the edit file, loading and cutting all go
 * through that list. run_table_target wraps a TableTarget for run_fuzz_target: the set-up stores
 * the table named on the command line, and each read passes it on.
 */
#include "fuzz/tables.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/directories.h"
#include "core/file.h"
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

// The fixed feature indices are set once the table is in, so f_info needs this wrapper, not the
// bare loader.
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

void cut_edit_file(std::string_view table, int rows) {
    const std::string path = edit_file_of(table);
    File file = open_file_by_name(path, "rb");
    std::vector<std::string> records;
    if (loader_of(table).csv) {
        while (auto record = read_csv_record(file)) records.push_back(std::move(*record));
    } else {
        const std::string text = file.read_rest();
        for (std::size_t start = 0; start < text.size();) {
            // A last line without a line end runs to the end of the text: in "a\nb" the second
            // find gives npos, the minimum is 2, and end becomes 3.
            const std::size_t end = std::min(text.find('\n', start), text.size() - 1) + 1;
            records.push_back(text.substr(start, end - start));
            start = end;
        }
    }
    file = File();
    // A CSV table's first record that is no comment names its columns; a text table's row begins with its name.
    int started = loader_of(table).csv ? -1 : 0;
    std::string kept;
    for (const std::string& record : records) {
        const bool starts_row =
            loader_of(table).csv ? !record.starts_with('#') && record != "\n" : record.starts_with("N:");
        // With rows = 2, a CSV table's column names raise the count from -1 to 0, its rows to 1
        // and 2, and the third row ends the copy. Comments and blank lines start no row, so those
        // before that point are kept.
        if (starts_row && ++started > rows) break;
        kept += record;
    }
    replace_file(path, kept);
}

int run_table_target(int argc, char** argv, TableTarget target) {
    // The functions below capture nothing and reach the table and the target through these
    // statics, which a second call would overwrite.
    static std::string table;
    static TableTarget table_target;
    table_target = std::move(target);
    return run_fuzz_target(
        argc, argv,
        {.set_up =
             [](const std::vector<std::string>& arguments) {
                 if (arguments.size() != 1) fuzz_fault("name one table");
                 table = arguments.front();
                 // A target may leave set_up empty; read is called without such a check and must
                 // be set.
                 if (table_target.set_up) table_target.set_up(table);
             },
         .read = [](const std::string& path, const std::string& bytes) { table_target.read(table, path, bytes); },
         .read_at_start_up = true,
         .faulty_endings = table_target.faulty_endings,
         .reads_input_after_input = table_target.reads_input_after_input});
}
