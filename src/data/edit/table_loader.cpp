/*
 * Fills a table from its cache, or compiles the edit file and writes a new cache when the old one
 * is stale or refused. The text and CSV entry points differ only in their format strings and in
 * the parser they pass to load_info_table. A Compilation carries the file, the build state, the
 * current line and the hash through parsing, so that an error can be reported with its place.
 * Failures to open, parse or reload end the program.
 */
#include "data/edit/table_loader.h"

#include "core/directories.h"
#include "core/file.h"
#include "core/message.h"
#include "core/path.h"
#include "core/process.h"
#include "core/screen_text.h"
#include "data/table_hashes.h"
#include "term/screen.h"

namespace {

/// An edit file on its way into a table.
struct Compilation {
    File file;
    TableBuild build;
    std::string line{}; ///< The line or record being parsed.
    std::uint8_t hash = 0;
};

/// What differs between text and CSV files.
struct EditFormat {
    const char* extension;
    const char* cannot_open;
    const char* error_at_line;
    const char* farewell;
};

// The line error takes the name and then the number, in the order fail_to_compile passes them.
constexpr EditFormat text_format = {".txt", "'%s.txt'ファイルをオープンできません。",
                                    "'%s.txt'ファイルの %d 行目にエラー。", "'%s.txt'ファイルにエラー"};
constexpr EditFormat csv_format = {".csv", "'%s.csv'ファイルをオープンできません。",
                                   "'%s.csv'ファイルの %d 行目にエラー。", "'%s.csv'ファイルにエラー"};

// Keeps the low eight bits at each step, and the order of characters matters. From 0, the line
// "A:" gives (0 + 65) ^ 1 = 64, then (64 + 58) ^ 2 = 120.
void fold_into_hash(std::uint8_t& hash, std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i) hash = (hash + line[i]) ^ (1 << (i % 8));
}

void parse_text_info_file(Compilation& job, const LineParser& row_parser) {
    while (auto next = read_text_line(job.file)) {
        // The view points into job.line, which keeps the text for the error report.
        const std::string_view line = job.line = std::move(*next);
        // Counted before anything is skipped, so the number matches the line in the file.
        ++job.build.parser_line_number;
        if (line.empty() || line[0] == '#') continue;
        require(line.size() >= 2 && line[1] == ':');
        if (line[0] == 'V') continue;
        // Names and descriptions do not change the rules.
        if (line[0] != 'N' && line[0] != 'D') fold_into_hash(job.hash, line);
        // The line "N:5:Foo" reaches the parser as the letter N and the text "5:Foo".
        row_parser(job.build, {line[0], line.substr(2)});
    }
}

// Adds nothing to the hash, so a CSV table is stored with hash 0. The line number here counts
// records read, comments and blanks included.
void parse_csv_info_file(Compilation& job, const CsvRecordParser& row_parser) {
    int records = 0;
    while (auto next = read_csv_record(job.file)) {
        const std::string_view record = job.line = std::move(*next);
        ++job.build.parser_line_number;
        if (record.empty() || record == "\n" || record[0] == '#') continue;
        row_parser(job.build, record);
        ++records;
    }
    show_parser_status(format_text("CSV Line:%d", records));
}

[[noreturn]] void fail_to_compile(std::string_view name, const EditFormat& format, const Compilation& job,
                                  ParseError error) {
    show_message_formatted(format.error_at_line, name, job.build.parser_line_number);
    show_message_formatted("レコード %d は '%s' エラーがあります。", job.build.current_record_number,
                           parse_error_text(error, "未知の"));
    show_message_formatted("構文 '%s'。", job.line);
    show_message();
    quit_formatted(format.farewell, name);
}

void load_info_table(std::string_view name, const EditFormat& format, const CachedRows& rows,
                     const std::function<void(Compilation&)>& compile) {
    const std::string cache_path = build_file_path(data_dir, format_text("%s_j.raw", name));
    const std::string edit_path = build_file_path(edit_dir, std::string(name) + format.extension);
    if (!raw_cache_is_stale(cache_path, edit_path)) {
        // A cache that is current but refused falls through to compilation.
        if (const auto hash = read_raw_cache(cache_path, rows)) return note_table_hash(name, *hash);
    }

    // Also clears rows that a refused cache had partly filled.
    rows.reset();
    Compilation job{open_file_by_name(edit_path, "r"), TableBuild(rows.count)};
    if (!job.file) quit_formatted(format.cannot_open, name);
    const ParseError error = catch_parse_error([&] { compile(job); });
    if (error != ParseError::none) fail_to_compile(name, format, job, error);
    if (table_cache_hook) table_cache_hook(name, rows, CacheStage::compiled);
    // The build's texts go along because the rows' offsets are looked up in them.
    write_raw_cache(cache_path, rows, job.build, job.hash);

    // The table always comes from the cache, so that the first run plays exactly as the later ones.
    if (!file_exists(cache_path)) quit_formatted("'%s_j.raw'ファイルをロードできません。", name);
    const auto hash = read_raw_cache(cache_path, rows);
    if (!hash) quit_formatted("'%s_j.raw'ファイルを解析できません。", name);
    if (table_cache_hook) table_cache_hook(name, rows, CacheStage::read_back);
    note_table_hash(name, *hash);
}

} // namespace

void load_info_table_from_text(std::string_view name, const CachedRows& rows, const LineParser& row_parser,
                               const std::function<void()>& post_pass) {
    load_info_table(name, text_format, rows, [&](Compilation& job) {
        parse_text_info_file(job, row_parser);
        // Runs before the cache is written, so its changes are stored, and inside the error catch,
        // so its parse errors are reported like those of a line.
        if (post_pass) post_pass();
    });
}

void load_info_table_from_csv(std::string_view name, const CachedRows& rows, const CsvRecordParser& row_parser) {
    load_info_table(name, csv_format, rows, [&](Compilation& job) { parse_csv_info_file(job, row_parser); });
}

void show_parser_status(std::string_view text) {
    constexpr int row = 23;
    erase_row(row);
    put_text_at_default(20, row, text);
    term_refresh();
}
