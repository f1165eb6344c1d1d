/*
 * Asks what to look for in the rules and moves the cursor to the next line that matches. The
 * prompt leaves either a text or an object in the editor state, and the matching search function
 * reads it from there, so the prompt or one of the object choosers has to succeed first. Both
 * searches share one walk over the lines, which prefers matches in blocks that are switched on.
 * The outcome is passed to the display through redraw flags.
 */
#include "object/pickup/editor/editor_search.h"

#include "core/format.h"
#include "core/input_options.h"
#include "core/key_input.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "object/describe/describe_object.h"
#include "object/pickup/auto_destroy.h"
#include "object/pickup/editor/editor_rule_commands.h"
#include "object/pickup/pickup_rule.h"
#include "term/screen.h"

namespace {

constexpr std::string_view search_prompt = "検索(^I:持ち物 ^L:破壊された物): ";
// The width of the prompt above, whose Japanese characters take two columns each; the two must
// change together.
constexpr int field_column = 33;
constexpr int field_limit = 80;

// The colour is also the state of the field: white once edited, yellow for text taken over from
// the last search, green while an object is looked for. The code below tests it to decide what a
// key does.
constexpr Colour edited_colour = Colour::white;
constexpr Colour untouched_colour = Colour::yellow;
constexpr Colour object_colour = Colour::light_green;

void look_for_object(pickup_editor_state& editor, const object_record& object) {
    // Only a pointer is kept, so the object has to outlive the search. The description in angle
    // brackets is there to be shown, not to be searched for.
    editor.search_object = &object;
    editor.search_text = format_text("<%s>", describe_object(object, ObjectDesc::no_count | ObjectDesc::no_flavour));
}

/// The search field of the prompt.
class SearchField {
public:
    // Starts with the last search and the cursor at its beginning, so that accepting at once
    // repeats it.
    explicit SearchField(pickup_editor_state& editor)
        : editor_(editor), text_(editor.search_text.value_or("")),
          colour_(editor.search_object ? object_colour : untouched_colour) {}

    // Handles one key. An empty result keeps the prompt open; a direction, cancelled included,
    // closes it.
    std::optional<SearchDirection> handle(creature_record& creature, int code) {
        switch (code) {
        case control('B'):
        case key::left:
            // Moving the cursor counts as editing, so what is typed next is inserted into the old
            // text instead of replacing it.
            colour_ = edited_colour;
            cursor_ = previous_character_start(text_, cursor_);
            return std::nullopt;
        case control('F'):
        case key::right:
            colour_ = edited_colour;
            // Moves by the bytes of a whole character, so the cursor cannot stop inside a
            // double-byte one.
            cursor_ += character_at(text_, cursor_).size();
            return std::nullopt;
        case control('D'):
        case key::del:
            colour_ = edited_colour;
            text_.erase(cursor_, character_at(text_, cursor_).size());
            return std::nullopt;
        case control('H'): erase_before_cursor(); return std::nullopt;
        case control('I'):
            // Backing out of the item choice cancels the whole search, whereas having no destroyed
            // object, below, leaves the prompt open.
            return choose_item_for_search(creature, editor_) ? SearchDirection::forward : SearchDirection::cancelled;
        case control('L'):
            if (use_last_destroyed_for_search(editor_)) return SearchDirection::forward;
            return std::nullopt;
        case control('J'):
        case control('M'):
        case control('S'): return accept(SearchDirection::forward);
        case control('R'): return accept(SearchDirection::backward);
        case key::escape: return SearchDirection::cancelled;
        default:
            if (!is_menu_code(code)) insert(code);
            return std::nullopt;
        }
    }

    /// An object that is looked for is forgotten once the field is edited.
    void drop_object_when_edited() {
        // Runs after each key. A cursor or delete key on an object's description turns the field
        // white, and the description is then emptied, as it is no use as search text.
        if (!editor_.search_object || colour_ == object_colour) return;
        editor_.search_object = nullptr;
        editor_.search_text.reset();
        text_.clear();
        cursor_ = 0;
    }

    void draw() const {
        erase_row(0, field_column);
        put_text_at(field_column, 0, colour_, text_);
        term_move_cursor(field_column + static_cast<int>(cursor_), 0);
    }

private:
    void erase_before_cursor() {
        // Set even at the start of the field, so backspace there still keeps the old text for
        // editing or drops the object.
        colour_ = edited_colour;
        if (cursor_ == 0) return;
        const std::size_t start = previous_character_start(text_, cursor_);
        text_.erase(start, cursor_ - start);
        cursor_ = start;
    }

