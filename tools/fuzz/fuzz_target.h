#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ScratchLibrary;
class ScriptedTerminal;

// What every fuzz target shares: a scratch copy of the library, a terminal without a window that answers each
// wait for a key with the escape key (or with the target's own answers in turn), and the game's start-up. Then the
// input, the last argument of the command line, goes to one reader. A fault aborts, which the fuzzer counts as a crash;
// a file that the reader takes or refuses as it should ends the program with 0.

struct FuzzTarget {
    /// Runs once, before the fuzzer starts forking, with the arguments before the input's path.
    std::function<void(const std::vector<std::string>& arguments)> set_up;
    /// Feeds the input, given by its path and its bytes.
    std::function<void(const std::string& path, const std::string& bytes)> read;
    /// A file that the start-up reads may end the program with a message; any other reader that ends it is at
    /// fault.
    bool read_at_start_up = false;
    /// Texts of the start-up's that end the program, and that are still a fault in this target.
    std::vector<std::string_view> faulty_endings;
    /// Under the fuzzer, one process reads input after input, stopping after each, for a reader that leaves
    /// nothing of one input to the next: a fork for each input would copy every page that the reader writes.
    bool reads_input_after_input = false;
    /// The keys that answer the waits for a key in turn. A file that the reader takes may make the escape key a
    /// macro of nothing, which leaves only the keys after it to end a wait, as a player would press them.
    std::vector<std::string_view> answers = {"\x1b"};
};

/// With QUELLMIRE_FUZZ_REPLAY set, the last argument names a list of inputs, a line each, which are read each in a
/// fork after one start-up; those that fault are named on standard output.
int run_fuzz_target(int argc, char** argv, const FuzzTarget& target);

/// The library, the terminal and the start-up that every target begins with, and their end.
void start_fuzz_game();
void end_fuzz_game();

/// Ends the program as a crash would.
[[noreturn]] void fuzz_fault(std::string_view what);

const ScratchLibrary& fuzz_library();
ScriptedTerminal& fuzz_screen();
/// Everything that the screen showed whenever the game waited for a key, with what it shows now.
std::string shown_text();

/// Replaces a file by these bytes.
void replace_file(const std::string& path, std::string_view bytes);
/// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> file_bytes(const std::string& path);
