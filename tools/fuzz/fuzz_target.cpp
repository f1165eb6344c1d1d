#include "fuzz/fuzz_target.h"

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <malloc.h>
#include <optional>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/encoding.h"
#include "core/file.h"
#include "core/format.h"
#include "core/path.h"
#include "core/process.h"
#include "core/text.h"
#include "support/scratch_library.h"
#include "support/scripted_terminal.h"
#include "support/windowless_start.h"

#if defined(__AFL_COMPILER) || defined(QUELLMIRE_FUZZ_COVERAGE)
extern "C" unsigned char fuzz_early_map[];
constexpr std::size_t fuzz_map_size = (1 << 16) + 4096;
#endif

namespace {

/// The inputs that a target that reads input after input takes in one process, before a fresh one is forked.
constexpr int inputs_in_one_process = 1000;

/// A reader that waits for keys this often without end is taken for a hang.
constexpr int most_waits_for_keys = 2000;

std::optional<ScratchLibrary> library;
std::optional<ScriptedTerminal> screen;
std::string shown;
int waits_for_keys = 0;
std::vector<std::string_view> answers = {"\x1b"};

bool may_end_the_program = false;
std::vector<std::string_view> faulty_endings;

/// Thrown where the game would end after refusing a file, in a process that reads input after input: the refusal
/// ends only that input.
struct InputRefused {};
bool refusal_ends_input = false;

/// The game ends itself after a file it refuses at start-up; without a reason, or elsewhere, that is a fault.
void quit_without_dying(std::optional<std::string_view> text) {
    if (!text) fuzz_fault("the program ended without saying why");
    if (!may_end_the_program) fuzz_fault(format_text("the reader ended the program: %s", *text));
    for (const std::string_view ending : faulty_endings) {
        if (contains_text(*text, ending)) fuzz_fault(format_text("the program ended: %s", *text));
    }
    std::cerr << "refused: " << cp932_to_utf8(*text) << '\n';
    if (refusal_ends_input) throw InputRefused{};
    std::_Exit(EXIT_SUCCESS);
}

#if defined(__AFL_COMPILER) || defined(QUELLMIRE_FUZZ_COVERAGE)
// The instrumentation of AFL++'s GCC mode starts the fork server at the first branch, before the start-up, which
// would then run again for every input. It starts none when a map is already on file, as early_map.c gives
// one; once the start-up is done the fuzzer's shared map takes its place, and this fork server begins.

constexpr int control_fd = 198;
constexpr int status_fd = control_fd + 1;

/// True in each child that the fork server made.
bool serve_forks() {
    const char* id = std::getenv("__AFL_SHM_ID");
    if (id == nullptr) return false;
    // A larger map would cover whatever lies after the early one.
    shmid_ds shared{};
    if (shmctl(std::atoi(id), IPC_STAT, &shared) != 0 || shared.shm_segsz > fuzz_map_size) {
        fuzz_fault(format_text("the fuzzer's map of %d bytes is larger than the early one", shared.shm_segsz));
    }
    if (shmat(std::atoi(id), fuzz_early_map, SHM_REMAP) == reinterpret_cast<void*>(-1)) return false;
    fuzz_early_map[0] = 1;
    // The hello tells the fuzzer the size of the map that the instrumentation uses; without it the fuzzer takes
    // its default of 8 MB, which it would clear and scan at every execution.
    constexpr std::uint32_t options_enabled = 0x80000001U, map_size_given = 0x40000000U;
    constexpr std::uint32_t instrumented_map_size = 1 << 16;
    std::uint32_t word = options_enabled | map_size_given | ((instrumented_map_size - 1) << 1);
    if (write(status_fd, &word, sizeof word) != sizeof word) return false;
    // A child that reads input after input stops itself after each one; the fuzzer's word says whether it has
    // killed that child since, when it took too long.
    pid_t child = -1;
    bool child_stopped = false;
    std::uint32_t killed = 0;
    while (read(control_fd, &killed, sizeof killed) == sizeof killed) {
        int status = 0;
        if (child_stopped && killed != 0) {
            waitpid(child, &status, 0);
            child_stopped = false;
        }
        if (child_stopped) {
            kill(child, SIGCONT);
        } else {
            child = fork();
            if (child < 0) std::_Exit(EXIT_FAILURE);
            if (child == 0) {
                close(control_fd);
                close(status_fd);
                return true;
            }
        }
        word = static_cast<std::uint32_t>(child);
        if (write(status_fd, &word, sizeof word) != sizeof word) std::_Exit(EXIT_FAILURE);
        if (waitpid(child, &status, WUNTRACED) < 0) std::_Exit(EXIT_FAILURE);
        child_stopped = WIFSTOPPED(status);
        word = static_cast<std::uint32_t>(status);
        if (write(status_fd, &word, sizeof word) != sizeof word) std::_Exit(EXIT_FAILURE);
    }
    std::_Exit(EXIT_SUCCESS);
}
#else
bool serve_forks() {
    return false;
}
#endif

/// Keeps the memory that an input frees for the input's next allocation. Every input starts from the fork server's
/// memory, so each page that it touches first costs a fault; a large buffer that went back to the kernel when freed
/// would come back as fresh pages, each faulted in again. A cache of the species table is 8 MB.
void keep_freed_memory() {
    constexpr int largest_kept_in_heap = 32 << 20;
    constexpr int never_trimmed = 1 << 30;
    mallopt(M_MMAP_THRESHOLD, largest_kept_in_heap);
    mallopt(M_TRIM_THRESHOLD, never_trimmed);
}

/// The longest that one input may take when replayed, as under the fuzzer's own time limit with room to spare.
constexpr unsigned replay_seconds = 60;
constexpr int longest_listed_path = 4096;

/// Replays each input named in the list, a line each, in a fork of this process that has started once, and names on
/// standard output each one that did not end normally.
int replay_each(const std::string& list, const FuzzTarget& target) {
    File names = open_file_by_name(list, "r");
    if (!names) {
        std::cerr << "cannot read " << list << '\n';
        return 2;
    }
    std::cout.flush();
    while (const auto line = read_text_line(names, longest_listed_path)) {
        const std::string path = *line;
        const pid_t child = fork();
        if (child < 0) return 2;
        if (child == 0) {
            alarm(replay_seconds);
            if (const auto bytes = file_bytes(path)) target.read(path, *bytes);
            std::_Exit(EXIT_SUCCESS);
        }
        int status = 0;
        if (waitpid(child, &status, 0) < 0) return 2;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS) std::cout << path << std::endl;
    }
    return EXIT_SUCCESS;
}

} // namespace

