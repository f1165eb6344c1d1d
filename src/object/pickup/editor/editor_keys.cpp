/*
 * Turns cursor keys into editor commands and types characters into the cursor line. A shifted
 * cursor key sets the start of the selection at the present cursor, so the returned command must
 * be run afterwards, not before. What has to be redrawn is only noted in the editor state.
 */
#include "object/pickup/editor/editor_keys.h"

#include <array>

#include "core/key_input.h"
#include "core/keys.h"
#include "core/text.h"
#include "object/pickup/editor/editor_buffer.h"

namespace {

struct CursorKey {
    int code;
    EditorCommand command;
};

constexpr std::array cursor_keys = {
    CursorKey{key::down, EditorCommand::down},       CursorKey{key::left, EditorCommand::left},
    CursorKey{key::right, EditorCommand::right},     CursorKey{key::up, EditorCommand::up},
    CursorKey{key::page_up, EditorCommand::page_up}, CursorKey{key::page_down, EditorCommand::page_down},
    CursorKey{key::home, EditorCommand::first_line}, CursorKey{key::end, EditorCommand::last_line},
};

} // namespace

EditorCommand editor_key_to_command(int code, pickup_editor_state& e) {
    const int base = code & ~(key::with_shift | key::with_control);
    const auto entry = std::ranges::find(cursor_keys, base, &CursorKey::code);
    if (entry == cursor_keys.end()) return EditorCommand::none;

    if (code & key::with_shift) {
        // A selection already running keeps its start, so further shifted keys extend it.
        if (!e.is_marking()) {
            e.mark = EditorMark::active | EditorMark::by_shift;
            e.my = e.cy;
            e.mx = std::min(e.cx, e.line_length());
            if (is_one_of(base, key::up, key::down)) {
                e.redraw |= EditorRedraw::text;
            } else {
                e.redraw_line = e.cy;
            }
        }
    } else if (e.mark.has(EditorMark::by_shift)) {
        // Only a selection begun with shift ends here; one without the by_shift flag outlasts
        // plain cursor keys.
        e.mark.clear();
        e.redraw |= EditorRedraw::text;
    }
    return entry->command;
}

void insert_char_in_editor_line(pickup_editor_state& e, int code) {
    std::string& line = e.line();
    const auto at = static_cast<std::size_t>(std::min(e.cx, e.line_length()));
    std::string typed(1, static_cast<char>(code));
    // The second byte is read before the length check, so a refused character is consumed whole
    // and its tail is not taken for the next key.
    if (is_lead_byte(code)) typed += static_cast<char>(read_key());

    if (line.size() + typed.size() > static_cast<std::size_t>(editor_line_limit)) {
        beep_and_discard_keys();
    } else {
        line.insert(at, typed);
    }
    e.cx = std::min(static_cast<int>(at + typed.size()), e.line_length());
    e.changed = true;
    note_line_changed(e, e.cy);
}
