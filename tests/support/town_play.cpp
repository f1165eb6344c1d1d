/*
 * Plays the real game loop from a list of steps. Each time the script runs dry, a callback looks
 * at what the game is waiting for and answers a prompt, runs the next step or ends the game by an
 * exception that run() catches. Steps type keys and may first move the player beside a target, so
 * a single direction key performs the action. Other helpers read the outcome from the screen and
 * the pack.
 */
#include "support/town_play.h"

#include <stdexcept>

#include "core/key_input.h"
#include "core/process.h"
#include "core/prompt.h"
#include "core/saved_screen.h"
#include "core/text.h"
#include "creature/character_name.h"
#include "game/panel.h"
#include "game/run_game.h"
#include "model/creature.h"
#include "model/game_run.h"
#include "model/grid.h"
#include "support/map_redraw_check.h"
#include "support/windowless_start.h"
#include "world/grid_terrain.h"
#include "world/map/drawing.h"

namespace {

// Thrown from callbacks deep inside the game to unwind out of run_game(); it carries nothing, as
// the end itself is no failure.
struct ProgramEnd {};

creature_record& player = player_creature;

std::string direction_key(Pos step) {
    // The two tables run in parallel: the index of a step in one gives its direction digit in the
    // other.
    for (std::size_t way = 0; way < neighbour_steps.size(); ++way) {
        if (neighbour_steps[way] == step) return std::string(1, static_cast<char>('0' + neighbour_directions[way]));
    }
    throw std::logic_error("not a step");
}

/// Sex, race, class, personality, realm-less warrior by the first choices; then the start place, the birth options,
/// name and stats as rolled, and the character is accepted.
std::string birth_keys(char start_place, std::string_view option_keys) {
    return std::string("a\r\r\r\r\r\r") + start_place + std::string(option_keys) + "\033\033\033\033\r\r";
}

} // namespace

void TownPlay::play_new_game(Town town, std::vector<Step> steps) {
    savefile_path.clear();
    fixed_game_seed = game_seed;
    // A game played earlier in the process would offer its character for a quick start.
    quick_start_available = false;
    // Typed before the game runs, so the birth screens use up these keys and the first step waits
    // until they are gone. The value of a Town is itself the key that chooses it.
    type(birth_keys(static_cast<char>(town), birth_option_keys));
    run(true, std::move(steps));
}

void TownPlay::play_saved_game(std::vector<Step> steps) {
    run(false, std::move(steps));
}

void TownPlay::run(bool new_game, std::vector<Step> steps) {
    quit_hook = [](std::optional<std::string_view>) { throw ProgramEnd{}; };
    // Replaces the fixture's own handler, which is why more-prompts are answered here again; they
    // use up no step.
    screen.on_keys_exhausted = [this, steps = std::move(steps), next = 0U]() mutable {
        if (waits_at_more_prompt(screen)) return type(" ");
        // A shop reads its commands at a command prompt of its own, with the map saved away.
        const bool on_the_map = at_command_prompt && screen_saved_count == 0;
        if (!on_the_map && on_question) return on_question();
        // Running out of steps on the map is the normal end. Waiting elsewhere with no on_question
        // to answer means the keys did not lead back to the map, and fails the test.
        if (!on_the_map || next == steps.size()) {
            if (!on_the_map) ADD_FAILURE() << "stuck at\n" << screen.screen_utf8();
            throw ProgramEnd{};
        }
        // A step that sets repeat_ is run again at the next command prompt instead of giving way
        // to its successor.
        repeat_ = false;
        steps[next]();
        if (!repeat_) ++next;
        if (!screen.finished()) return;
        // next has already moved on, so the number counts from 1. Only the last step may type
        // nothing, for example to check a result.
        if (next < steps.size()) ADD_FAILURE() << "step " << next << " typed no keys";
        throw ProgramEnd{};
    };
    try {
        run_game(new_game);
    } catch (const ProgramEnd&) {
    }
}

std::string TownPlay::walk_into(std::string_view tag) {
    const FeatureId entrance = feature(tag);
    return step_into([entrance](Pos pos) { return cell_at(pos).f_idx == entrance; });
}

std::string TownPlay::walk_into_building() {
    return step_into([](Pos pos) { return grid_has(pos, Terrain::bldg); });
}

std::string TownPlay::attack(const creature_record& monster) {
    // The position is copied, so the target is the grid where the monster stands now.
    const Pos at = monster.pos();
    return step_into([at](Pos pos) { return pos == at; });
}

// Puts the player beside the first matching grid that has a free neighbour and returns the key
// that steps onto it. Nothing is walked, so no game time passes. A target that is closed in is
// passed over for the next match.
std::string TownPlay::step_into(const std::function<bool(Pos)>& target) {
    for (const Pos pos : floor_area()) {
        if (!target(pos)) continue;
        for (const Pos step : neighbour_steps) {
            const Pos beside = pos + step;
            // Building entrances are refused as a place to stand, and occupied grids are skipped
            // so that the player does not share one with a monster.
            if (!grid_has(beside, Terrain::move) || grid_has(beside, Terrain::bldg)) continue;
            if (cell_at(beside).monster_index != 0) continue;
            player.set_pos(beside);
            player.update_word |= Update::view | Update::light;
            // The way back is the reverse of the step tried: from the grid west of the target, the
            // key is the one for east.
            return direction_key(pos - beside);
        }
    }
    throw std::runtime_error("no free grid beside the target");
}

void TownPlay::expect_map_drawn(std::string_view after) {
    EXPECT_EQ(screen_saved_count, 0) << after;
    EXPECT_FALSE(menu_keys_mode) << after;
    const Pos at = player.pos();
    // Leaves the function at once when the player is off the panel, because the row and column
    // below would then mean nothing.
    ASSERT_TRUE(is_on_panel(at)) << after;
    // Map rows are shifted by the panel: row 10 with an offset of 3 is screen row 7.
    const std::string shown = row(at.y - panel_row_offset);
    const int column = panel_column_on_screen(at.x);
    EXPECT_TRUE(column < text_width(shown) && shown[column] == '@') << after << "\n" << screen.screen_utf8();
    for (const std::string& fault : map_redraw_faults(screen)) ADD_FAILURE() << after << ": " << fault;
}

int TownPlay::pack_slot_of(Tval tval, int sval) {
    for (int slot = 0; slot < player.pack_count; ++slot) {
        if (player.inventory[slot].is(tval, sval)) return slot;
    }
    return -1;
}

int TownPlay::pack_count_of(Tval tval, int sval) {
    int count = 0;
    for (int slot = 0; slot < player.pack_count; ++slot) {
        // Adds up the numbers in all matching slots: stacks of 3 and 2 count as 5.
        if (player.inventory[slot].is(tval, sval)) count += player.inventory[slot].number;
    }
    return count;
}

// Reads the number after the last colon of screen row 1, so ": 350" gives 350, and -1 when there
// is no colon. Without digits after the colon, stoi() throws.
int TownPlay::named_price() const {
    const std::string top = row(1);
    const auto colon = top.rfind(':');
    if (colon == std::string::npos) return -1;
    return std::stoi(top.substr(colon + 1));
}
