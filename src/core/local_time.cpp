#include "core/local_time.h"

#include <array>
#include <clocale>
#include <ctime>

namespace {

/// Clock texts are the game's own, in its own words and encoding, whatever language the desktop speaks.
locale_t game_locale() {
    static const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
    return plain;
}

} // namespace

std::string local_time_text(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 64> text{};
    strftime_l(text.data(), text.size(), format, &local, game_locale());
    return text.data();
}

std::string local_date_and_time() {
    return local_time_text("%a %b %e %H:%M:%S %Y");
}
