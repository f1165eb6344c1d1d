/*
 * Builds a run of floors, looks for faults in each and prints what it finds. The places to build
 * come from a shuffled list that is gone through again when it runs out. Each round goes to a
 * place, builds, checks, takes the census and leaves, in that order, since the checks and the
 * census read the global state of the current floor. One fault on any floor makes the exit code 1.
 */
#include <iostream>

#include "core/message_log.h"
#include "game/move/movement.h"
#include "headless/floor_census.h"
#include "headless/verbs.h"
#include "model/game_run.h"
#include "model/object_kind.h"
#include "model/species.h"
#include "monster/monster_list.h"
#include "object/object_list.h"
#include "support/consistency.h"
#include "support/floor_places.h"
#include "support/quick_game.h"
#include "support/scripted_terminal.h"
#include "support/windowless_start.h"
#include "town/quest.h"
#include "world/current_dungeon.h"
#include "world/generate/generate_floor.h"
#include "world/generate/grid_building.h"
#include "world/generate/level_build.h"
#include "world/generate/shut_in_start.h"
#include "world/grid_terrain.h"

namespace {

using Faults = std::vector<std::string>;

// Each border grid must be permanent and must also refuse movement; either one failing opens the
// border.
bool border_is_closed() {
    bool closed = true;
    draw_ring(floor_area(), [&closed](Pos pos) {
        if (!grid_has(pos, Terrain::permanent) || grid_has(pos, Terrain::move)) closed = false;
    });
    return closed;
}

bool floor_has(Terrain flag) {
    for (const Pos pos : floor_area()) {
        if (grid_has(pos, flag)) return true;
    }
    return false;
}

// The surface outside a quest is exempt. A quest floor needs a way up, but nothing is asked of its
// ways down.
void check_stairs(Faults& faults) {
    if (current_level == 0 && current_quest == 0) return;
    if (!floor_has(Terrain::less)) faults.push_back("there is no way up");
    if (current_quest != 0) return;

    const bool barred = current_level > 1 && quest_index_for_level(current_level) != 0;
    // With a `max_depth` of 10, a way down is due on level 9 unless a quest bars it, and never on
    // level 10. The comparison below reports a missing stair and a surplus one alike.
    const bool due = current_level < current_dungeon().max_depth && !barred;
    if (floor_has(Terrain::more) != due) faults.push_back(due ? "there is no way down" : "there is a way down");
}

Faults find_floor_faults() {
    Faults faults = find_inconsistencies();
    if (!border_is_closed()) faults.push_back("the border is open");
    const Pos pos = player_creature.pos();
    // The position is tested first, so that `cell_at` is reached only for an inner grid.
    if (!is_inner_grid(pos) || !creature_can_enter_feature(cell_at(pos).f_idx, {}, player_creature)) {
        faults.push_back(format_text("the player cannot stand at %d,%d", pos.y, pos.x));
    }
    check_stairs(faults);
    if (current_level > 0 && start_is_shut_in()) faults.push_back("the start is shut in away from every staircase");
    return faults;
}

/// Nothing is hidden: secret doors and traps show as what they are.
char symbol_at(Pos pos) {
    // The first match wins: the player hides a monster, a monster hides objects, and objects hide
    // the terrain.
    if (pos == player_creature.pos()) return '@';
    if (const creature_record* monster = monster_at(pos)) return species_info[monster->species].symbol;
    if (const Pile pile = objects_at(pos); !pile.empty()) return k_info[(*pile.begin()).kind].symbol;
    return feature_at(pos).symbol[lighting::normal];
}

void print_floor(const std::string& title, const std::vector<std::string>& kinds) {
    std::cout << "== " << title;
    for (const std::string& kind : kinds) std::cout << ", " << kind;
    std::cout << '\n';
    for (const Pos pos : floor_area()) std::cout << symbol_at(pos) << (pos.x == floor_width - 1 ? "\n" : "");
}

/// So that a short run is a fair sample.
void shuffle(std::vector<FloorPlace>& places) {
    // Each entry swaps with one at or before it, itself included: entry 1 with 0 or 1, entry 2
    // with 0, 1 or 2.
    for (int i = 1; i < std::ssize(places); ++i) std::swap(places[i], places[random_below(i + 1)]);
}

} // namespace

int floors_verb(Arguments& arguments) {
    const int seed = arguments.take_number("--seed", 1);
    const int count = arguments.take_number("--count", 400);
    const bool print = arguments.take_flag("--print");
    arguments.take_rest(0);

    const ScratchLibrary library;
    ScriptedTerminal screen;
    // Whenever the script runs dry a space is supplied, so a prompt has a key to read.
    screen.on_keys_exhausted = [&screen] { screen.add_keys(" "); };
    start_up_without_window(library);
    seed_random(seed);
    rng_simple_mode = false;
    begin_quick_game();
    cheat_room = true;
    // The building notes tell some kinds of vault apart, and only a game under way keeps its messages.
    character_ready = true;

    std::vector<FloorPlace> places = all_floor_places();
    shuffle(places);
    FloorCensus census;
    std::size_t fault_count = 0;
    for (int number = 0; number < count; ++number) {
        const FloorPlace& place = places[number % places.size()];
        const std::string title = format_text("floor %d, %s", number + 1, place.name);
        place.go();

        // This stands unless the build succeeds; a floor that fails to build adds one fault and
        // stays out of the census.
        Faults faults = {"it cannot be built"};
        if (build_floor_in_time()) {
            faults = find_floor_faults();
            const std::vector<std::string> kinds = census.count_floor();
            if (print) print_floor(title, kinds);
        }
        // Flushing at each fault keeps the report even if a later floor crashes the process.
        for (const std::string& fault : faults) std::cout << title << ": " << fault << std::endl;
        fault_count += faults.size();
        leave_floor_place();
    }

    census.print(std::cout);
    std::cout << "floors=" << count << " faults=" << fault_count << '\n';
    return fault_count == 0 ? 0 : 1;
}
