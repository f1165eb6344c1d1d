/*
 * Loads a pickup rule file into lines for the editor and writes them back. Loading tries the
 * character's file, then the common one, then makes the common one and tries it again. The editor
 * takes at most editor_read_limit lines; the rest travel beside them in `unread`, and saving puts
 * them back after the edited lines.
 */
#include "object/pickup/editor/editor_files.h"

#include "core/directories.h"
#include "core/file.h"
#include "core/message.h"
#include "core/path.h"
#include "object/pickup/editor/editor_state.h"
#include "object/pickup/rule_list.h"

namespace {

constexpr std::string_view first_run_notes[] = {
    "あなたは「自動拾いエディタ」を初めて起動しました。",
    "自動拾いのユーザー設定ファイルがまだ書かれていないので、",
    "基本的な自動拾い設定ファイルをlib/pref/picktype.prfからコピーします。",
};

constexpr std::string_view note_border = "#***";

} // namespace

std::optional<RuleFileLines> read_rule_file_lines(std::string_view name) {
    File file = open_file_by_name(build_confined_path(user_dir, name), "r");
    if (!file) return std::nullopt;
    RuleFileLines read;
    while (const auto line = read_text_line(file)) {
        // Once `lines` is full, the remainder lands in `unread` in file order, so saving can
        // simply write one after the other.
        auto& into = read.lines.size() < editor_read_limit ? read.lines : read.unread;
        into.push_back(*line);
    }
    // An empty file still gives one empty line, so the cursor has a line to stand on.
    if (read.lines.empty()) read.lines.emplace_back();
    return read;
}

void read_default_rule_file() {
    for (const std::string_view note : first_run_notes) show_message(note);
    show_message();

    File file = open_file_by_name(build_confined_path(user_dir, common_rule_file_name), "w");
    if (!file) return;
    file.write_line(note_border);
    for (const std::string_view note : first_run_notes) file.print("#***  %s\n", note);
    file.write_line(note_border);
    file.write_line();
    file.write_line();

    File shipped = open_file_by_name(build_confined_path(pref_dir, common_rule_file_name), "r");
    while (const auto line = read_text_line(shipped)) file.write_line(*line);
    file.close();
}

RuleFileLines load_rule_file_lines(bool& own_file) {
    own_file = true;
    if (auto read = read_rule_file_lines(character_rule_file_name())) return std::move(*read);
    own_file = false;
    if (auto read = read_rule_file_lines(common_rule_file_name)) return std::move(*read);
    read_default_rule_file();
    if (auto read = read_rule_file_lines(common_rule_file_name)) return std::move(*read);
    // Reached when even the new common file cannot be read: one empty line, nothing unread, and
    // `own_file` left false.
    return {{std::string()}, {}};
}

bool save_rule_file_lines(std::string_view name, const std::vector<std::string>& lines,
                          const std::vector<std::string>& unread) {
    File file = open_file_by_name(build_confined_path(user_dir, name), "w");
    if (!file) return false;
    for (const std::string& line : lines) file.write_line(line);
    for (const std::string& line : unread) file.write_line(line);
    return file.close();
}
