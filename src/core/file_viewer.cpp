/*
 * Shows a loaded text file page by page and runs the keys that scroll, search, highlight, copy it
 * or open another file. FileViewer::run redraws, reads a key and acts on it until an outcome other
 * than stay comes up. Links and help open a nested viewer by calling show_text_file again, and its
 * bool result carries a wish to leave everything back through the callers. The page position is
 * top_, the index of the first line shown, which go_to keeps within the file.
 */
#include "core/file_viewer.h"

#include <algorithm>

#include "core/file.h"
#include "core/key_input.h"
#include "core/message.h"
#include "core/path.h"
#include "core/prompt.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "core/version.h"
#include "core/viewed_file.h"
#include "term/screen.h"

namespace {

constexpr std::string_view help_index = "jhelp.hlp";
constexpr std::string_view viewer_help = "jhelpinfo.txt";
constexpr int first_page_row = 2;
constexpr int max_answer_size = 80;

int bottom_row() {
    return term_get_size().height - 1;
}

int page_size() {
    // Two rows are kept free at the top and two at the bottom: 24 rows leave 20. The minimum of 1
    // also keeps last_page_start from dividing by zero.
    return std::max(term_get_size().height - 2 * first_page_row, 1);
}

std::optional<std::string> ask_on_bottom_row(std::string_view prompt, std::string_view initial) {
    clear_line_and_put_text(0, bottom_row(), prompt);
    return edit_text_line(initial, max_answer_size);
}

class FileViewer {
public:
    FileViewer(ViewedFile file, bool show_version, int start_line)
        : file_(std::move(file)), show_version_(show_version), forwards_(start_line < 0 ? -1 : 1) {
        go_to(file_.tagged_line.value_or(start_line == last_page ? last_page_start() : start_line));
    }

    /// False when every viewer is to close.
    bool run() {
        term_clear_all();
        while (true) {
            draw();
            const int code = read_menu_key();
            // A key may be both a command and a link of the file. The stronger outcome counts, so
            // a wish to leave every viewer is not lost.
            const Outcome outcome = std::max(handle_key(code), follow_link(code));
            if (outcome != Outcome::stay) return outcome == Outcome::leave;
        }
    }

private:
    /// In rising order of force.
    enum class Outcome { stay, leave, leave_all };

    // Leaving the nested viewer normally, or naming a file that does not load, returns here to the
    // current one. Only leave_all is passed on.
    static Outcome open_nested(std::string_view name) {
        return show_text_file(true, name) ? Outcome::stay : Outcome::leave_all;
    }

    int line_count() const { return static_cast<int>(file_.lines.size()); }
    int last_page_start() const { return (line_count() - 1) / page_size() * page_size(); }
    // Keeps the page full where the file is long enough. With 45 lines and a page of 20 the last
    // start is 25, so last_page_start's 40 becomes 25. The outer max gives 0 for a file shorter
    // than a page.
    int clamped(int line) const { return std::max(std::min(line, line_count() - page_size()), 0); }
    void go_to(int line) { top_ = clamped(line); }

    void draw() const {
        for (int row = 0; row < page_size(); ++row) {
            const int line = top_ + row;
            // Rows past the end are drawn with an empty text rather than skipped, because run
            // clears the screen only once.
            draw_marked_up_line(line < line_count() ? file_.lines[line] : "", first_page_row + row, highlighted_word_);
        }
        clear_line_and_put_text(0, 0, header());
        clear_line_and_put_text(0, bottom_row(), key_help());
    }

    std::string header() const {
        if (!show_version_) return format_text("[%s, %d/%d]", file_.caption, top_, line_count());
        return format_text("[Quellmire %d.%d.%d, %s, %d/%d]", version_major, version_minor, version_patch,
                           file_.caption, top_, line_count());
    }

    std::string_view key_help() const {
        if (line_count() <= page_size()) return "[キー:(?)ヘルプ (ESC)終了]";
        return forwards_ < 0 ? "[キー:(RET/スペース)↑ (-)↓ (?)ヘルプ (ESC)終了]"
                             : "[キー:(RET/スペース)↓ (-)↑ (?)ヘルプ (ESC)終了]";
    }