    void insert(int code) {
        // The first character typed over untouched text or an object replaces it. The object is
        // forgotten here already, so drop_object_when_edited finds none and does not wipe the new
        // character.
        if (colour_ != edited_colour) {
            text_.clear();
            cursor_ = 0;
            if (colour_ == object_colour) {
                editor_.search_object = nullptr;
                editor_.search_text.reset();
            }
            colour_ = edited_colour;
        }
        std::string typed(1, static_cast<char>(code));
        std::size_t room = field_limit;
        if (is_lead_byte(code)) {
            typed += static_cast<char>(read_key());
            // A double-byte character needs two bytes below the limit of 80: the cursor may be at
            // 78 at most, against 79 for a single byte.
            room = field_limit - 1;
        } else if (!is_printable(code) && !is_half_width_kana(code)) {
            // No cursor position is below 0, so an unprintable code is always refused by the check
            // that follows.
            room = 0;
        }
        if (cursor_ >= room) {
            beep_and_discard_keys();
            return;
        }
        const std::string rest = text_.substr(cursor_);
        text_.resize(cursor_);
        text_ += typed;
        // The text after the cursor is put back only as far as the limit allows, so typing in a
        // full field pushes its end out.
        append_text_bounded(text_, rest, field_limit);
        cursor_ += typed.size();
    }

    std::optional<SearchDirection> accept(SearchDirection direction) {
        // With an object chosen, the stored text stays its description.
        if (!editor_.search_object) editor_.search_text = text_;
        return direction;
    }

    pickup_editor_state& editor_;
    std::string text_;
    std::size_t cursor_ = 0;
    Colour colour_;
};

/// Walks the lines from the cursor on, and moves the cursor to the first match outside a switched-off block.
template <typename Match, typename IsOff>
void walk_lines(pickup_editor_state& editor, bool forward, Match match, IsOff is_off) {
    const int step = forward ? 1 : -1;
    // The first match in a switched-off block, kept in case no better one turns up.
    std::optional<std::pair<int, int>> first_off;
    // Starts beside the cursor line, so repeating a search moves on from the last match. It stops
    // at either end of the buffer without wrapping round.
    for (int at = editor.cy + step; at >= 0 && at < editor.line_count(); at += step) {
        const std::optional<int> column = match(at);
        if (!column) continue;
        if (is_off(at)) {
            if (!first_off) first_off = {{at, *column}};
            continue;
        }
        editor.cy = at;
        editor.cx = *column;
        if (first_off) editor.redraw |= EditorRedraw::skipped_false;
        return;
    }
    // Only switched-off matches were found, so the cursor goes to the one met first and the flag
    // says so.
    if (first_off) {
        editor.cy = first_off->first;
        editor.cx = first_off->second;
        editor.redraw |= EditorRedraw::only_false;
    } else {
        editor.redraw |= EditorRedraw::not_found;
    }
}

} // namespace

SearchDirection prompt_editor_search(creature_record& creature, pickup_editor_state& editor) {
    clear_line_and_put_text(0, 0, Colour::white, search_prompt);
    SearchField field(editor);
    while (true) {
        field.draw();
        const int code = read_menu_key(numpad_as_cursorkey);
        if (const auto result = field.handle(creature, code)) return *result;
        field.drop_object_when_edited();
    }
}

bool choose_item_for_search(creature_record& creature, pickup_editor_state& editor) {
    const object_record* object =
        choose_editor_item(creature, "どのアイテムを検索しますか? ", "アイテムを持っていない。");
    if (!object) return false;
    look_for_object(editor, *object);
    return true;
}

bool use_last_destroyed_for_search(pickup_editor_state& editor) {
    if (!last_auto_destroyed_object.exists()) return false;
    look_for_object(editor, last_auto_destroyed_object);
    return true;
}

void search_rules_by_object(pickup_editor_state& editor, creature_record& creature, bool forward) {
    // Needs an object to have been chosen; the pointer is not checked here.
    const object_record& object = *editor.search_object;
    PickupMatchName name(object, creature);
    const auto match = [&](int at) -> std::optional<int> {
        const std::optional<pickup_rule> rule = parse_pickup_rule(editor.lines[at], false);
        if (!rule || !pickup_rule_matches_object(*rule, object, creature, name)) return std::nullopt;
        // An object matches a rule as a whole, so the cursor goes to the start of the line.
        return 0;
    };
    walk_lines(editor, forward, match, [&](int at) { return editor.states[at].has(LineState::switched_off); });
}

void search_lines_by_text(pickup_editor_state& editor, bool forward) {
    // Needs a search text to have been set beforehand.
    const std::string& pattern = *editor.search_text;
    const auto match = [&](int at) -> std::optional<int> {
        const auto found = find_substring_sjis(editor.lines[at], pattern);
        if (!found) return std::nullopt;
        return static_cast<int>(*found);
    };
    const auto is_off = [&](int at) {
        // A condition line counts as a full match even when it is switched off itself.
        return editor.states[at].has(LineState::switched_off) && !editor.states[at].has(LineState::condition);
    };
    walk_lines(editor, forward, match, is_off);
}
