// The cache of a table, named by the first argument ("k_info"), newer than its edit file, read as the start-up
// reads it. A cache that is damaged or foreign is compiled afresh from the edit file.

#include <filesystem>

#include "core/path.h"
#include "data/edit/raw_cache.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/tables.h"

namespace {

/// Puts the input where the cache belongs. The cache of a large table is most of a megabyte, and a copy of it for
/// every input is a good part of the input's time, so the input is linked there when it lies on the same file
/// system and is newer than the edit file; the start-up's own rewrite of a cache it refused then takes away the
/// link, not the input.
void put_cache_in_place(const std::string& table, const std::string& input, const std::string& bytes) {
    const std::string cache = cache_file_of(table);
    delete_file_by_name(cache);
    std::error_code error;
    std::filesystem::create_hard_link(input, cache, error);
    if (error || raw_cache_is_stale(cache, edit_file_of(table))) replace_file(cache, bytes);
}

} // namespace

int main(int argc, char** argv) {
    return run_table_target(argc, argv,
                            [](const std::string& table, const std::string& path, const std::string& bytes) {
                                put_cache_in_place(table, path, bytes);
                                load_table(table);
                            });
}
