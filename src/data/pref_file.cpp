/*
 * Runs preference files line by line. run_pref_file is the common reader: a line that begins with
 * '%' runs another file in the same mode, other lines go to process_pref_command, and what that
 * refuses is either taken as a pickup rule or ends the file. The two variables of this file limit
 * nested includes and keep a file from being included while it is still being read.
 */
#include "data/pref_file.h"

#include "core/directories.h"
#include "core/message.h"
#include "core/path.h"
#include "core/scoped_value.h"
#include "data/conditional_file.h"
#include "model/game_run.h"
#include "object/pickup/rule_list.h"

namespace {

int pref_include_depth = 0;
/// While an include names its files: a file that is being read already is not read again.
bool opening_include = false;

void include_pref_file(std::string_view line, PrefFileMode mode) {
    // Past the depth limit an include is passed over without a message. The result of an included
    // file is not looked at, so a bad line there does not end the including file.
    if (line.size() < 2 || pref_include_depth > max_include_depth) return;
    const ScopedValue depth(pref_include_depth, pref_include_depth + 1);
    const ScopedValue opening(opening_include, true);
    const std::string_view name = line.substr(2);
    switch (mode) {
    case PrefFileMode::plain: load_pref_file_by_name(name); break;
    case PrefFileMode::pickup_rules: run_pickup_rule_pref_file(name); break;
    case PrefFileMode::history: run_history_pref_file(name); break;
    }
}

void report_bad_line(const std::string& path, int line_number, std::string_view line) {
    show_message_formatted("ファイル'%s'の%d行でエラー番号%dのエラー。", path_as_text(path), line_number,
                           PrefResult::bad_line);
    show_message_formatted("('%s'を解析中)", line);
    show_message();
}

} // namespace

PrefResult run_pref_file(const std::string& path, PrefFileMode mode) {
    if (opening_include && ConditionalFile::is_being_read(path)) return PrefResult::ok;
    // The flag counts only for the file that an include has just named, and its old value returns
    // at the end, so the user copy is checked like the system copy. If the system "pref.prf"
    // includes "pref.prf", the system copy is skipped as ok and the user copy still runs.
    const ScopedValue reading(opening_include, false);
    ConditionalFile file(path, evaluate_pref_expression);
    if (!file.is_open()) return PrefResult::missing;
    while (const auto line = file.next_line()) {
        if (line->starts_with('%')) {
            include_pref_file(*line, mode);
        } else if (process_pref_command(*line)) {
            continue;
        } else if (mode == PrefFileMode::pickup_rules) {
            add_pickup_rule_line(*line);
        } else {
            report_bad_line(path, file.line_number(), *line);
            return PrefResult::bad_line;
        }
    }
    return PrefResult::ok;
}

PrefResult load_pref_file_by_name(std::string_view name) {
    const PrefResult system_copy = run_pref_file(build_confined_path(pref_dir, name));
    if (system_copy == PrefResult::bad_line) return system_copy;
    const PrefResult user_copy = run_pref_file(build_confined_path(user_dir, name));
    // A missing user copy gives system_copy_only if the system copy ran, and missing if neither
    // exists. Otherwise the result of the user copy decides, even when there was no system copy.
    return user_copy == PrefResult::missing && system_copy == PrefResult::ok ? PrefResult::system_copy_only : user_copy;
}

PrefResult run_pickup_rule_pref_file(std::string_view name) {
    return run_pref_file(build_confined_path(user_dir, name), PrefFileMode::pickup_rules);
}

PrefResult run_history_pref_file(std::string_view name) {
    // This also keeps the file from changing the birth options.
    const ScopedValue busy(quiet_update, true);
    return run_pref_file(build_confined_path(user_dir, name), PrefFileMode::history);
}
