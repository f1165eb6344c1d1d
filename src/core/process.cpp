/*
 * Reports text and ends the process, giving the installed hooks their turn before each default.
 * Running out of memory passes through all of it: `fatal_hook`, a log line, then `quit_with_code`
 * with a text that has no sign in front and so ends in failure.
 */
#include "core/process.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "core/encoding.h"
#include "core/text.h"

namespace {

constexpr std::string_view out_of_memory_text = "Out of Memory!";

} // namespace

void log_line(std::string_view text) {
    if (log_hook != nullptr) {
        log_hook(text);
        return;
    }
    std::fprintf(stderr, "%s: %s\n", program_name.empty() ? "???" : program_name.c_str(), cp932_to_utf8(text).c_str());
}

void quit_with_code(std::optional<std::string_view> text) {
    if (quit_hook != nullptr) quit_hook(text);
    if (!text) std::exit(EXIT_SUCCESS);
    // Only the first byte decides, so "-3" exits with -3 and "-x" with 0, neither of them logged.
    if (text->starts_with('-') || text->starts_with('+')) std::exit(leading_number(*text));
    log_line(*text);
    std::exit(EXIT_FAILURE);
}

void abort_out_of_memory() {
    // The hooks may run out of memory in their turn, and must not come back here.
    std::set_new_handler(nullptr);
    if (fatal_hook != nullptr) fatal_hook(out_of_memory_text);
    log_line(out_of_memory_text);
    quit_with_code("core() failed");
}

void install_out_of_memory_handler() {
    std::set_new_handler(abort_out_of_memory);
}
