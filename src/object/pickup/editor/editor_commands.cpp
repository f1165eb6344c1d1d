/*
 * Carries out the commands of the rule editor. Numbers in the keyword range toggle a keyword of
 * the rule, the others are looked up in a table of handlers, and a number without an entry does
 * nothing. Handlers receive the creature and the editor state in a `Context`, change the state,
 * and mostly leave drawing to later by setting redraw flags. Their result tells the caller whether
 * to go on, quit, or save and quit.
 */
#include "object/pickup/editor/editor_commands.h"

#include <array>

#include "core/file_viewer.h"
#include "core/format.h"
#include "core/input_options.h"
#include "core/key_input.h"
#include "core/prompt.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "data/condition.h"
#include "model/creature.h"
#include "object/pickup/editor/editor_buffer.h"
#include "object/pickup/editor/editor_draw.h"
#include "object/pickup/editor/editor_edits.h"
#include "object/pickup/editor/editor_files.h"
#include "object/pickup/editor/editor_rule_commands.h"
#include "object/pickup/editor/editor_search.h"

namespace {

struct Context {
    creature_record& creature;
    pickup_editor_state& editor;
};

using Handler = EditorResult (*)(Context&);

// Runs a second command from within a handler by way of the public entry. That call records its
// own number in `previous_command`, but the outer call overwrites it on return, so a search
// started from the prompt counts as `search` afterwards.
EditorResult run(Context& context, EditorCommand command) {
    return pickup_editor_command(context.creature, context.editor, command);
}

constexpr EditorResult go_on = EditorResult::go_on;

/// A command that only works on the buffer.
template <void (*Change)(pickup_editor_state&)>
EditorResult on_buffer(Context& context) {
    Change(context.editor);
    return go_on;
}

// Cursor movement.

EditorResult move_left(Context& c) {
    pickup_editor_state& e = c.editor;
    if (e.cx > 0) {
        // Beyond the end of a shorter line the cursor steps back to that end.
        e.cx = static_cast<int>(previous_character_start(e.line(), e.cx));
    } else if (e.cy > 0) {
        --e.cy;
        e.cx = e.line_length();
    }
    return go_on;
}

EditorResult move_right(Context& c) {
    pickup_editor_state& e = c.editor;
    // Moving up or down leaves `cx` as it was, so it may lie beyond a shorter line and must be
    // brought back before it is used as an index.
    e.cx = std::min(e.cx, e.line_length());
    if (e.cx < e.line_length()) {
        // Steps by the size of the character in bytes, so the cursor does not stop inside a
        // multibyte one.
        e.cx += static_cast<int>(character_at(e.line(), e.cx).size());
    } else if (move_cursor_down(e)) {
        e.cx = 0;
    }
    return go_on;
}

EditorResult move_up(Context& c) {
    if (c.editor.cy > 0) --c.editor.cy;
    return go_on;
}

EditorResult page_up(Context& c) {
    pickup_editor_state& e = c.editor;
    // The cursor goes to the line just above the view, then the view moves up until that line is
    // its last row. With a height of 20 and `top` at 50, the cursor lands on 49 and `top` on 30.
    // Near the start, `top` stops at 0.
    e.cy = std::max(e.top - 1, 0);
    while (e.top > 0 && e.cy < e.top + e.height - 1) --e.top;
    return go_on;
}

EditorResult page_down(Context& c) {
    pickup_editor_state& e = c.editor;
    while (e.cy < e.top + e.height && move_cursor_down(e)) {
    }
    e.top = e.cy;
    return go_on;
}

EditorResult move_to_last_line(Context& c) {
    pickup_editor_state& e = c.editor;
    e.cy = e.line_count() - 1;
    // Adds an empty line when the last one has text, so that typing can start there. If the buffer
    // is full or the last line is empty already, the cursor stays on it.
    move_cursor_down(e);
    e.cx = 0;
    return go_on;
}

// Searching.

EditorResult search(Context& c) {
    // Set before the prompt is shown, so the screen is drawn afresh even when the search is
    // cancelled.
    c.editor.redraw |= EditorRedraw::everything;
    switch (prompt_editor_search(c.creature, c.editor)) {
    case SearchDirection::forward: return run(c, EditorCommand::search_forward);
    case SearchDirection::backward: return run(c, EditorCommand::search_backward);
    case SearchDirection::cancelled: return go_on;
    }
    return go_on;
}

void search_again(Context& c, bool forward) {
    pickup_editor_state& e = c.editor;
    // An object to search for takes precedence over a text. An empty text counts as no pattern,
    // and the status rows then say so.
    if (e.search_object) {
        search_rules_by_object(e, c.creature, forward);
    } else if (e.search_text && !e.search_text->empty()) {
        search_lines_by_text(e, forward);
    } else {
        e.redraw |= EditorRedraw::no_pattern;
    }
}

EditorResult search_by_item(Context& c) {
    c.editor.redraw |= EditorRedraw::everything;
    if (choose_item_for_search(c.creature, c.editor)) return run(c, EditorCommand::search_forward);
    return go_on;
}

EditorResult search_by_destroyed(Context& c) {
    if (use_last_destroyed_for_search(c.editor)) return run(c, EditorCommand::search_forward);
    c.editor.redraw |= EditorRedraw::no_pattern;
    return go_on;
}

// Insertions.

EditorResult insert_item(Context& c) {
    pickup_editor_state& e = c.editor;
    e.redraw |= EditorRedraw::everything;
    const object_record* object =
        choose_editor_item(c.creature, "どのアイテムを登録しますか? ", "アイテムを持っていない。");
    // No object means that nothing was chosen, and the text stays as it is.
    if (object) insert_line_above_cursor(e, pickup_rule_to_text(make_rule_from_object(*object, c.creature)));
    return go_on;
}

EditorResult insert_destroyed(Context& c) {
    pickup_editor_state& e = c.editor;
    // Without a remembered rule the command does nothing, and no message is asked for.
    if (!e.last_destroyed_rule) return go_on;
    insert_line_above_cursor(e, *e.last_destroyed_rule);
    e.redraw |= EditorRedraw::text;
    return go_on;
}

EditorResult insert_block(Context& c) {
    pickup_editor_state& e = c.editor;
    const std::string condition =
        format_text("?:[AND [EQU $RACE %s] [EQU $CLASS %s] [GEQ $LEVEL %02d]]", evaluate_pref_expression("$RACE"),
                    evaluate_pref_expression("$CLASS"), c.creature.level);
    // The closing `?:1` is added only if the condition went in, so a refused insertion leaves no
    // stray end of a block. Its value is not 0, so it ends the stretch that a false condition
    // switches off.
    if (insert_line_above_cursor(e, condition)) {
        ++e.cy;
        insert_line_above_cursor(e, "?:1");
    }
    e.redraw |= EditorRedraw::text;
    return go_on;
}

/// Shows what is being asked for on the cursor's row, then lets `insert` read the keys.
template <typename Insert>
EditorResult insert_definition(Context& c, const std::string& note, Insert insert) {
    pickup_editor_state& e = c.editor;
    draw_pickup_editor(e);
    const int row = e.cy - e.top + 1;
    erase_row(row);
    put_text_at(0, row, Colour::yellow, note);
    if (insert(e)) {
        e.redraw |= EditorRedraw::text;
        e.cx = 2;
    }
    return go_on;
}

EditorResult insert_macro(Context& c) {
    return insert_definition(c, "P:<トリガーキー>: ", insert_macro_lines);
}

EditorResult insert_keymap(Context& c) {
    return insert_definition(c, format_text("C:%d:<コマンドキー>: ", rogue_like_commands ? 1 : 0),
                             [](pickup_editor_state& e) {
                                 insert_keymap_lines(e);
                                 // Reports success in any case, so the text is drawn again over
                                 // the note.
                                 return true;
                             });
}

// Leaving.

EditorResult quit(Context& c) {
    // The question is asked only if there are changes to lose; otherwise the editor closes at
    // once.
    if (c.editor.changed && !ask_yes_no("全ての変更を破棄してから終了します。よろしいですか？ ")) return go_on;
    return EditorResult::quit;
}

EditorResult revert(Context& c) {
    pickup_editor_state& e = c.editor;
    if (!ask_yes_no("全ての変更を破棄して元の状態に戻します。よろしいですか？ ")) return go_on;
    RuleFileLines read = load_rule_file_lines(e.own_file);
    e.lines = std::move(read.lines);
    e.unread_lines = std::move(read.unread);
    // States must match the lines in number. They start empty and are filled when the `conditions`
    // flag below is acted on.
    e.states.assign(e.lines.size(), {});
    e.redraw |= EditorRedraw::text | EditorRedraw::separator | EditorRedraw::conditions;
    // The old cursor and selection may point beyond the end of the text just read, so both are
    // reset.
    e.cx = e.cy = 0;
    e.mark.clear();
    e.changed = false;
    return go_on;
}

EditorResult help(Context& c) {
    show_text_file(true, "jeditor.txt");
    c.editor.redraw |= EditorRedraw::everything;
    return go_on;
}

struct CommandEntry {
    EditorCommand command;
    Handler handler;
};

// Searched from the front by command number, so the order of the entries does not matter. The
// lambdas capture nothing, which lets them convert to plain `Handler` pointers; where the call has
// no result of use, the comma operator supplies `go_on`. Saving itself is left to the caller, as
// `save_and_quit` does no more than return its result.
constexpr std::array command_table = {
    CommandEntry{EditorCommand::quit, quit},
    CommandEntry{EditorCommand::save_and_quit, [](Context&) { return EditorResult::save_and_quit; }},
    CommandEntry{EditorCommand::revert, revert},
    CommandEntry{EditorCommand::help, help},
    CommandEntry{EditorCommand::new_line, on_buffer<break_line_at_cursor>},
    CommandEntry{EditorCommand::left, move_left},
    CommandEntry{EditorCommand::down, [](Context& c) { return move_cursor_down(c.editor), go_on; }},
    CommandEntry{EditorCommand::up, move_up},
    CommandEntry{EditorCommand::right, move_right},
    CommandEntry{EditorCommand::line_start, [](Context& c) { return c.editor.cx = 0, go_on; }},
    CommandEntry{EditorCommand::line_end, [](Context& c) { return c.editor.cx = c.editor.line_length(), go_on; }},
    CommandEntry{EditorCommand::page_up, page_up},
    CommandEntry{EditorCommand::page_down, page_down},
    CommandEntry{EditorCommand::first_line, [](Context& c) { return c.editor.cy = 0, go_on; }},
    CommandEntry{EditorCommand::last_line, move_to_last_line},
    CommandEntry{EditorCommand::cut, on_buffer<cut_selection>},
    CommandEntry{EditorCommand::copy, on_buffer<copy_selection>},
    CommandEntry{EditorCommand::paste, on_buffer<paste_cut_buffer>},
    CommandEntry{EditorCommand::mark, on_buffer<toggle_selection_mark>},
    CommandEntry{EditorCommand::kill_line, on_buffer<kill_rest_of_line>},
    CommandEntry{EditorCommand::delete_char, on_buffer<delete_char_in_editor>},
    CommandEntry{EditorCommand::backspace, on_buffer<backspace_in_editor>},
    CommandEntry{EditorCommand::search, search},
    CommandEntry{EditorCommand::search_forward, [](Context& c) { return search_again(c, true), go_on; }},
    CommandEntry{EditorCommand::search_backward, [](Context& c) { return search_again(c, false), go_on; }},
    CommandEntry{EditorCommand::search_by_item, search_by_item},
    CommandEntry{EditorCommand::search_by_destroyed, search_by_destroyed},
    CommandEntry{EditorCommand::insert_item, insert_item},
    CommandEntry{EditorCommand::insert_destroyed, insert_destroyed},
    CommandEntry{EditorCommand::insert_block, insert_block},
    CommandEntry{EditorCommand::insert_macro, insert_macro},
    CommandEntry{EditorCommand::insert_keymap, insert_keymap},
    CommandEntry{EditorCommand::pick_up,
                 [](Context& c) { return set_rule_action(c.editor, PickupAction::pick_up), go_on; }},
    CommandEntry{EditorCommand::destroy,
                 [](Context& c) { return set_rule_action(c.editor, PickupAction::destroy), go_on; }},
    CommandEntry{EditorCommand::leave,
                 [](Context& c) { return set_rule_action(c.editor, PickupAction::leave), go_on; }},
    CommandEntry{EditorCommand::ask, [](Context& c) { return set_rule_action(c.editor, PickupAction::ask), go_on; }},
    CommandEntry{EditorCommand::no_display,
                 [](Context& c) { return set_rule_action(c.editor, PickupAction::show_on_map), go_on; }},
};

bool is_book_keyword(PickupKeyword keyword) {
    // Relies on the order of `PickupKeyword`: a value placed between these two would count as a
    // book keyword too.
    return keyword >= PickupKeyword::unreadable && keyword <= PickupKeyword::fourth_book;
}

void run_keyword_command(pickup_editor_state& editor, EditorCommand command) {
    // The distance from the first keyword command is the index: command 40 is 2 past 38 and gives
    // `editor_keywords[2]`, `unidentified`.
    const PickupKeyword keyword = editor_keywords[index_of(command) - index_of(EditorCommand::first_keyword)];
    toggle_rule_keyword(editor, keyword);
    // Runs after the toggle, so it works on the rule as the keyword change has left it.
    if (is_book_keyword(keyword)) force_book_noun(editor);
}

EditorResult run_command(Context& context, EditorCommand command) {
    // The keyword range is handled before the table, which has no entries for it.
    if (command >= EditorCommand::first_keyword && command <= EditorCommand::last_keyword) {
        run_keyword_command(context.editor, command);
        return go_on;
    }
    for (const CommandEntry& entry : command_table)
        if (entry.command == command) return entry.handler(context);
    return go_on;
}

} // namespace

EditorResult pickup_editor_command(creature_record& creature, pickup_editor_state& editor, EditorCommand command) {
    Context context{creature, editor};
    const EditorResult result = run_command(context, command);
    // Stored after the handler has run, so that the handler still sees the command before it.
    // Marking twice and killing lines in succession depend on this.
    editor.previous_command = index_of(command);
    return result;
}
