// The cache of a table, named by the first argument ("k_info"), newer than its edit file, read as the start-up
// reads it. A cache that is damaged or foreign is compiled afresh from the edit file.

#include "fuzz/fuzz_target.h"
#include "fuzz/tables.h"

namespace {

std::string table;

} // namespace

int main(int argc, char** argv) {
    return run_fuzz_target(
        argc, argv,
        {.set_up = [](const std::vector<std::string>& arguments) { table = table_named_by(arguments); },
         .read =
             [](const std::string&, const std::string& bytes) {
                 replace_file(cache_file_of(table), bytes);
                 load_table(table);
             },
         .read_at_start_up = true});
}