    /// How many lines down a key scrolls.
    int scroll_distance(int code) const {
        switch (code) {
        case key::enter:
        case key::line_feed: return forwards_;
        // With forwards_ at -1 and a page of 20, space gives -20 and "-" gives 20.
        case ' ': return forwards_ * page_size();
        case '-': return -forwards_ * page_size();
        case '2':
        case key::down: return 1;
        case '8':
        case key::up: return -1;
        case key::page_down: return page_size();
        case key::page_up: return -page_size();
        case key::home: return -top_;
        // Aims past the last line and relies on go_to to pull it back to the last full page.
        case key::end: return line_count() - top_;
        default: return 0;
        }
    }

    Outcome handle_key(int code) {
        // Search returns before the go_to below, which would move a match near the end away from
        // the top row.
        if (code == '/' || code == control('S')) {
            search();
            return Outcome::stay;
        }
        // Keys that do not scroll give a distance of 0. For them this only fills up a page that a
        // search left short.
        go_to(top_ + scroll_distance(code));
        switch (code) {
        case '=': ask_for_word("強調: ", highlight_text_, false); break;
        case '#':
            if (const auto answer = ask_on_bottom_row("行: ", "0")) go_to(leading_number(*answer));
            break;
        case '%':
            // The outcome is returned, so that leaving every viewer from the opened file closes
            // this one too.
            if (const auto answer = ask_on_bottom_row("ファイル・ネーム: ", help_index)) return open_nested(*answer);
            break;
        case '?':
            // Skipped when the help is the file being shown, so that it is not opened on top of
            // itself.
            if (file_.name != viewer_help) open_nested(viewer_help);
            break;
        case '|': return save_copy();
        case key::escape:
        case '<': return Outcome::leave;
        case 'q':
        case control('Q'): return Outcome::leave_all;
        default: break;
        }
        return Outcome::stay;
    }

    Outcome follow_link(int code) const {
        const auto link = file_.links.find(code);
        return link != file_.links.end() ? open_nested(link->second) : Outcome::stay;
    }

    /// Edits `text` and highlights it. True when that gave a word. ESC keeps the text, and with `again_on_escape`
    /// takes it as the answer.
    bool ask_for_word(std::string_view prompt, std::string& text, bool again_on_escape) {
        const auto answer = ask_on_bottom_row(prompt, text);
        if (!answer && !again_on_escape) return false;
        // Kept in lower case because search compares it with lines in lower case. An empty answer
        // removes the highlight.
        highlighted_word_ = text = lowercase_text_sjis(answer.value_or(text));
        return !text.empty();
    }

    /// The match goes to the top of the page, even if the page is then not full.
    void search() {
        if (ask_for_word("検索: ", search_text_, true)) {
            for (int line = clamped(top_ + 1); line < line_count(); ++line) {
                if (!contains_text(lowercase_text_sjis(file_.lines[line]), search_text_)) continue;
                top_ = line;
                return;
            }
            beep_and_discard_keys();
        }
        // Reached when there was no word or no match. It undoes a short page left by an earlier
        // match.
        go_to(top_);
    }

    Outcome save_copy() const {
        const auto name = ask_for_text("ファイル名: ", "", max_answer_size);
        // A cancelled prompt and a finished copy both keep the viewer open; a failed copy reports
        // and leaves it.
        if (!name || save_viewed_file_copy(file_, *name)) return Outcome::stay;
        show_message("ファイルを開けません。");
        return Outcome::leave;
    }

    ViewedFile file_;
    bool show_version_;
    /// -1 when Return and space page towards the start.
    int forwards_;
    int top_ = 0;
    std::string search_text_;
    std::string highlight_text_;
    // The word now drawn, from whichever of the two prompts was answered last. The two texts above
    // remain as the starting text of their own prompts.
    std::string highlighted_word_;
};

} // namespace

bool show_text_file(bool show_version, std::string_view name, std::optional<std::string_view> caption, int start_line) {
    auto file = load_viewed_file(name, caption);
    // A file that does not load counts as an ordinary return, so a calling viewer stays open.
    return !file || FileViewer(std::move(*file), show_version, start_line).run();
}

void show_report(std::string_view caption, const std::function<void(File&)>& write, bool show_version) {
    TemporaryFile report;
    if (report.file()) write(report.file());
    // Closing flushes the text to disk before the pager opens the path. It is false for a file
    // that never opened as well as for a failed write. The file is deleted only when `report` goes
    // out of scope, after the pager has returned.
    if (report.file().close()) {
        show_text_file(show_version, report.path(), caption);
        return;
    }
    show_message_formatted("一時ファイル %s を作成できませんでした。", path_as_text(report.path()));
    show_message();
}

void show_help() {
    const SavedScreen saved;
    show_text_file(true, help_index);
}
