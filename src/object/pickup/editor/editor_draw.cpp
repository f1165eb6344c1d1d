/*
 * Draws the rule editor: the text, a separator, and status rows that explain the cursor line or
 * report on a search. A draw first settles the cursor and the scroll position, then widens the
 * redraw flags where one need implies another, and finally draws what they ask for. Line states
 * are worked out before any text is drawn, because colours and notes are taken from them. Neither
 * the flags nor the `old_` values are reset here.
 */
#include "object/pickup/editor/editor_draw.h"

#include <array>

#include "core/format.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "data/condition.h"
#include "term/screen.h"

namespace {

/// The rows below the text: a separator, then three rows that explain the cursor line.
constexpr int rows_below_text = 5;
constexpr int status_row_count = 3;
constexpr int status_text_width = 81;
constexpr std::string_view section_condition = "$AUTOREGISTER";

constexpr Colour text_colour = Colour::white;
constexpr Colour switched_off_colour = Colour::slate;
constexpr Colour autoregistered_colour = Colour::light_red;
constexpr Colour selected_colour = Colour::yellow;

void move_cursor_off_second_byte(pickup_editor_state& e) {
    const std::string& line = e.line();
    // Goes by whole characters, so a second byte is not mistaken for the start of a character.
    for (int at = 0; at < e.line_length(); at += static_cast<int>(character_at(line, at).size())) {
        if (!is_lead_byte(line[at]) || at + 1 != e.cx) continue;
        // The side depends on the column: for a character at bytes 0 and 1, column 1 goes back to
        // 0; for one at bytes 1 and 2, column 2 goes on to 3.
        e.cx += e.cx % 2 == 1 ? -1 : 1;
        return;
    }
}

void keep_cursor_in_view(pickup_editor_state& e) {
    if (e.cy < e.top || e.cy >= e.top + e.height) e.top = std::max(e.cy - e.height / 2, 0);
    const bool near_left = e.cx < e.left + 10 && e.left > 0;
    // Scrolling starts before the edge is reached and puts the cursor about two thirds across.
    // With a width of 80 and `left` at 0, column 80 gives 80 - 53 = 27.
    if (near_left || e.cx >= e.left + e.width - 5) e.left = std::max(e.cx - 2 * e.width / 3, 0);
}

void work_out_conditions(pickup_editor_state& e) {
    // What the conditions so far impose on the lines after them. A new condition replaces
    // `switched_off`, so conditions do not nest, while `autoregistered` stays on to the end of the
    // text.
    Flags<LineState> carried;
    for (int at = 0; at < e.line_count(); ++at) {
        e.states[at] = carried;
        const std::string& line = e.lines[at];
        if (!line.starts_with("?:")) continue;
        const std::string_view expression = std::string_view(line).substr(2);
        if (expression == section_condition) carried |= LineState::autoregistered;
        carried.set(LineState::switched_off, evaluate_pref_expression(expression) == "0");
        // The condition line takes the state it has just set, not the one it inherited, so its
        // note can show its own value.
        e.states[at] = carried | LineState::condition;
    }
}

Colour line_colour(Flags<LineState> state) {
    // Tested first, so a line in the autoregistered section keeps that colour even when it is
    // switched off.
    if (state.has(LineState::autoregistered)) return autoregistered_colour;
    if (state.has(LineState::switched_off)) return switched_off_colour;
    return text_colour;
}

/// One row of text, from byte `left` of the line on.
class TextRow {
public:
    TextRow(const pickup_editor_state& e, int line, int row)
        : line_(e.lines[line]), row_(row), left_(e.left), width_(e.width) {
        // If `left` falls inside a character, drawing starts at the next one, so half a character
        // is not written. The row keeps a reference to the line and must not outlive a change to
        // the buffer.
        start_ = column_after(left_);
    }

    /// Writes bytes `from` to `to` of the line where they fall on the row.
    void put(int from, int to, Colour colour) const {
        from = column_after(std::max(from, start_));
        to = std::min(to, static_cast<int>(line_.size()));
        // Leaves the last column of the screen free: with a width of 80 and `left` at 10, text
        // from byte 12 starts at column 2 and has room for 77 columns.
        const int room = width_ - 1 - (from - left_);
        if (from >= to || room <= 0) return;
        const std::string text = cut_text(std::string_view(line_).substr(from, to - from), room);
        put_text_at(from - left_, row_, colour, text);
    }

    int end() const { return static_cast<int>(line_.size()); }

private:
    int column_after(int column) const {
        int at = 0;
        while (at < column && at < static_cast<int>(line_.size())) at += character_at(line_, at).size();
        return at;
    }

