/*
 * Takes prefixes, words and numbers off the front of a text, moving rest_ past what was read; a
 * failed attempt leaves it in place.
 */
#include "data/scanner.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "data/parse_error.h"

bool Scanner::accept(std::string_view prefix) {
    if (!rest_.starts_with(prefix)) return false;
    rest_.remove_prefix(prefix.size());
    return true;
}

void Scanner::expect(std::string_view prefix) {
    require(accept(prefix));
}

std::string_view Scanner::take_until(char separator) {
    const std::string_view taken = rest_.substr(0, rest_.find(separator));
    // Without a separator there is nothing more to step over, so the minimum keeps the cut within
    // the text.
    rest_.remove_prefix(std::min(rest_.size(), taken.size() + 1));
    return taken;
}

std::optional<int> Scanner::try_number(int base) {
    // strtoll needs a terminated string, which a view does not promise, hence the copy.
    const std::string text(rest_);
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, base);
    if (end == text.c_str()) return std::nullopt;
    rest_.remove_prefix(end - text.c_str());
    return static_cast<int>(value);
}

int Scanner::number(int base) {
    const std::optional<int> value = try_number(base);
    require(value.has_value());
    return *value;
}

std::optional<int> number_after(std::string_view word, std::string_view prefix) {
    Scanner scanner(word);
    return scanner.accept(prefix) ? scanner.try_number() : std::nullopt;
}
