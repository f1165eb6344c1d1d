#include <gtest/gtest.h>

#include "core/saved_screen.h"
#include "game/panel.h"
#include "model/game_time.h"
#include "model/grid.h"
#include "model/option_table.h"
#include "monster/turn/turns.h"

namespace {

/// Puts back, before every test, the state that a process of its own would start it with, so that a test does not
/// depend on what ran before it: an empty grid, the options as they stand before start-up, no saved screen, the
/// panel at the origin, turn 0 and time running.
class FreshState : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        for (const Pos pos : whole_grid) cell_at(pos) = {};
        for (const option_record& option : option_table) {
            if (option.variable != nullptr) *option.variable = option.default_value;
        }
        option_bit_words = {};
        option_bit_masks = {};
        screen_saved_count = 0;
        panel_first_row = panel_first_col = panel_last_row = panel_last_col = panel_row_offset = 0;
        turn_counter = 0;
        time_stopper_index = 0;
    }
};

const bool fresh_state_listening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshState);
    return true;
}();

} // namespace
