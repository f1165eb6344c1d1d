/*
 * Formats a stat value in six columns, with steps above last_whole_stat_value read as tenths of a
 * point.
 */
#include "core/format.h"
#include "creature/stats.h"

std::string format_stat_value(int value) {
    if (value <= last_whole_stat_value) return format_text("  %2d.0", value);
    if (value > highest_graded_stat_value) return "  ****";
    // A value 13 above last_whole_stat_value shows as that value plus 1.3.
    const int tenths = value - last_whole_stat_value;
    return format_text("  %02d.%01d", last_whole_stat_value + tenths / 10, tenths % 10);
}
