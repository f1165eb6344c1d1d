// quellmire-bench measures how long the game takes at the moments a player waits for: starting, making floors,
// taking a turn in a crowd, walking the overview map and saving. Run it on a release build.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/random.h"
#include "game/loop/passes.h"
#include "game/move/movement.h"
#include "model/creature.h"
#include "model/dungeon_id.h"
#include "model/game_run.h"
#include "model/grid.h"
#include "model/location.h"
#include "model/species.h"
#include "model/wilderness.h"
#include "monster/monster_list.h"
#include "monster/placement/placement.h"
#include "monster/turn/turns.h"
#include "object/object_list.h"
#include "save/savefile.h"
#include "support/quick_game.h"
#include "support/scripted_terminal.h"
#include "support/windowless_start.h"
#include "term/screen.h"
#include "world/generate/generate_floor.h"
#include "world/generate/level_build.h"
#include "world/wilderness/overview_map.h"

namespace {

/// Every key that takes a new character from the first screen to the town.
constexpr const char* birth_keys = R"(a\r\r\r\r\r\r\r\e\e\e\e\r\r)";
// The floor benchmark runs through levels 1 to 60, and its 120 iterations visit each level twice.
constexpr int deepest_benchmarked_level = 60;
constexpr int crowd_size = 200;
constexpr int kept_floors = 20;
constexpr int sturdy_hit_points = 30000;

// The monotonic clock does not jump when the system time is set. Its value means something only as
// a difference between two calls.
double seconds_now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

std::filesystem::path headless_program() {
    // Looks beside the running benchmark itself, so the current directory does not matter. The
    // headless program must be built into the same folder.
    return std::filesystem::canonical("/proc/self/exe").parent_path() / "quellmire-headless";
}

/// Runs a whole start of the game in its own process; the time is the process's from start to end.
double time_headless_start(const std::filesystem::path& folder) {
    // argv holds bare pointers into these two strings, so they must live until the process has
    // been spawned. The closing nullptr marks the end of the list.
    const std::string program = headless_program().string();
    const std::string dir = folder.string();
    std::vector<const char*> argv = {program.c_str(), "play", "--dir", dir.c_str(), birth_keys, nullptr};
    const double start = seconds_now();
    pid_t child = 0;
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's output is discarded, so that it does not mix with the benchmark's report.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn(&child, program.c_str(), &actions, &attributes, const_cast<char**>(argv.data()), environ);
    int status = 0;
    // Waits for the child to end, so its shutdown is part of the time.
    waitpid(child, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return seconds_now() - start;
}

// Removes the files ending in _j.raw and leaves everything else from earlier starts in place. The
// directory must already exist, or the iterator throws; start_benchmark() sees to that with a
// first start.
void forget_caches(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder / "lib" / "data")) {
        if (entry.path().string().ends_with("_j.raw")) std::filesystem::remove(entry.path());
    }
}

void start_benchmark(benchmark::State& state, bool warm) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quellmire-bench-start";
    // The folder's name is fixed, so leftovers of an earlier run are cleared first. The start that
    // follows is not timed: it fills the folder, and without it the first warm iteration would be
    // a cold one.
    std::filesystem::remove_all(folder);
    time_headless_start(folder);
    for (auto _ : state) {
        if (!warm) forget_caches(folder);
        // Reports the measured time by hand, which UseManualTime() in the registration relies on.
        // Deleting the caches is therefore not counted.
        state.SetIterationTime(time_headless_start(folder));
    }
    std::filesystem::remove_all(folder);
}

void start_warm(benchmark::State& state) {
    start_benchmark(state, true);
}

void start_cold(benchmark::State& state) {
    start_benchmark(state, false);
}

/// One game for the benchmarks that run in this process: a warrior in the great labyrinth.
class BenchGame {
public:
    BenchGame() : library_() {
        // Set before start-up, so that a prompt which finds no keys left gets an escape and does
        // not stall the run. The callback keeps a pointer to this object, which must therefore
        // stay where it is.
        screen_.on_keys_exhausted = [this] { screen_.add_keys("\033"); };
        start_up_without_window(library_);
        // A fixed seed repeats the same random sequence on each run. The sequence carries on from
        // one benchmark to the next, so running only some of them can change the floors they meet.
        seed_random(1);
        rng_simple_mode = false;
        begin_quick_game({.level = 30});
    }

    void build_floor_at(int dungeon, int level) {
        // Must come before the assignments below, since it resets the dungeon and the level to the
        // surface.
        leave_floor();
        dungeon_type = static_cast<std::uint8_t>(dungeon);
        current_level = static_cast<std::int16_t>(level);
        // Generation may fail, so it is repeated until a floor is made. Failed tries count towards
        // the measured time.
        while (!build_once()) {
        }
        floor_in_play = floor_ready = true;
    }

    void leave_floor() {
        clear_object_list();
        clear_monster_list();
        dungeon_type = dungeon_id::surface;
        current_level = current_quest = current_town = 0;
        overview_map_mode = false;
    }

private:
    static bool build_once() {
        // Each try starts from a blank build state, so nothing is carried over from a failed one.
        level_build = {};
        return try_generate_floor();
    }