    const std::string& line_;
    int row_;
    int left_;
    int width_;
    int start_ = 0;
};

void draw_line(const pickup_editor_state& e, int line, int row) {
    erase_row(row);
    const TextRow text(e, line, row);
    const Colour colour = line_colour(e.states[line]);
    if (!e.is_marking() || line < e.first_range_line() || line > e.last_range_line()) {
        text.put(0, text.end(), colour);
    } else if (e.cy != e.my) {
        // A selection over several lines covers them whole, whatever the columns of its ends.
        text.put(0, text.end(), selected_colour);
    } else {
        // Cursor and mark may stand in either order, and the cursor may lie beyond the end of the
        // line.
        const int from = std::min(e.cx, e.mx);
        const int to = std::min(std::max(e.cx, e.mx), text.end());
        text.put(0, from, colour);
        text.put(from, to, selected_colour);
        text.put(to, text.end(), colour);
    }
}

void draw_text_rows(const pickup_editor_state& e) {
    const bool all = e.redraw.has(EditorRedraw::text);
    int k = 0;
    for (; k < e.height && e.top + k < e.line_count(); ++k) {
        // Without the `text` flag, only the line noted as changed is drawn.
        if (all || e.top + k == e.redraw_line) draw_line(e, e.top + k, k + 1);
    }
    if (!all) return;
    // Rows below the end of the text may still show lines that have since gone.
    for (; k < e.height; ++k) erase_row(k + 1);
}

std::vector<std::string> definition_notes(char command, Flags<LineState> state) {
    constexpr std::array<std::array<std::string_view, 2>, 4> kinds = {{
        {"?", "この行は条件分岐式です。"},
        {"A", "この行はマクロの実行内容を定義します。"},
        {"P", "この行はマクロのトリガー・キーを定義します。"},
        {"C", "この行はキー配置を定義します。"},
    }};
    // The first note stays empty for an unknown letter, so the remark on the state keeps to the
    // second row.
    std::vector<std::string> notes(1);
    for (const auto& [letter, note] : kinds)
        if (letter.front() == command) notes[0] = note;
    if (command == '?') {
        // For a condition, `switched_off` is its own value, as set when the conditions were worked
        // out.
        notes.emplace_back(state.has(LineState::switched_off) ? "現在の式の値は「偽(=0)」です。"
                                                              : "現在の式の値は「真(=1)」です。");
    } else if (state.has(LineState::autoregistered)) {
        notes.emplace_back("この行は後で削除されます。");
    } else if (state.has(LineState::switched_off)) {
        notes.emplace_back("この行は現在は無効な状態です。");
    }
    return notes;
}

std::vector<std::string> rule_notes(const std::string& line, Flags<LineState> state) {
    const std::optional<pickup_rule> rule = parse_pickup_rule(line, false);
    // A line that is no rule gets no notes, and the status rows stay blank.
    if (!rule) return {};
    std::string text = describe_pickup_rule(*rule);
    if (state.has(LineState::autoregistered)) text += "この行は後で削除されます。";
    if (state.has(LineState::switched_off)) text += "この行は現在は無効な状態です。";
    return split_text_into_lines(status_text_width, text);
}

std::vector<std::string> status_notes(const pickup_editor_state& e) {
    const std::string search = e.search_text.value_or("");
    // Search messages come before the explanation of the cursor line, which would otherwise hide
    // them.
    if (e.redraw.has(EditorRedraw::not_found)) return {format_text("パターンが見つかりません: %s", search)};
    if (e.redraw.has(EditorRedraw::skipped_false)) {
        return {format_text("無効状態の行をスキップしました。(%sを検索中)", search)};
    }
    if (e.redraw.has(EditorRedraw::only_false)) {
        return {format_text("無効状態の行だけが見付かりました。(%sを検索中)", search)};
    }
    if (e.redraw.has(EditorRedraw::no_pattern)) return {"検索するパターンがありません(^S で検索)。"};
    const std::string& line = e.lines[e.cy];
    if (line.starts_with('#')) return {"この行はコメントです。"};
    // The length test guards the look at the second byte; an empty line goes on to the rule
    // parser.
    if (line.size() >= 2 && line[1] == ':') return definition_notes(line[0], e.states[e.cy]);
    return rule_notes(line, e.states[e.cy]);
}

void draw_status_rows(const pickup_editor_state& e) {
    const int first_row = e.height + 2;
    // Cleared first, as the new notes may be fewer or shorter than the old.
    for (int row = 0; row < status_row_count; ++row) erase_row(first_row + row);
    const std::vector<std::string> notes = status_notes(e);
    for (int row = 0; row < status_row_count && row < static_cast<int>(notes.size()); ++row) {
        put_text_at(0, first_row + row, text_colour, cut_text(notes[row], e.width));
    }
}

bool status_needs_drawing(const pickup_editor_state& e) {
    return e.cy != e.old_cy || e.redraw_line == e.cy ||
           e.redraw.has(EditorRedraw::text | EditorRedraw::not_found | EditorRedraw::no_pattern);
}

} // namespace

void draw_pickup_editor(pickup_editor_state& e) {
    const TermSize size = term_get_size();
    e.width = size.width;
    // One of the five rows is row 0, above the text. On 24 rows the text has 19, in rows 1 to 19;
    // the separator is row 20 and the status rows are 21 to 23.
    e.height = size.height - rows_below_text;

    // Both steps may change the cursor or the scroll position, so they come before the comparison
    // with the old values.
    move_cursor_off_second_byte(e);
    keep_cursor_in_view(e);
    if (e.width != e.old_width || e.height != e.old_height) {
        e.redraw |= EditorRedraw::everything;
    } else if (e.top != e.old_top || e.left != e.old_left) {
        e.redraw |= EditorRedraw::text;
    }
    if (e.redraw.has(EditorRedraw::everything)) {
        // Clearing the screen also wipes the text and the separator, so both must be drawn again.
        e.redraw |= EditorRedraw::text | EditorRedraw::separator;
        term_clear_all();
    }
    if (e.redraw.has(EditorRedraw::separator)) put_text_at(0, e.height + 1, text_colour, std::string(e.width, '-'));
    if (e.redraw.has(EditorRedraw::conditions)) {
        work_out_conditions(e);
        // A changed condition can recolour lines far from the edited one.
        e.redraw |= EditorRedraw::text;
    }
    // The selection follows the cursor, so even a plain move changes which text is highlighted.
    if (e.is_marking()) e.redraw |= EditorRedraw::text;

    draw_text_rows(e);
    if (status_needs_drawing(e)) draw_status_rows(e);
}
