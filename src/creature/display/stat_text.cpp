#include "core/format.h"
#include "creature/stats.h"

std::string format_stat_value(int value) {
    if (value <= 18) return format_text("  %2d.0", value);
    if (value > 437) return "  ****";
    return format_text("  %02d.%01d", 18 + (value - 18) / 10, (value - 18) % 10);
}
