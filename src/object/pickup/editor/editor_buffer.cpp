/*
 * Holds the primitive changes to the editor's text, which the cursor, edit and insert commands
 * build on. Lines and their states are two parallel arrays, so lines are inserted and removed
 * through one pair of functions that changes both. Changes are not drawn here: they set redraw
 * flags, and the next draw works out conditions and colours from them. The cut buffer is a list of
 * pieces with line breaks between them, and `yank_eol` tells whether a break also follows the last
 * piece.
 */
#include "object/pickup/editor/editor_buffer.h"

#include "core/text.h"

namespace {

/// A line that is or was a condition, or that a condition switches off.
bool may_sway_conditions(const pickup_editor_state& editor, int line) {
    return editor.lines[line].starts_with("?:") ||
           editor.states[line].has(LineState::switched_off | LineState::condition);
}

} // namespace

// Walks from the start of the line, as a byte alone does not tell whether it begins a character.
// With a two-byte character at bytes 0 and 1, column 1 gives 2, and column 2 stays 2.
int column_after_character(std::string_view line, int column) {
    int at = 0;
    while (at < column && at < static_cast<int>(line.size())) at += static_cast<int>(character_at(line, at).size());
    // A column beyond the end comes back unchanged, so callers that index the line take the
    // minimum with its length.
    return std::max(at, column);
}

// Remembers one line at a time: a second call before the next draw replaces the first, so a change
// to several lines needs `EditorRedraw::text` instead.
void note_line_changed(pickup_editor_state& editor, int line) {
    editor.redraw_line = line;
    if (may_sway_conditions(editor, line)) editor.redraw |= EditorRedraw::conditions;
}

bool editor_can_grow(const pickup_editor_state& editor) {
    // With a limit of 10, an eighth line may still be followed by a ninth, but not by a tenth.
    return editor.line_count() + 1 < editor_growth_limit;
}

void insert_editor_line(pickup_editor_state& editor, int at, std::string text) {
    editor.lines.insert(editor.lines.begin() + at, std::move(text));
    editor.states.insert(editor.states.begin() + at, Flags<LineState>{});
    editor.redraw |= EditorRedraw::conditions;
    editor.changed = true;
}

void remove_editor_line(pickup_editor_state& editor, int at) {
    editor.lines.erase(editor.lines.begin() + at);
    editor.states.erase(editor.states.begin() + at);
    editor.redraw |= EditorRedraw::conditions;
    editor.changed = true;
}

bool split_line_at_cursor(pickup_editor_state& editor) {
    if (!editor_can_grow(editor)) return false;
    std::string& line = editor.line();
    const auto at = static_cast<std::size_t>(std::min(column_after_character(line, editor.cx), editor.line_length()));
    std::string rest = line.substr(at);
    line.resize(at);
    // Comes last, because the insertion may move the strings and leave `line` dangling.
    insert_editor_line(editor, editor.cy + 1, std::move(rest));
    return true;
}

bool append_empty_last_line(pickup_editor_state& editor) {
    if (editor.lines.back().empty() || !editor_can_grow(editor)) return false;
    insert_editor_line(editor, editor.line_count(), {});
    return true;
}

void delete_line_segment(pickup_editor_state& editor, int line, int from, int to, bool whole_allowed) {
    std::string& text = editor.lines[line];
    const int length = static_cast<int>(text.size());
    // The last line is emptied rather than removed, so the buffer keeps at least one line.
    if (whole_allowed && from == 0 && to >= length && line + 1 < editor.line_count()) {
        remove_editor_line(editor, line);
        return;
    }
    from = std::clamp(from, 0, length);
    to = std::clamp(to, from, length);
    if (from == to) return;
    text.erase(from, to - from);
    editor.changed = true;
    note_line_changed(editor, line);
}

bool move_cursor_down(pickup_editor_state& editor) {
    if (editor.cy + 1 >= editor.line_count() && !append_empty_last_line(editor)) return false;
    ++editor.cy;
    return true;
}

void clear_cut_buffer(pickup_editor_state& editor) {
    editor.yank.clear();
    editor.yank_eol = true;
}

void append_to_cut_buffer(pickup_editor_state& editor, std::string_view text) {
    editor.yank.emplace_back(text);
    editor.yank_eol = false;
}

void copy_selection_to_cut_buffer(pickup_editor_state& editor) {
    editor.cx = std::min(editor.cx, editor.line_length());
    // With no selection, the cursor line becomes one. Callers read the range from the cursor and
    // `mx`, `my` afterwards, which stay set when the mark is cleared below.
    if (!editor.is_marking()) {
        editor.mark = EditorMark::active;
        editor.mx = editor.line_length();
        editor.my = editor.cy;
        editor.cx = 0;
    }
    clear_cut_buffer(editor);
    if (editor.cy == editor.my) {
        const std::string& line = editor.line();
        const int length = editor.line_length();
        const int from = std::min({editor.cx, editor.mx, length});
        const int to = std::min(std::max(editor.cx, editor.mx), length);
        if (from == 0 && to == length) {
            append_to_cut_buffer(editor, line);
            // The empty second piece stands for the line break: a wholly copied "abc" is pasted as
            // "abc", a break, then the text after the cursor.
            append_to_cut_buffer(editor, "");
        } else {
            append_to_cut_buffer(editor, std::string_view(line).substr(from, to - from));
        }
    } else {
        for (int at = editor.first_range_line(); at <= editor.last_range_line(); ++at)
            append_to_cut_buffer(editor, editor.lines[at]);
        append_to_cut_buffer(editor, "");
    }
    editor.redraw |= EditorRedraw::text;
    editor.mark.clear();
}