    // Members are built in this order and destroyed in reverse, so the library outlives the
    // screen.
    ScratchLibrary library_;
    ScriptedTerminal screen_;
};

BenchGame& bench_game() {
    // Made on the first call and shared by all later ones. The start benchmarks never pay for it,
    // and the others call it before their timed loop.
    static BenchGame game;
    return game;
}

void generate_floor(benchmark::State& state) {
    BenchGame& game = bench_game();
    int level = 0;
    for (auto _ : state) {
        // Steps from 1 up to 60 and then back to 1: 59 % 60 + 1 = 60, and 60 % 60 + 1 = 1.
        level = level % deepest_benchmarked_level + 1;
        game.build_floor_at(dungeon_id::labyrinth, level);
    }
    game.leave_floor();
}

void enter_town(benchmark::State& state) {
    BenchGame& game = bench_game();
    for (auto _ : state) {
        game.leave_floor();
        // Set again on each round, so that the same starting square is built every time.
        wilderness_position = {player_creature.start_wilderness_y, player_creature.start_wilderness_x};
        while (!try_generate_floor()) {
        }
    }
}

/// Places awake monsters of ordinary species on the free grids nearest the player.
void gather_crowd(int count) {
    const Pos centre = player_creature.pos();
    int placed = 0;
    // Each radius scans its whole square again, not only the outer ring, so a nearer grid that was
    // passed over gets another roll. If the radius reaches max_floor_width first, the crowd stays
    // smaller than asked.
    for (int radius = 1; radius < max_floor_width && placed < count; ++radius) {
        for (int dy = -radius; dy <= radius && placed < count; ++dy) {
            for (int dx = -radius; dx <= radius && placed < count; ++dx) {
                const Pos pos = centre + Pos{dy, dx};
                // The inner-grid test comes first because it keeps the index into floor_grid
                // within bounds.
                if (!is_inner_grid(pos) || floor_grid[pos.y][pos.x].monster_index != 0 || pos == centre) continue;
                // Adding 1 keeps entry 0 from being picked.
                const int species = 1 + random_below(species_info.count() - 1);
                if (species_info[species].is_unique()) continue;
                // Placement can fail, so only monsters that were really placed are counted.
                if (place_single_monster(nullptr, pos, species, Placement::no_disguise_roll) != nullptr) ++placed;
            }
        }
    }
}

// Plays one turn: the player's step, the monsters' turns between two runs of the passes, and the
// redraw. The refresh is part of the step, so drawing is measured too.
void take_one_step(int direction) {
    walk_one_step(player_creature, direction, false, false);
    run_passes(false);
    run_monster_turns();
    run_passes(true);
    term_refresh();
}

void crowded_turn(benchmark::State& state) {
    BenchGame& game = bench_game();
    game.build_floor_at(dungeon_id::labyrinth, 30);
    // The floor and the crowd are made once, before timing begins. The steps then share them, so
    // each one starts from where the last left the monsters.
    gather_crowd(crowd_size);
    int direction = 4;
    for (auto _ : state) {
        // Swaps 4 and 6, which are opposite directions on the keypad: 10 - 4 = 6 and 10 - 6 = 4.
        // The player goes to and fro instead of walking off across the floor.
        direction = 10 - direction;
        // The crowd is there to be measured, not to end the game.
        player_creature.hp = player_creature.max_hp = sturdy_hit_points;
        take_one_step(direction);
    }
    game.leave_floor();
}

void overview_step(benchmark::State& state) {
    BenchGame& game = bench_game();
    game.leave_floor();
    // Set after leave_floor(), which switches this mode off, and before generation, which depends
    // on it. The closing leave_floor() turns it off again for the next benchmark.
    overview_map_mode = true;
    while (!try_generate_floor()) {
    }
    // build_floor_at() is not used here, so these flags are set by hand.
    floor_in_play = floor_ready = true;
    int direction = 4;
    for (auto _ : state) {
        direction = 10 - direction;
        take_one_step(direction);
    }
    game.leave_floor();
}

void save_and_load(benchmark::State& state) {
    BenchGame& game = bench_game();
    // Builds floors 1 to 20 one after the other, untimed. The game stands on floor 20 when saving
    // starts.
    for (int floor = 1; floor <= kept_floors; ++floor) game.build_floor_at(dungeon_id::labyrinth, floor);
    for (auto _ : state) {
        // One iteration is a save followed by a load, and the load is tried only if the save
        // succeeded. A failure of either is reported as an error instead of a time.
        if (!save_game_file() || !open_saved_game()) state.SkipWithError("the savefile did not come back");
    }
    game.leave_floor();
}

} // namespace

// The iteration counts are fixed, so the library does not choose its own. The start benchmarks use
// manual time, because their work happens in another process.
BENCHMARK(start_warm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(start_cold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(generate_floor)->Unit(benchmark::kMillisecond)->Iterations(120);
BENCHMARK(enter_town)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(crowded_turn)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(overview_step)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(save_and_load)->Unit(benchmark::kMillisecond)->Iterations(10);

BENCHMARK_MAIN();
