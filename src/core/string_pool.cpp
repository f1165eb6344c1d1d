/*
 * Keeps each distinct text once in a fixed array and finds it again by a linear search. Slot 1 is
 * never written and so stays the empty text.
 */
#include "core/string_pool.h"

#include <array>
#include <string>

namespace {

constexpr int pool_size = 768;
constexpr int empty_text_index = 1;

std::array<std::string, pool_size> string_pool_texts;
int string_pool_count = empty_text_index + 1;

} // namespace

void init_string_pool() {
    // Old texts remain in their slots, out of reach of lookups, until new ones overwrite them.
    string_pool_count = empty_text_index + 1;
}

std::uint16_t add_shared_string(std::string_view text) {
    for (int index = empty_text_index; index < string_pool_count; ++index) {
        if (string_pool_texts[index] == text) return index;
    }
    if (string_pool_count == pool_size) return empty_text_index;
    string_pool_texts[string_pool_count] = text;
    return string_pool_count++;
}

std::string_view get_shared_string(int index) {
    if (index < empty_text_index || index >= string_pool_count) return {};
    return string_pool_texts[index];
}
