/*
 * Takes options out of the words in any order; each take erases what it matched, so take_rest must
 * come last, when only the plain words are left.
 */
#include "headless/arguments.h"

#include <algorithm>
#include <charconv>
#include <utility>

bool Arguments::take_flag(std::string_view name) {
    return std::erase(words_, name) != 0;
}

std::optional<std::string> Arguments::take_text(std::string_view name) {
    const auto option = std::ranges::find(words_, name);
    if (option == words_.end()) return std::nullopt;
    if (option + 1 == words_.end()) throw UsageError(*option + " needs a value");
    // Copied out first, since the erase removes both words.
    std::string value = option[1];
    words_.erase(option, option + 2);
    return value;
}

int Arguments::take_number(std::string_view name, int fallback) {
    const auto text = take_text(name);
    if (!text) return fallback;
    int number = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, number);
    // Both checks are needed: "12x" gives 12 but stops before the x, and a number too large for
    // int sets the error.
    if (error != std::errc{} || stop != end) throw UsageError(std::string(name) + " needs a number");
    return number;
}

std::vector<std::string> Arguments::take_rest(std::size_t count) {
    if (words_.size() < count) throw UsageError("an argument is missing");
    if (words_.size() > count) throw UsageError("unexpected argument: " + words_.front());
    return std::exchange(words_, {});
}
