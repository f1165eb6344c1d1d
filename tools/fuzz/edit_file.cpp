// An edit file or CSV table, named by the first argument ("k_info", "species_info"), read as the start-up reads
// it when its cache is missing: compiled, cached and read back from the cache. A file it refuses ends the program
// with the line and the reason.

#include "core/path.h"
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
                 replace_file(edit_file_of(table), bytes);
                 delete_file_by_name(cache_file_of(table));
                 load_table(table);
             },
         .read_at_start_up = true});
}
