/*
 * Runs the pickup rule editor from loading the file to putting the rules back in force. Each round
 * draws the buffer, reads a key and either inserts it as text or carries out a command. Drawing
 * uses up the redraw requests in the shared editor state, and later keys set new ones. When a save
 * fails, the player returns to the editor with the text intact. On leaving, the rules are read
 * from the chosen file, so unsaved edits have no effect.
 */
#include "object/pickup/editor.h"

#include <ctime>

#include "core/format.h"
#include "core/input_options.h"
#include "core/key_input.h"
#include "core/message.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "creature/calendar.h"
#include "data/pref_file.h"
#include "model/creature.h"
#include "model/game_time.h"
#include "object/pickup/auto_destroy.h"
#include "object/pickup/editor/editor_buffer.h"
#include "object/pickup/editor/editor_draw.h"
#include "object/pickup/editor/editor_files.h"
#include "object/pickup/editor/editor_keys.h"
#include "object/pickup/editor/editor_menu.h"
#include "object/pickup/rule_list.h"
#include "save/save_command.h"
#include "term/screen.h"

namespace {

/// A game that has gone on this long is saved before the editor opens.
constexpr int turns_before_saving = 100;
constexpr int position_column = 60;

void draw_top_line(const pickup_editor_state& e) {
    clear_line_and_put_text(0, 0, "(^Q:終了 ^W:セーブして終了, ESC:メニュー, その他:入力)");
    const std::string position =
        e.is_marking() ? format_text("(%d,%d)-(%d,%d)", e.mx, e.my, e.cx, e.cy) : format_text("(%d,%d)", e.cx, e.cy);
    put_text_at_default(position_column, 0, position);
    const int x = e.cx - e.left;
    const int y = e.cy - e.top + 1;
    const TermSize size = term_get_size();
    if (x >= 0 && x < size.width && y >= 0 && y < size.height) term_move_cursor(x, y);
}

// Must follow the drawing, since it clears the requests that the drawing needs and records the
// view as it now stands on the screen.
void remember_view(pickup_editor_state& e) {
    e.redraw.clear();
    e.redraw_line = -1;
    e.old_width = e.width;
    e.old_height = e.height;
    e.old_cy = e.cy;
    e.old_top = e.top;
    e.old_left = e.left;
}

EditorCommand command_for_key(pickup_editor_state& e, int code) {
    if (is_menu_code(code)) return editor_key_to_command(code, e);
    if (code == key::escape) {
        const EditorCommand chosen = pickup_editor_command_menu(0, 0);
        // The menu has drawn over the text, so everything is redrawn even if nothing was chosen.
        e.redraw |= EditorRedraw::everything;
        return chosen;
    }
    // Codes from the space up are text, except delete; that one and the control codes below the
    // space are looked up as commands.
    if (code >= ' ' && code != key::del) {
        if (e.is_marking()) {
            // Typing ends the marking but does not replace the marked text.
            e.mark.clear();
            e.redraw |= EditorRedraw::text;
        }
        insert_char_in_editor_line(e, code);
        return EditorCommand::none;
    }
    return editor_command_for_key(code);
}

/// Runs the editor until it is closed; true when the player asked to save.
bool run_editor(creature_record& creature, pickup_editor_state& e) {
    while (true) {
        draw_pickup_editor(e);
        draw_top_line(e);
        remember_view(e);
        const EditorCommand command = command_for_key(e, read_menu_key(numpad_as_cursorkey));
        // Typed text has already changed the buffer, so the loop goes straight back to drawing.
        if (command == EditorCommand::none) continue;
        const EditorResult result = pickup_editor_command(creature, e, command);
        if (result != EditorResult::go_on) return result == EditorResult::save_and_quit;
    }
}

void open_buffer(creature_record& creature, pickup_editor_state& e) {
    if (last_auto_destroyed_object.exists()) {
        e.last_destroyed_rule = pickup_rule_to_text(make_rule_from_object(last_auto_destroyed_object, creature));
    }
    RuleFileLines read = load_rule_file_lines(e.own_file);
    e.lines = std::move(read.lines);
    // Lines that could not be taken into the buffer are kept aside, and save_buffer hands them
    // back for writing so that they are not lost.
    e.unread_lines = std::move(read.unread);
    // There is one state for each line, so the two lists must keep the same length.
    e.states.assign(e.lines.size(), {});
}

std::string chosen_file_name(const pickup_editor_state& e) {
    return e.own_file ? character_rule_file_name() : std::string(common_rule_file_name);
}

/// True when the file was written.
bool save_buffer(const pickup_editor_state& e) {
    const std::string name = chosen_file_name(e);
    if (save_rule_file_lines(name, e.lines, e.unread_lines)) return true;
    show_message_formatted("%s を開くことができませんでした。", name);
    show_message();
    return false;
}

} // namespace

void edit_pickup_rules_command() {
    creature_record& player = player_creature;
    if (turn_counter > turns_before_saving) save_game_with_message(player, SaveReason::automatic);
    update_play_time();

    pickup_editor_state editor;
    // The rules in force are cleared for the whole time the editor is open; the last line of this
    // function loads them again.
    reset_pickup_rules();
    open_buffer(player, editor);
    show_message();
    {
        const SavedScreen saved;
        while (run_editor(player, editor) && !save_buffer(editor)) editor.redraw |= EditorRedraw::everything;
        show_message();
    }
    // Play time was brought up to date before the editor opened, so moving the mark to now leaves
    // out the time spent inside.
    play_time_mark = static_cast<std::uint32_t>(std::time(nullptr));
    // Runs after quitting without saving too, when it brings back the rules as the file still has
    // them.
    run_pickup_rule_pref_file(chosen_file_name(editor));
}
