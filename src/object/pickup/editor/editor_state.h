#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/flags.h"
#include "model/object.h"

/// What the next draw of the editor must redo.
enum class EditorRedraw : std::uint16_t {
    text = 0x1,
    separator = 0x4,
    everything = 0x8,
    not_found = 0x10,
    no_pattern = 0x20,
    conditions = 0x40, ///< Work out again which lines the "?:" lines switch off.
    skipped_false = 0x80,
    only_false = 0x100,
};
FLAG_ENUM(EditorRedraw);

/// What the conditional lines make of a line.
enum class LineState : std::uint8_t {
    switched_off = 0x1, ///< A condition above it is false; on a "?:" line, its own value is.
    condition = 0x2,
    autoregistered = 0x4, ///< In the section at the end that is rewritten when a new character registers a rule.
};
FLAG_ENUM(LineState);

enum class EditorMark : std::uint8_t {
    active = 0x1,
    by_shift = 0x2, ///< Started with a shifted cursor key, and dropped by an unshifted one.
};
FLAG_ENUM(EditorMark);

/// The most bytes of a line.
inline constexpr int editor_line_limit = 1023;
/// The most lines read from a file.
inline constexpr int editor_read_limit = 2999;
/// Splitting and appending stop short of this many lines.
inline constexpr int editor_growth_limit = 2998;

/// The rule editor's buffer and view. Columns are byte offsets into a line.
struct pickup_editor_state {
    int width = 0;
    int height = 0; ///< Text rows.
    int cx = 0;     ///< The cursor's column.
    int cy = 0;     ///< The cursor's line.
    int top = 0;    ///< The first line shown.
    int left = 0;   ///< The first column shown.
    int old_width = -1;
    int old_height = -1;
    int old_cy = -1;
    int old_top = -1;
    int old_left = -1;
    int mx = 0; ///< The other end of the selection.
    int my = 0;
    Flags<EditorMark> mark;

    const object_record* search_object = nullptr;
    std::optional<std::string> search_text;
    std::optional<std::string> last_destroyed_rule;

    std::vector<std::string> yank; ///< The cut buffer, a piece for each line.
    bool yank_eol = true;          ///< The cut buffer ends with a line break.

    std::vector<std::string> lines;
    std::vector<Flags<LineState>> states;
    std::vector<std::string> unread_lines; ///< What a file held beyond the lines that were read.

    Flags<EditorRedraw> redraw = EditorRedraw::text | EditorRedraw::separator | EditorRedraw::conditions;
    int redraw_line = -1;
    bool own_file = false; ///< The character's own rule file, not the common one.
    int previous_command = 0;
    bool changed = false;

    int line_count() const { return static_cast<int>(lines.size()); }
    std::string& line() { return lines[cy]; }
    int line_length() const { return static_cast<int>(lines[cy].size()); }
    bool is_marking() const { return mark.has(EditorMark::active); }

    /// Drops the selection, if any.
    void drop_selection() {
        if (!is_marking()) return;
        mark.clear();
        redraw |= EditorRedraw::text;
    }
    /// The lines that a command over the selection works on.
    int first_range_line() const { return is_marking() ? std::min(cy, my) : cy; }
    int last_range_line() const { return is_marking() ? std::max(cy, my) : cy; }
};
