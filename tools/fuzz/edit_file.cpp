// An edit file or CSV table, named by the first argument ("k_info", "species_info"), read as the start-up reads
// it when its cache is missing: compiled, cached and read back from the cache. A file it refuses ends the program
// with the line and the reason; a cache that it wrote and cannot read back, or that gives back other rows than
// were compiled, is a fault.

#include "core/path.h"
#include "data/edit/table_loader.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/tables.h"

namespace {

std::string compiled_rows;

void compare_with_the_compiled_rows(std::string_view name, const CachedRows& rows, CacheStage stage) {
    if (stage == CacheStage::compiled) {
        compiled_rows = rows_as_stored(rows);
    } else if (rows_as_stored(rows) != compiled_rows) {
        fuzz_fault(std::string(name) + ": the cache gives back other rows than were compiled");
    }
}

} // namespace

int main(int argc, char** argv) {
    return run_table_target(argc, argv,
                            {.read =
                                 [](const std::string& table, const std::string&, const std::string& bytes) {
                                     replace_file(edit_file_of(table), bytes);
                                     delete_file_by_name(cache_file_of(table));
                                     table_cache_hook = compare_with_the_compiled_rows;
                                     load_table(table);
                                     table_cache_hook = nullptr;
                                 },
                             .faulty_endings = {"_j.raw'ファイルをロードできません", "_j.raw'ファイルを解析できません"},
                             .reads_input_after_input = true});
}
