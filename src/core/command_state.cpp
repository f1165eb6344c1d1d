/*
 * Keeps the last command key and the prompt answers that follow it in one fixed buffer, with one
 * index for recording and another for replay. record_repeat_key rewinds the replay, so it has to
 * run before the command's prompts push or pop answers.
 */
#include "core/command_state.h"

#include <array>

#include "core/keys.h"

namespace {

constexpr int repeat_command = 'n';

std::array<int, 20> repeat_keys{};
std::size_t repeat_key_count = 0;
std::size_t repeat_key_position = 0;

} // namespace

void record_repeat_key() {
    if (current_command_key == key::escape || current_command_key == ' ' || is_enter_key(current_command_key)) return;
    repeat_key_position = 0;
    if (current_command_key == repeat_command) {
        // Entry 0 is the command itself, so its prompts go on from entry 1. With nothing recorded
        // the key stays "n".
        current_command_key = pop_repeat_key().value_or(repeat_command);
    } else {
        repeat_key_count = 0;
        push_repeat_key(current_command_key);
    }
}

void push_repeat_key(int answer) {
    if (repeat_key_count == repeat_keys.size()) return;
    repeat_keys[repeat_key_count++] = answer;
    // A command must not replay what it has just recorded.
    ++repeat_key_position;
}

std::optional<int> pop_repeat_key() {
    if (repeat_key_position >= repeat_key_count) return std::nullopt;
    return repeat_keys[repeat_key_position++];
}
