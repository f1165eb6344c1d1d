/*
 * Implements the edits that work on the cursor, the selection and the cut buffer together, on top
 * of the buffer primitives. Edits first drop the selection or turn it into a range, and bring the
 * cursor back inside its line where they index it. Joins that would exceed the line limit are
 * refused with a beep before the text changes. Marking and killing look at the previous command to
 * tell a repeated key from a fresh one.
 */
#include "object/pickup/editor/editor_edits.h"

#include "core/key_input.h"
#include "core/text.h"
#include "object/pickup/editor/editor_buffer.h"
#include "object/pickup/editor/editor_commands.h"

namespace {

/// Whether the next line, if any, fits at the end of the cursor line.
bool may_join_next_line(const pickup_editor_state& e) {
    return e.cy + 1 >= e.line_count() ||
           e.line_length() + static_cast<int>(e.lines[e.cy + 1].size()) <= editor_line_limit;
}

/// Takes out the character before the cursor, or joins the line to the one above. False when that would not fit.
bool delete_backward(pickup_editor_state& e) {
    e.drop_selection();
    e.cx = std::min(e.cx, e.line_length());
    if (e.cx == 0) {
        // At the very start of the text there is nothing to remove; this counts as success, so
        // there is no beep.
        if (e.cy == 0) return true;
        const int joint = static_cast<int>(e.lines[e.cy - 1].size());
        if (joint + e.line_length() > editor_line_limit) return false;
        e.lines[e.cy - 1] += e.line();
        remove_editor_line(e, e.cy);
        --e.cy;
        // The cursor lands where the two lines meet: joining "def" to "abc" puts it at column 3.
        e.cx = joint;
        e.redraw |= EditorRedraw::text;
        return true;
    }
    const int start = static_cast<int>(previous_character_start(e.line(), e.cx));
    e.line().erase(start, e.cx - start);
    e.cx = start;
    e.changed = true;
    note_line_changed(e, e.cy);
    return true;
}

} // namespace

void break_line_at_cursor(pickup_editor_state& e) {
    e.drop_selection();
    // When the buffer is full the line stays whole and so the cursor must not move.
    if (split_line_at_cursor(e)) {
        ++e.cy;
        e.cx = 0;
    }
    e.redraw |= EditorRedraw::text;
}

void cut_selection(pickup_editor_state& e) {
    copy_selection_to_cut_buffer(e);
    // The range is still in `mx` and `my`, although the copy has cleared the mark.
    if (e.cy == e.my) {
        const int from = std::min(e.cx, e.mx);
        delete_line_segment(e, e.cy, from, std::max(e.cx, e.mx), true);
        e.cx = from;
    } else {
        const int upper = std::min(e.cy, e.my);
        // Goes from the bottom up, so a removal does not shift the lines still to be removed.
        for (int at = std::max(e.cy, e.my); at >= upper; --at) remove_editor_line(e, at);
        // The buffer must keep a line for the cursor to stand on.
        if (e.lines.empty()) insert_editor_line(e, 0, {});
        e.cy = std::min(upper, e.line_count() - 1);
        e.cx = 0;
    }
    e.redraw |= EditorRedraw::text;
    e.mark.clear();
    e.changed = true;
}

void copy_selection(pickup_editor_state& e) {
    copy_selection_to_cut_buffer(e);
    if (e.cy == e.my) {
        // The cursor goes behind the copied text, so repeated copies take one line after another.
        e.cx = std::min(std::max(e.cx, e.mx), e.line_length());
        if (e.cx == e.line_length() && move_cursor_down(e)) e.cx = 0;
    } else {
        e.cy = std::max(e.cy, e.my);
        if (move_cursor_down(e)) e.cx = 0;
    }
}

