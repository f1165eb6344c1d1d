#include "core/local_time.h"

#include <array>
#include <ctime>

std::string local_time_text(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 64> text{};
    std::strftime(text.data(), text.size(), format, &local);
    return text.data();
}

std::string local_date_and_time() {
    return local_time_text("%a %b %e %H:%M:%S %Y");
}
