// A preference file of the user folder, read as the game reads one while a character plays. A damaged line stops
// the reading and is reported with its number, counted from 0, and its text: a line that the file holds there and
// that the interpreter refuses. A file that reads to its end reports nothing.

#include "data/pref_file.h"
#include "core/directories.h"
#include "core/file.h"
#include "core/format.h"
#include "core/message_log.h"
#include "core/path.h"
#include "core/random.h"
#include "core/text.h"
#include "fuzz/fuzz_target.h"
#include "model/game_run.h"
#include "support/quick_game.h"

namespace {

/// The longest piece in which the log keeps a message.
constexpr int longest_logged_piece = 80;

/// The messages logged, oldest first, as one text; long ones are logged in pieces.
std::string logged_messages() {
    std::string text;
    for (int age = message_count() - 1; age >= 0; --age) text += get_recent_message(age);
    return text;
}

/// The line of the file by its number, counted from 0, as the interpreter reads its lines.
std::optional<std::string> line_of_file(const std::string& path, int number) {
    File file = open_file_by_name(path, "r");
    for (int at = 0; const auto line = read_text_line(file); ++at) {
        if (at == number) return line;
    }
    return std::nullopt;
}

void check_the_report(const std::string& path, PrefResult result, const std::string& said) {
    const std::string report = format_text("ファイル'%s'の", path_as_text(path));
    const auto at = find_substring_sjis(said, report);
    if (result != PrefResult::bad_line) {
        if (at) fuzz_fault("a file that was read to its end reported a bad line");
        return;
    }
    if (!at) fuzz_fault("a bad line stopped the file without a report");
    const std::string_view rest = std::string_view(said).substr(*at + report.size());
    if (rest.empty() || !is_digit(rest.front())) fuzz_fault("the report gives no line number");
    const int number = leading_number(rest);
    const auto line = line_of_file(path, number);
    if (!line) fuzz_fault(format_text("the report names line %d, beyond the file", number));
    if (process_pref_command(*line)) fuzz_fault(format_text("line %d, reported as bad, is a good line", number));

    const std::string quoted = format_text("('%s'を解析中)", *line);
    // The log keeps a long message in pieces and folds a piece that repeats the one before it, so only a text
    // that fits one piece is compared.
    if (text_width(quoted) > longest_logged_piece) return;
    if (!string_ends_with(rest, quoted)) fuzz_fault(format_text("the report does not show line %d", number));
}

} // namespace

int main(int argc, char** argv) {
    // A character is playing, as when the game reads the files of the user folder, so that messages are logged.
    return run_fuzz_target(argc, argv,
                           {.set_up =
                                [](const auto&) {
                                    seed_random(1);
                                    begin_quick_game();
                                    character_ready = true;
                                },
                            .read =
                                [](const std::string&, const std::string& bytes) {
                                    const std::string path = build_file_path(user_dir, "fuzzed.prf");
                                    replace_file(path, bytes);
                                    clear_message_log();
                                    const PrefResult result = run_pref_file(path);
                                    check_the_report(path, result, logged_messages());
                                }});
}
