// The soak plays many games, each in a process of its own, and reports every crash, hang or broken check with the
// command lines that play it again.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/encoding.h"
#include "core/key_input.h"
#include "core/process.h"
#include "core/saved_screen.h"
#include "core/text.h"
#include "creature/character_name.h"
#include "game/run_game.h"
#include "headless/soak_player.h"
#include "headless/verbs.h"
#include "model/creature.h"
#include "model/game_time.h"
#include "model/location.h"
#include "support/consistency.h"
#include "support/map_redraw_check.h"
#include "support/scripted_terminal.h"
#include "support/sub_window_terminals.h"
#include "support/windowless_start.h"
#include "term/screen.h"

namespace fs = std::filesystem;

namespace {

/// A game that waits this long for nothing is taken to hang.
constexpr unsigned hang_seconds = 60;
/// A game that asks this many questions in a row without coming back to the command prompt is stuck.
constexpr int most_answers_between_commands = 500;
/// The exit code of a game that broke a check; the parent has its report already.
constexpr int broken_check_code = 3;

struct SoakOptions {
    std::uint32_t seed = 1;
    int games = 1;
    int commands = 1000;
    bool sensible = false;
    bool show_screens = false;       ///< Print each game's last screen.
    bool double_width = false;       ///< Map cells two columns wide, as the window's option has them.
    int sub_window_resizes = 0;      ///< A sub-window is resized at every this many event requests; 0 for never.
    int jobs = 1;                    ///< Games played at the same time.
    std::optional<int> class_choice; ///< The entry of the class menu that every game takes; by default each its own.
};

/// How one game is played: what it starts from, and where it stops to be saved and loaded again.
struct GamePlan {
    int game = 0;
    std::uint32_t seed = 0;
    bool head_start = false;
    int save_at = 0; ///< The command from which on the game saves and quits, once out of any shop; 0 for never.
};

GamePlan plan_game(const SoakOptions& options, int game) {
    GamePlan plan{.game = game, .seed = options.seed + static_cast<std::uint32_t>(game)};
    if (options.sensible) return plan;
    plan.head_start = game % 4 == 3;
    if (game % 3 == 1) plan.save_at = options.commands / 2;
    return plan;
}

/// Named for the soak's own process, so that the parent and its children agree.
const pid_t soak_process = getpid();

fs::path folder_for(int game) {
    return fs::temp_directory_path() / ("quellmire-soak-" + std::to_string(soak_process) + "-" + std::to_string(game));
}

std::string keys_path(int game, int part) {
    return (folder_for(game) / ("keys-" + std::to_string(part))).string();
}

std::string report_path(int game) {
    return (folder_for(game) / "report").string();
}

/// The keys a game was given, kept in a file so that they outlive a crash.
class KeyLog {
public:
    explicit KeyLog(const std::string& path) : file_(path, std::ios::trunc) {}
    void add(std::string_view key_text) {
        file_ << key_text;
        file_.flush();
    }

private:
    std::ofstream file_;
};

std::string describe_player(int commands) {
    const creature_record& player = player_creature;
    std::ostringstream fields;
    fields << "commands=" << commands << " class=" << static_cast<int>(player.class_index) << " level=" << player.level
           << " depth=" << current_level << " dead=" << (player.is_dead ? 1 : 0);
    if (player.is_dead) fields << " cause=" << cp932_to_utf8(player.death_cause);
    return fields.str();
}

/// The commands that make a head start: debug commands allowed, then a deep level and some experience.
std::vector<std::string> head_start_commands() {
    return {"^Ay\\e", "030^Aj", "09999^Ax", "09999^Ax", "09999^Ax", "09999^Ax", "05^Av"};
}

/// The state of the game that runs in this process; the callbacks of the terminal reach it through here.
struct ChildGame {
    GamePlan plan;
    int limit = 0;
    int commands = 0;
    int answers = 0; ///< Keys given since the last command.
    bool loaded = false;
    bool saved = false; ///< The save command has been given.
    std::vector<std::string> setup;
    ScriptedTerminal* screen = nullptr;
    KeyLog* keys = nullptr;
    SoakPlayer* player = nullptr;
    SubWindowTerminals* sub_windows = nullptr;
};

ChildGame child;

void give(const std::string& key_text) {
    child.keys->add(key_text);
    child.screen->add_key_text(key_text);
}

[[noreturn]] void fail_check(const std::vector<std::string>& faults) {
    for (const std::string& fault : faults)
        std::cerr << "soak: game " << child.plan.game << ", after command " << child.commands << ": " << fault << '\n';
    std::_Exit(broken_check_code);
}

/// A shop takes commands of its own over two saved screens: the map it was entered from, and its own.
constexpr int saved_screens_in_a_shop = 2;

bool in_a_shop() {
    return contains_text(child.screen->screen_text(), " ESC) 店を出る");
}

std::vector<std::string> command_prompt_faults() {
    std::vector<std::string> faults = find_inconsistencies();
    const bool in_shop = in_a_shop();
    if (screen_saved_count != (in_shop ? saved_screens_in_a_shop : 0))
        faults.push_back("the saved-screen count is " + std::to_string(screen_saved_count) + " at the command prompt");
    for (const auto& more : {map_redraw_faults(*child.screen), child.sub_windows->faults()})
        faults.insert(faults.end(), more.begin(), more.end());
    return faults;
}

void give_next_command() {
    if (const auto faults = command_prompt_faults(); !faults.empty()) fail_check(faults);
    if (++child.commands > child.limit) quit_with_code();
    if (!child.setup.empty()) {
        give(child.setup.front());
        child.setup.erase(child.setup.begin());
    } else if (!child.loaded && !child.saved && child.plan.save_at != 0 && child.commands >= child.plan.save_at) {
        // A shop refuses the save command, so the shop is left first and the game saved at the next command.
        if (in_a_shop()) {
            give("\\e");
        } else {
            give("^X");
            child.saved = true;
        }
    } else {
        give(child.player->next_command(*child.screen));
    }
}

void give_answer(const std::string& key_text) {
    if (++child.answers > most_answers_between_commands) {
        std::cerr << child.screen->screen_utf8();
        fail_check({"the game never came back to the command prompt"});
    }
    give(key_text);
}

void on_keys_exhausted() {
    alarm(hang_seconds);
    if (const auto answer = child.player->answer(*child.screen)) return give_answer(*answer);
    if (!at_command_prompt) return give_answer(child.player->answer_prompt());
    child.answers = 0;
    give_next_command();
}

std::optional<std::string> newest_savefile(const fs::path& lib) {
    std::optional<fs::path> newest;
    for (const auto& entry : fs::directory_iterator(lib / "save")) {
        if (!entry.is_regular_file() || entry.path().extension() != "") continue;
        if (!newest || fs::last_write_time(entry) > fs::last_write_time(*newest)) newest = entry.path();
    }
    if (!newest) return std::nullopt;
    return newest->string();
}

void allow_debug_commands(const ScratchLibrary& library) {
    std::ofstream(library.lib() / "user" / "user.prf", std::ios::app) << "Y:allow_debug_opts\n";
}

[[noreturn]] void play_one_game(const SoakOptions& options, const GamePlan& plan, bool load) {
    fixed_game_seed = plan.seed;
    static const ScratchLibrary library(folder_for(plan.game));
    static ScriptedTerminal screen;
    static SubWindowTerminals sub_windows;
    sub_windows.resize_now_and_then(options.sub_window_resizes);
    screen.on_request = [](TermRequest code, int) { sub_windows.on_request(code); };
    static KeyLog keys(keys_path(plan.game, load ? 2 : 1));
    static SoakPlayer player(
        plan.seed, {.random_keys = !options.sensible, .class_choice = options.class_choice.value_or(plan.game)});
    child = {.plan = plan,
             .limit = options.commands,
             .loaded = load,
             .screen = &screen,
             .keys = &keys,
             .player = &player,
             .sub_windows = &sub_windows};
    if (load) child.commands = plan.save_at;
    if (plan.head_start && !load) child.setup = head_start_commands();
    if (plan.head_start) allow_debug_commands(library);

    screen.on_keys_exhausted = on_keys_exhausted;
    static const bool show_screen = options.show_screens;
    bigtile_wanted = bigtile_active = options.double_width;
    quit_hook = [](std::optional<std::string_view>) {
        std::ofstream(report_path(child.plan.game)) << describe_player(std::min(child.commands, child.limit)) << '\n';
        if (show_screen) std::cout << child.screen->screen_utf8();
    };

    alarm(hang_seconds);
    start_up_without_window(library);
    if (load) {
        const auto savefile = newest_savefile(library.lib());
        if (!savefile) fail_check({"the game was saved, but no savefile is there"});
        savefile_path = *savefile;
    }
    run_game(!load);
    quit_with_code();
}

std::string read_file(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string describe_end(int status) {
    if (WIFSIGNALED(status))
        return WTERMSIG(status) == SIGALRM ? "a hang" : "signal " + std::to_string(WTERMSIG(status));
    if (WEXITSTATUS(status) == broken_check_code) return "a broken check";
    return "exit code " + std::to_string(WEXITSTATUS(status));
}

/// Runs a part of a game in a child process; true when it ended well.
bool run_part(const SoakOptions& options, const GamePlan& plan, bool load) {
    std::cout.flush();
    const pid_t pid = fork();
    if (pid == 0) play_one_game(options, plan, load);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? true : (std::cout << describe_end(status), false);
}

std::string resizes_argument(const SoakOptions& options) {
    if (options.sub_window_resizes == 0) return "";
    return " --resize-sub-windows " + std::to_string(options.sub_window_resizes);
}

void print_repeat(const SoakOptions& options, const GamePlan& plan, bool loaded) {
    const std::string play = "  quellmire-headless play --seed " + std::to_string(plan.seed) +
                             (options.double_width ? " --double-width" : "") + resizes_argument(options) + " --dir DIR";
    std::cout << "; to repeat it, in a folder DIR of your own:\n"
              << play << " '" << read_file(keys_path(plan.game, 1)) << "'\n";
    if (loaded) {
        std::cout << play << " --load DIR/lib/save/<the savefile> '" << read_file(keys_path(plan.game, 2)) << "'\n";
    }
}

/// Plays a whole game, in one process or two; the report is that of its last part.
bool run_game_in_children(const SoakOptions& options, const GamePlan& plan, std::string& report) {
    fs::create_directories(folder_for(plan.game));
    bool ended_well = run_part(options, plan, false);
    const bool reloads =
        ended_well && plan.save_at != 0 && read_file(report_path(plan.game)).find("dead=1") == std::string::npos;
    if (reloads) ended_well = run_part(options, plan, true);
    if (!ended_well) {
        std::cout << " in game " << plan.game;
        print_repeat(options, plan, reloads);
    }
    report = read_file(report_path(plan.game));
    fs::remove_all(folder_for(plan.game));
    return ended_well;
}

int field_of(const std::string& report, std::string_view name) {
    const auto at = report.find(std::string(name) + "=");
    return at == std::string::npos ? 0 : std::atoi(report.c_str() + at + name.size() + 1);
}

/// The level that a sensibly played character should usually reach within a soak's commands.
constexpr int milestone_level = 10;

/// What the sensible games of one class came to.
struct ClassResults {
    int games = 0;
    int deaths = 0;
    int reached_milestone = 0; ///< Games that ended at `milestone_level` or above.
    int level_total = 0;
    int deepest = 0;
    std::map<std::string, int> causes;
};

void print_class_results(const std::map<int, ClassResults>& by_class) {
    for (const auto& [class_index, results] : by_class) {
        std::cout << "class " << class_index << ": games=" << results.games << " deaths=" << results.deaths
                  << " mean_level=" << results.level_total / std::max(results.games, 1) << " level" << milestone_level
                  << "+=" << results.reached_milestone << " deepest=" << results.deepest;
        for (const auto& [cause, count] : results.causes) std::cout << " [" << cause << " x" << count << "]";
        std::cout << '\n';
    }
}

void add_result(std::map<int, ClassResults>& by_class, const std::string& report) {
    ClassResults& results = by_class[field_of(report, "class")];
    ++results.games;
    const int level = field_of(report, "level");
    results.level_total += level;
    if (level >= milestone_level) ++results.reached_milestone;
    results.deepest = std::max(results.deepest, field_of(report, "depth"));
    if (field_of(report, "dead") == 0) return;
    ++results.deaths;
    constexpr std::string_view cause_field = "cause=";
    const auto at = report.find(cause_field);
    if (at == std::string::npos) {
        ++results.causes["?"];
        return;
    }
    const auto start = at + cause_field.size();
    ++results.causes[report.substr(start, report.find('\n', start) - start)];
}

/// Where a game played by a runner process leaves what it printed and how it ended.
std::string runner_output_path(int game) {
    return folder_for(game).string() + ".out";
}

std::string runner_result_path(int game) {
    return folder_for(game).string() + ".result";
}

/// Plays one game in a process of its own, whose printing goes to a file, so that games can run side by side.
pid_t start_runner(const SoakOptions& options, int game) {
    std::cout.flush();
    const pid_t pid = fork();
    if (pid != 0) return pid;
    if (std::freopen(runner_output_path(game).c_str(), "w", stdout) == nullptr) std::_Exit(EXIT_FAILURE);
    std::string report;
    const bool ended_well = run_game_in_children(options, plan_game(options, game), report);
    std::ofstream(runner_result_path(game)) << (ended_well ? "ok\n" : "fault\n") << report;
    std::cout.flush();
    std::_Exit(EXIT_SUCCESS);
}

struct SoakTotals {
    int faults = 0;
    long commands = 0;
    std::map<int, ClassResults> by_class;
};

void collect_runner(int game, SoakTotals& totals) {
    std::cout << read_file(runner_output_path(game));
    const std::string result = read_file(runner_result_path(game));
    if (!result.starts_with("ok")) ++totals.faults;
    if (result.empty()) std::cout << "game " << game << " ended before it could report\n";
    totals.commands += field_of(result, "commands");
    add_result(totals.by_class, result);
    std::remove(runner_output_path(game).c_str());
    std::remove(runner_result_path(game).c_str());
}

} // namespace

int soak_verb(Arguments& arguments) {
    SoakOptions options;
    options.seed = static_cast<std::uint32_t>(arguments.take_number("--seed", 1));
    options.games = arguments.take_number("--games", 1);
    options.commands = arguments.take_number("--commands", 1000);
    options.jobs = std::max(arguments.take_number("--jobs", 1), 1);
    options.sensible = arguments.take_flag("--sensible");
    options.show_screens = arguments.take_flag("--show");
    options.double_width = arguments.take_flag("--double-width");
    options.sub_window_resizes = std::max(arguments.take_number("--resize-sub-windows", 0), 0);
    if (const int class_choice = arguments.take_number("--class", -1); class_choice >= 0)
        options.class_choice = class_choice;
    arguments.take_rest(0);

    SoakTotals totals;
    std::map<pid_t, int> running;
    for (int next = 0; next < options.games || !running.empty();) {
        if (next < options.games && std::ssize(running) < options.jobs) {
            running[start_runner(options, next)] = next;
            ++next;
            continue;
        }
        int status = 0;
        const pid_t finished = wait(&status);
        if (const auto found = running.find(finished); found != running.end()) {
            collect_runner(found->second, totals);
            running.erase(found);
        }
    }
    if (options.sensible) print_class_results(totals.by_class);
    std::cout << "games=" << options.games << " commands=" << totals.commands << " faults=" << totals.faults << '\n';
    return totals.faults == 0 ? 0 : 1;
}
