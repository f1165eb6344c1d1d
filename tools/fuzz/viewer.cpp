// A text file in the viewer, paged through, searched, and left, as the help command shows one. Its links lead
// to the help files beside it.

#include "core/directories.h"
#include "core/file_viewer.h"
#include "core/path.h"
#include "fuzz/fuzz_target.h"
#include "support/scripted_terminal.h"

namespace {

/// Pages forwards and back, line by line, highlights a word, looks for one, goes to a line,
/// follows a link and leaves.
constexpr std::string_view keys = " 2-8=a\r/the\r#5\rb<q";

} // namespace

int main(int argc, char** argv) {
    return run_fuzz_target(argc, argv, {.read = [](const std::string&, const std::string& bytes) {
                               replace_file(build_file_path(help_dir, "fuzzed.txt"), bytes);
                               fuzz_screen().add_keys(keys);
                               show_text_file(true, "fuzzed.txt");
                           }});
}
