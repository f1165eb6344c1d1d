/*
 * Tells the player the day and the time on a twelve-hour clock, then adds a remark picked from a
 * text file, if that file opens. One time in ten, and whenever the player hallucinates, the file
 * is the funny one.
 */
#include <string>

#include "core/directories.h"
#include "core/file.h"
#include "core/format.h"
#include "core/message.h"
#include "core/path.h"
#include "core/random.h"
#include "core/text.h"
#include "creature/calendar.h"
#include "model/creature.h"
#include "ui/screen_commands.h"

namespace {

constexpr int day_too_large = 20000;

/// The span of the day, in hours times 100 plus minutes, that the remarks below it belong to.
struct TimeWindow {
    // The reversed bounds contain no time, so remarks before the first 'S' line are passed over.
    int start = 9999;
    int end = -9999;
    bool contains(int time) const { return start <= time && time <= end; }
};

std::string day_text(int day) {
    return day >= day_too_large ? std::string("*****") : format_text("%d", day);
}

/// One of the remarks for the time, each as likely as the others.
std::string remark_for(File& file, int now) {
    std::string remark = "変な時刻だ。";
    TimeWindow window;
    int matches = 0;
    while (const auto line = read_text_line(file)) {
        if (line->size() < 2 || line->front() == '#' || (*line)[1] != ':') continue;
        const std::string_view value = std::string_view(*line).substr(2);
        switch (line->front()) {
        // Sets both ends, so an 'E' line must come after its 'S' line. "S:600" alone covers 600 to
        // 659.
        case 'S': window = {leading_number(value), leading_number(value) + 59}; break;
        case 'E': window.end = leading_number(value); break;
        case 'D':
            // The nth match replaces the earlier choice with a chance of 1 in n, so after three
            // matches each has a third.
            if (window.contains(now) && random_below(++matches) == 0) remark = value;
            break;
        default: break;
        }
    }
    return remark;
}

} // namespace

void game_time_command() {
    const DayTime time = game_turn_to_day_time();
    // Hour 0 shows as 12 and hour 13 as 1.
    const int hour_on_clock = time.hour % 12 == 0 ? 12 : time.hour % 12;
    show_message_formatted("%s日目, 時刻は%d:%02d %sです。", day_text(time.day), hour_on_clock, time.minute,
                           time.hour < 12 ? "AM" : "PM");

    const bool funny = random_below(10) == 0 || player_creature.timed_hallucinating != 0;
    File file = open_file_by_name(build_file_path(file_dir, funny ? "timefun_j.txt" : "timenorm_j.txt"), "r");
    if (!file) return;
    show_message(remark_for(file, time.hour * 100 + time.minute));
}
