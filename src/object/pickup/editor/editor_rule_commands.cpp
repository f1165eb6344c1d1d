/*
 * Changes pickup rules in the text of the editor and inserts macro and keymap definitions. A rule
 * command parses each line of the cursor line or selection, changes the parsed rule, and writes it
 * back as text. The first rule found decides whether a toggle sets or clears, and the others
 * follow it. Definitions go in as two lines, the action above the key it belongs to.
 */
#include "object/pickup/editor/editor_rule_commands.h"

#include <array>

#include "core/format.h"
#include "core/input_options.h"
#include "core/key_input.h"
#include "core/key_text.h"
#include "core/keymaps.h"
#include "core/macros.h"
#include "object/pickup/editor/editor_buffer.h"
#include "object/prompt/item_prompt.h"

namespace {

// A run of keywords with both ends included, so it relies on the order in which PickupKeyword
// declares them.
struct KeywordGroup {
    PickupKeyword first;
    PickupKeyword last;
};

/// A rule holds at most one keyword of each group.
constexpr std::array exclusive_groups = {
    KeywordGroup{first_noun_keyword, last_noun_keyword},
    KeywordGroup{PickupKeyword::unaware, PickupKeyword::fully_identified},
    KeywordGroup{PickupKeyword::artifact, PickupKeyword::average},
    KeywordGroup{PickupKeyword::rare, PickupKeyword::common},
};

bool lies_in(PickupKeyword keyword, const KeywordGroup& group) {
    return keyword >= group.first && keyword <= group.last;
}

void clear_group(pickup_rule& rule, const KeywordGroup& group) {
    for (int flag = index_of(group.first); flag <= index_of(group.last); ++flag)
        rule.keywords.clear(static_cast<PickupKeyword>(flag));
}

// A keyword that lies in no group clears nothing and can therefore stand beside the others.
void clear_group_of(pickup_rule& rule, PickupKeyword keyword) {
    for (const KeywordGroup& group : exclusive_groups)
        if (lies_in(keyword, group)) clear_group(rule, group);
}

/// Whether the first line of the range counts as a rule for all items when it is empty.
enum class EmptyFirstLine { is_no_rule, is_a_rule };

/// Calls `change` with each rule of the range, telling it which is the first, and writes the rule back.
template <typename Change>
void change_rules_in_range(pickup_editor_state& editor, EmptyFirstLine empty_first, Change change) {
    bool first = true;
    const int first_line = editor.first_range_line();
    for (int at = first_line; at <= editor.last_range_line(); ++at) {
        // Only the very first line may be empty and still count; blank lines further down a
        // selection stay blank.
        const bool allow_empty = at == first_line && empty_first == EmptyFirstLine::is_a_rule;
        std::optional<pickup_rule> rule = parse_pickup_rule(editor.lines[at], allow_empty);
        // Lines that do not parse as a rule are left untouched and do not use up `first`.
        if (!rule) continue;
        change(*rule, first, at);
        first = false;
        editor.lines[at] = pickup_rule_to_text(*rule);
    }
    editor.redraw |= EditorRedraw::text;
    editor.changed = true;
}

// Counts the characters that the action puts before a rule. Not being shown on the map takes one,
// and so does each of ask, destroy and leave: a rule that destroys and is hidden from the map has
// 2, a plain pick-up rule 0.
int prefix_count(Flags<PickupAction> action) {
    int count = action.has(PickupAction::show_on_map) ? 0 : 1;
    for (const PickupAction prefixed : {PickupAction::ask, PickupAction::destroy, PickupAction::leave})
        if (action.has(prefixed)) ++count;
    return count;
}

// Leaves out show_on_map, so changing what is done with an object keeps its map setting.
constexpr Flags<PickupAction> what_to_do =
    PickupAction::pick_up | PickupAction::destroy | PickupAction::leave | PickupAction::ask;

/// Puts the definition line above the cursor line, then its action line above that.
void insert_definition(pickup_editor_state& editor, std::string definition, std::string action) {
    // Each insertion lands above the cursor line and takes the cursor with it, so the line
    // inserted last ends up on top. When the definition does not fit, no lone action line is
    // written.
    if (!insert_line_above_cursor(editor, std::move(definition))) return;
    insert_line_above_cursor(editor, "A:" + action);
}

} // namespace

