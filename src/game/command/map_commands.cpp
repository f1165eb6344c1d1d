/*
 * Two map commands: one runs the interactive targeting and reports whether a target was set, the
 * other scrolls the map panel with direction keys until its prompt is cancelled. The scrolling
 * loop keeps the panel corner it began with, so each prompt can tell how far the view has moved.
 */
#include "game/command/map_commands.h"

#include <algorithm>

#include "core/key_input.h"
#include "core/keymaps.h"
#include "core/message.h"
#include "core/prompt.h"
#include "game/panel.h"
#include "game/target/map_cursor.h"
#include "game/target/targeting.h"
#include "model/creature.h"

namespace {

// Rows grow southward and columns eastward, so an offset of y -1, x 1 reads 北東, and a zero on one
// axis leaves that half out.
std::string compass_word(Pos offset) {
    if (offset == Pos{}) return "真上";
    return format_text("%s%s",
                       offset.y < 0   ? "北"
                       : offset.y > 0 ? "南"
                                      : "",
                       offset.x < 0   ? "西"
                       : offset.x > 0 ? "東"
                                      : "");
}

/// The panel's place is told in half screens, and what is left over.
std::string locate_prompt(Pos home) {
    const Pos corner = panel_area().first;
    // At least 1, since both steps are divisors in the prompt.
    const int row_step = std::max(panel_height() / 2, 1);
    const int column_step = std::max(panel_width() / 2, 1);
    return format_text("マップ位置 [%d(%02d),%d(%02d)] (プレイヤーの%s)  方向?", corner.y / row_step,
                       corner.y % row_step, corner.x / column_step, corner.x % column_step,
                       compass_word(corner - home));
}

} // namespace

void target_command() {
    show_message(interactive_target(player_creature, TargetMode::target) ? "ターゲット決定。" : "ターゲット解除。");
}

void locate_command() {
    const Pos home = panel_area().first;
    while (const std::optional<int> code = ask_for_key(locate_prompt(home), true)) {
        if (const int direction = key_to_direction(*code)) {
            shift_map_panel(direction_steps[direction]);
        } else {
            beep_and_discard_keys();
        }
    }
    window_word |= Window::dungeon_view;
    // The scrolled view is temporary, so the panel goes back to the player however far it was
    // moved.
    return_panel_to(player_creature);
}