void paste_cut_buffer(pickup_editor_state& e) {
    if (e.yank.empty()) return;
    e.drop_selection();
    const auto at = static_cast<std::size_t>(std::min(column_after_character(e.line(), e.cx), e.line_length()));
    const std::string rest = e.line().substr(at);
    std::string before = e.line().substr(0, at);
    // Pasting "X" and an empty piece between "ab" and "cd" first makes "abX", breaks the line, and
    // then puts "cd" on the new one.
    for (std::size_t piece = 0; piece < e.yank.size(); ++piece) {
        // Fetched anew for each piece, because inserting a line may move the strings.
        std::string& line = e.line();
        line = before;
        append_text_bounded(line, e.yank[piece], editor_line_limit);
        const bool breaks = piece + 1 < e.yank.size() || e.yank_eol;
        if (breaks && editor_can_grow(e)) {
            insert_editor_line(e, e.cy + 1, {});
            ++e.cy;
            before.clear();
            continue;
        }
        before = line;
        // No room for another line: the remaining pieces are dropped, and the text after the
        // cursor is joined to this line.
        if (breaks) break;
    }
    e.cx = static_cast<int>(before.size());
    e.line() = before;
    append_text_bounded(e.line(), rest, editor_line_limit);
    e.redraw |= EditorRedraw::text | EditorRedraw::conditions;
    e.changed = true;
}

void toggle_selection_mark(pickup_editor_state& e) {
    if (e.is_marking()) {
        e.drop_selection();
    } else if (e.previous_command == index_of(EditorCommand::mark)) {
        e.mark = EditorMark::active;
        // Marking again right after a selection was dropped brings it back with its ends swapped.
        // No other command has come between, so the old mark still fits the text.
        std::swap(e.cx, e.mx);
        std::swap(e.cy, e.my);
        e.redraw |= EditorRedraw::text;
    } else {
        e.mark = EditorMark::active;
        e.mx = std::min(e.cx, e.line_length());
        e.my = e.cy;
    }
}

void backspace_in_editor(pickup_editor_state& e) {
    if (!delete_backward(e)) beep_and_discard_keys();
}

void delete_char_in_editor(pickup_editor_state& e) {
    e.drop_selection();
    const int old_cx = e.cx;
    const int old_cy = e.cy;
    e.cx = std::min(e.cx, e.line_length());
    if (e.cx < e.line_length()) {
        // Steps over the character and then deletes backward; at the end of a line, stepping to
        // the next one makes that a join.
        e.cx += static_cast<int>(character_at(e.line(), e.cx).size());
    } else if (e.cy + 1 < e.line_count()) {
        ++e.cy;
        e.cx = 0;
    } else {
        return;
    }
    if (!delete_backward(e)) {
        // A refused join must leave the cursor where it was, not on the next line.
        e.cx = old_cx;
        e.cy = old_cy;
        beep_and_discard_keys();
    }
}

void kill_rest_of_line(pickup_editor_state& e) {
    e.drop_selection();
    e.cx = std::min(e.cx, e.line_length());
    // Tested before the cut buffer is cleared, so a refused kill does not lose its contents.
    if (e.cx == e.line_length() && !may_join_next_line(e)) {
        beep_and_discard_keys();
        return;
    }
    // Kills in succession gather in the cut buffer; any other command in between starts it afresh.
    if (e.previous_command != index_of(EditorCommand::kill_line)) clear_cut_buffer(e);
    if (e.cx < e.line_length()) {
        append_to_cut_buffer(e, std::string_view(e.line()).substr(e.cx));
        e.line().resize(e.cx);
        e.changed = true;
        note_line_changed(e, e.cy);
        return;
    }
    // If the last piece already ends in a break, this break belongs to an empty line and needs its
    // own piece. Killing "abc" and then its break gives one piece with `yank_eol` set; a break
    // killed on its own gives an empty piece. Appending resets the flag, so it is set afterwards.
    if (e.yank_eol) append_to_cut_buffer(e, "");
    e.yank_eol = true;
    delete_char_in_editor(e);
}
