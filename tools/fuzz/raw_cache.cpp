// The cache of a table, named by the first argument ("k_info"), newer than its edit file, read as the start-up
// reads it. A cache that is damaged or foreign is compiled afresh from the edit file.

#include "fuzz/fuzz_target.h"
#include "fuzz/tables.h"

int main(int argc, char** argv) {
    return run_table_target(argc, argv, [](const std::string& table, const std::string& bytes) {
        replace_file(cache_file_of(table), bytes);
        load_table(table);
    });
}
