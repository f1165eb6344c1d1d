// An edit file or CSV table, named by the first argument ("k_info", "species_info"), read as the start-up reads
// it when its cache is missing: compiled, cached and read back from the cache. A file it refuses ends the program
// with the line and the reason.

#include "core/path.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/tables.h"

int main(int argc, char** argv) {
    return run_table_target(argc, argv, [](const std::string& table, const std::string& bytes) {
        replace_file(edit_file_of(table), bytes);
        delete_file_by_name(cache_file_of(table));
        load_table(table);
    });
}
