/*
 * Writes generated lines as a marked block at the end of a text file, first taking out earlier
 * blocks with the same mark. Opening, writing and closing share one set of globals, so they must
 * be called in that order and only one block can be open at a time. The end mark carries a line
 * count, by which a later removal tells a whole block from one that was edited or cut short.
 */
#include "ui/auto_dump.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "core/directories.h"
#include "core/file.h"
#include "core/message.h"
#include "core/path.h"

namespace {

/// The block that is open: its mark, its file and the lines written since its begin mark.
std::string open_mark;
File open_file;
int open_line_count = 0;

void report_unopened(const std::string& path) {
    show_message_formatted("%s を開くことができませんでした。", path_as_text(path));
    show_message();
}

std::string begin_mark_line(std::string_view mark) {
    return format_text("# vvvvvvv== %s ==vvvvvvv", mark);
}

std::string end_mark_prefix(std::string_view mark) {
    return format_text("# ^^^^^^^== %s ==^^^^^^^", mark);
}

/// The count after an end mark, as " (n)".
std::optional<int> block_count(std::string_view rest) {
    if (!rest.starts_with(" (")) return std::nullopt;
    rest.remove_prefix(2);
    int count = 0;
    const auto [stop, error] = std::from_chars(rest.data(), rest.data() + rest.size(), count);
    // The end of the text is tested before `*stop` is read. " (12)" gives 12, while " (12" gives
    // nothing.
    if (error != std::errc{} || stop == rest.data() + rest.size() || *stop != ')') return std::nullopt;
    return count;
}

/// The file's lines without the whole blocks of the mark; none when it holds no begin mark.
std::optional<std::vector<std::string>> lines_without_block(const std::vector<std::string>& lines,
                                                            std::string_view mark) {
    const std::string begin = begin_mark_line(mark);
    const std::string end = end_mark_prefix(mark);
    std::vector<std::string> kept;
    bool changed = false;
    for (std::size_t at = 0; at < lines.size(); ++at) {
        if (lines[at] != begin) {
            kept.push_back(lines[at]);
            continue;
        }
        changed = true;
        // A damaged block loses its begin mark only; reading goes on just after it.
        for (std::size_t inside = at + 1; inside < lines.size(); ++inside) {
            if (!lines[inside].starts_with(end)) continue;
            const auto count = block_count(std::string_view(lines[inside]).substr(end.size()));
            // With the begin mark at 4 and the end mark at 9, the count must be 9 - 4 - 1 = 4. On
            // a match the outer loop resumes after the end mark; otherwise `at` stays and the
            // inner lines are kept.
            if (count && *count == static_cast<int>(inside - at - 1)) at = inside;
            break;
        }
    }
    if (!changed) return std::nullopt;
    return kept;
}

} // namespace

void remove_auto_dump_block(const std::string& path) {
    // A file that can't be opened, such as one not yet written, has no block to remove.
    File file = open_file_by_name(path, "r");
    if (!file) return;
    // Without a place for the copy the old block stays, and the new one goes after it.
    TemporaryFile copy;
    if (!copy.file()) {
        show_message_formatted("一時ファイル %s を作成できませんでした。", path_as_text(copy.path()));
        show_message();
        return;
    }
    std::vector<std::string> lines;
    while (const auto line = read_text_line(file)) lines.push_back(*line);
    file.close();

    // The mark comes from the shared state, so open_auto_dump has to set it before calling this.
    const auto kept = lines_without_block(lines, open_mark);
    if (!kept) return;
    for (const std::string& line : *kept) copy.file().write_line(line);
    // The original is overwritten only once the copy has closed without error; until then it is
    // untouched.
    if (!copy.file().close()) return;

    File from = open_file_by_name(copy.path(), "r");
    File rewritten = open_file_by_name(path, "w");
    while (const auto line = read_text_line(from)) rewritten.write_line(*line);
    rewritten.close();
}

std::optional<std::string> user_block_path(std::string_view name) {
    std::string path = build_confined_path(user_dir, name);
    if (path.empty()) {
        report_unopened(build_file_path(user_dir, name));
        return std::nullopt;
    }
    return path;
}

bool open_auto_dump(const std::string& path, std::string_view mark) {
    open_mark = mark;
    remove_auto_dump_block(path);
    open_file = open_file_by_name(path, "a");
    if (!open_file) {
        report_unopened(path);
        return false;
    }
    open_file.write_line(begin_mark_line(mark));
    // Reset after the begin mark, which isn't part of the count; the two warning lines that follow
    // are.
    open_line_count = 0;
    auto_dump_write("# *警告!!* 以降の行は自動生成されたものです。\n");
    auto_dump_write("# *警告!!* 後で自動的に削除されるので編集しないでください。\n");
    return true;
}

void auto_dump_write(std::string_view text) {
    // Counts newlines, not calls, so each line must end in one. An unfinished last line would run
    // into the following text and upset the count.
    open_line_count += static_cast<int>(std::ranges::count(text, '\n'));
    open_file.write(text);
}

void close_auto_dump() {
    auto_dump_write("# *警告!!* 以上の行は自動生成されたものです。\n");
    auto_dump_write("# *警告!!* 後で自動的に削除されるので編集しないでください。\n");
    // Printed directly so that the end mark doesn't count itself. Three lines from the caller give
    // 7, with the two warnings before and the two after.
    open_file.print("%s (%d)\n", end_mark_prefix(open_mark), open_line_count);
    open_file.close();
    open_file = File();
}