void toggle_rule_keyword(pickup_editor_state& editor, PickupKeyword keyword) {
    bool add = true;
    change_rules_in_range(editor, EmptyFirstLine::is_a_rule, [&](pickup_rule& rule, bool first, int) {
        // Has to be read before the group is cleared, since the group may include the keyword
        // itself. Later rules reuse the answer, so a mixed selection ends up uniform.
        if (first) add = !rule.keywords.has(keyword);
        clear_group_of(rule, keyword);
        rule.keywords.set(keyword, add);
    });
}

void force_book_noun(pickup_editor_state& editor) {
    change_rules_in_range(editor, EmptyFirstLine::is_no_rule, [](pickup_rule& rule, bool, int) {
        // A rule that already has the noun keeps it, so unlike the toggle this can be repeated
        // without effect.
        if (rule.keywords.has(PickupKeyword::books)) return;
        clear_group_of(rule, PickupKeyword::books);
        rule.keywords.set(PickupKeyword::books);
    });
}

void set_rule_action(pickup_editor_state& editor, PickupAction action) {
    bool add = true;
    change_rules_in_range(editor, EmptyFirstLine::is_no_rule, [&](pickup_rule& rule, bool first, int at) {
        if (first) add = !rule.action.has(action);
        const int old_prefixes = prefix_count(rule.action);
        if (action == PickupAction::show_on_map) {
            rule.action.set(PickupAction::show_on_map, add);
        } else {
            rule.action.clear(what_to_do);
            // Taking an action away leaves plain pick-up, so a rule is never left without
            // something to do.
            rule.action |= add ? action : PickupAction::pick_up;
        }
        // Keeps the cursor on the same character when a prefix comes or goes. Toggling destroy off
        // on a rule shown on the map takes the count from 1 to 0, so column 5 becomes 4; changing
        // destroy to leave moves nothing.
        if (at != editor.cy) return;
        const int gained = prefix_count(rule.action) - old_prefixes;
        if (gained > 0) ++editor.cx;
        if (gained < 0 && editor.cx > 0) --editor.cx;
    });
}

bool insert_line_above_cursor(pickup_editor_state& editor, std::string text) {
    // Splitting at column 0 leaves an empty line to fill and pushes the old text down whole.
    editor.cx = 0;
    if (!split_line_at_cursor(editor)) return false;
    editor.line() = std::move(text);
    return true;
}

bool insert_macro_lines(pickup_editor_state& editor) {
    const std::string keys = read_key_burst();
    const std::string trigger = encode_key_text(keys);
    if (trigger.empty()) return false;
    const Macro* macro = find_macro_by_pattern(keys);
    // A trigger without a macro gets an empty action, ready to be filled in.
    insert_definition(editor, "P:" + trigger, macro ? encode_key_text(macro->action) : std::string());
    return true;
}

void insert_keymap_lines(pickup_editor_state& editor) {
    discard_keys_pending = true;
    // Masked to one byte because the code indexes the keymap table below.
    const int code = read_key() & byte_mask;
    const int mode = current_keymap_mode();
    const std::string key_text = encode_key_text(std::string(1, static_cast<char>(code)));
    const std::optional<std::string>& action = keymap_table[mode][code];
    // A key without a keymap is given itself as action: for mode 0 and key text x, that is A:x
    // above C:0:x.
    insert_definition(editor, format_text("C:%d:%s", mode, key_text), action ? encode_key_text(*action) : key_text);
}

const object_record* choose_editor_item(creature_record& creature, std::string_view question,
                                        std::string_view none_message) {
    const auto item = prompt_select_item(creature, {.question = question, .none_message = none_message});
    // The pointer refers to the game's own object, not to a copy, and the caller does not own it.
    return item ? &item->object() : nullptr;
}