void fuzz_fault(std::string_view what) {
    std::cerr << "fault: " << cp932_to_utf8(what) << '\n';
    std::abort();
}

const ScratchLibrary& fuzz_library() {
    return *library;
}

ScriptedTerminal& fuzz_screen() {
    return *screen;
}

std::string shown_text() {
    return shown + screen->screen_text();
}

void replace_file(const std::string& path, std::string_view bytes) {
    delete_file_by_name(path);
    File file = open_file_by_name(path, "wb");
    if (!file) fuzz_fault("cannot write " + path);
    file.write(bytes);
    if (!file.close()) fuzz_fault("cannot write " + path);
}

std::optional<std::string> file_bytes(const std::string& path) {
    File file = open_file_by_name(path, "rb");
    if (!file) return std::nullopt;
    return file.read_rest();
}

void start_fuzz_game() {
    // A fuzzer runs the program afresh for every input; a library folder that is kept is not copied each time.
    if (const char* kept = std::getenv("QUELLMIRE_FUZZ_LIBRARY")) {
        library.emplace(kept);
    } else {
        library.emplace();
    }
    screen.emplace();
    screen->on_keys_exhausted = [] {
        if (++waits_for_keys > most_waits_for_keys) fuzz_fault("the reader waits for keys without end");
        shown += screen->screen_text();
        screen->add_keys(answers[(waits_for_keys - 1) % answers.size()]);
    };
    start_up_without_window(*library);
    quit_hook = quit_without_dying;
}

void end_fuzz_game() {
    screen.reset();
    library.reset();
}

int run_fuzz_target(int argc, char** argv, const FuzzTarget& target) {
    if (argc < 2) {
        std::cerr << "usage: " << argv[0] << " [ARGUMENT...] FILE\n";
        return 2;
    }
    start_fuzz_game();
    may_end_the_program = target.read_at_start_up;
    faulty_endings = target.faulty_endings;
    answers = target.answers;
    if (target.set_up) target.set_up({argv + 1, argv + argc - 1});
    keep_freed_memory();
    if (std::getenv("QUELLMIRE_FUZZ_REPLAY") != nullptr) return replay_each(argv[argc - 1], target);
    const bool forked = serve_forks();

    const std::string path = argv[argc - 1];
    const int inputs = forked && target.reads_input_after_input ? inputs_in_one_process : 1;
    refusal_ends_input = inputs > 1;
    for (int input = 0; input < inputs; ++input) {
        if (input > 0) {
            // Stopped until the fuzzer has written the next input; nothing of the last one's waits counts.
            std::raise(SIGSTOP);
            waits_for_keys = 0;
            shown.clear();
        }
        const auto bytes = file_bytes(path);
        if (!bytes) {
            std::cerr << "cannot read " << path << '\n';
            return 2;
        }
        try {
            target.read(path, *bytes);
        } catch (const InputRefused&) {
            // Refused with its reason, as the start-up would end.
        }
    }
    // The fork server's parent cleans up after all its children.
    if (forked) std::_Exit(EXIT_SUCCESS);
    end_fuzz_game();
    return EXIT_SUCCESS;
}
