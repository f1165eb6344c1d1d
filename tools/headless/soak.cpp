// The soak plays many games, each in a process of its own, and reports every crash, hang or broken check with the
// command line that plays it again.

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "core/encoding.h"
#include "core/process.h"
#include "game/run_game.h"
#include "headless/soak_player.h"
#include "headless/verbs.h"
#include "model/creature.h"
#include "model/location.h"
#include "support/consistency.h"
#include "support/scripted_terminal.h"
#include "support/windowless_start.h"

namespace {

/// A game that waits this long for nothing is taken to hang.
constexpr unsigned hang_seconds = 60;
/// The exit code of a game that broke a check; the parent has its report already.
constexpr int broken_check_code = 3;

struct SoakOptions {
    std::uint32_t seed = 1;
    int games = 1;
    int commands = 1000;
    bool sensible = false;
};

/// What a game leaves for the parent: one line of "key=value" words.
struct GameReport {
    int commands = 0;
    std::string fields;
};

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

/// Named for the soak's own process, so that the parent and its children agree.
const pid_t soak_process = getpid();

std::string log_path_for(int game) {
    return "/tmp/quellmire-soak-" + std::to_string(soak_process) + "-" + std::to_string(game) + ".keys";
}

std::string report_path_for(int game) {
    return log_path_for(game) + ".report";
}

std::string describe_player() {
    const creature_record& player = player_creature;
    std::ostringstream fields;
    fields << "class=" << static_cast<int>(player.class_index) << " level=" << player.level
           << " depth=" << current_level << " dead=" << (player.is_dead ? 1 : 0);
    if (player.is_dead) fields << " cause=" << cp932_to_utf8(player.death_cause);
    return fields.str();
}

[[noreturn]] void play_one_game(const SoakOptions& options, int game) {
    fixed_game_seed = options.seed + static_cast<std::uint32_t>(game);
    const ScratchLibrary library;
    static ScriptedTerminal screen;
    static KeyLog keys(log_path_for(game));
    static SoakPlayer player(*fixed_game_seed, {.random_keys = !options.sensible, .class_choice = game});
    static int commands = 0;
    static const SoakOptions soak = options;
    static const std::string report = report_path_for(game);

    const auto give = [](const std::string& key_text) {
        keys.add(key_text);
        screen.add_key_text(key_text);
    };
    screen.on_keys_exhausted = [give] {
        alarm(hang_seconds);
        if (const auto answer = player.answer(screen)) return give(*answer);
        if (const auto faults = find_inconsistencies(); !faults.empty()) {
            for (const std::string& fault : faults)
                std::cerr << "soak: after command " << commands << ": " << fault << '\n';
            std::_Exit(broken_check_code);
        }
        if (++commands > soak.commands) quit_with_code();
        give(player.next_command());
    };
    quit_hook = [](std::optional<std::string_view>) {
        std::ofstream(report) << "commands=" << std::min(commands, soak.commands) << ' ' << describe_player() << '\n';
    };

    alarm(hang_seconds);
    start_up_without_window(library);
    run_game(true);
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

/// Runs one game in a child process; true when it ended well.
bool run_game_in_child(const SoakOptions& options, int game, GameReport& report) {
    std::cout.flush();
    const pid_t child = fork();
    if (child == 0) play_one_game(options, game);
    int status = 0;
    waitpid(child, &status, 0);

    const std::string text = read_file(report_path_for(game));
    std::istringstream words(text);
    std::string first;
    words >> first;
    if (first.starts_with("commands=")) report.commands = std::stoi(first.substr(9));
    std::getline(words, report.fields);
    const bool ended_well = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!ended_well) {
        std::cout << "fault in game " << game << ": " << describe_end(status) << "; to repeat it:\n"
                  << "  quellmire-headless play --seed " << options.seed + static_cast<std::uint32_t>(game) << " '"
                  << read_file(log_path_for(game)) << "'\n";
    }
    if (std::getenv("SOAK_KEEP") == nullptr) std::remove(log_path_for(game).c_str());
    std::remove(report_path_for(game).c_str());
    return ended_well;
}

} // namespace

int soak_verb(Arguments& arguments) {
    SoakOptions options;
    options.seed = static_cast<std::uint32_t>(arguments.take_number("--seed", 1));
    options.games = arguments.take_number("--games", 1);
    options.commands = arguments.take_number("--commands", 1000);
    options.sensible = arguments.take_flag("--sensible");
    arguments.take_rest(0);

    int faults = 0;
    long total = 0;
    for (int game = 0; game < options.games; ++game) {
        GameReport report;
        if (!run_game_in_child(options, game, report)) ++faults;
        total += report.commands;
        if (options.sensible) std::cout << "game " << game << ':' << report.fields << '\n';
    }
    std::cout << "games=" << options.games << " commands=" << total << " faults=" << faults << '\n';
    return faults == 0 ? 0 : 1;
}
