// A preference file of the user folder, read as the game reads one: a damaged line is reported and skipped.

#include "data/pref_file.h"
#include "core/directories.h"
#include "core/path.h"
#include "fuzz/fuzz_target.h"

int main(int argc, char** argv) {
    return run_fuzz_target(argc, argv, {.read = [](const std::string&, const std::string& bytes) {
                               const std::string path = build_file_path(user_dir, "fuzzed.prf");
                               replace_file(path, bytes);
                               run_pref_file(path);
                           }});
}
