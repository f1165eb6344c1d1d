#include "creature/calendar.h"

#include <ctime>

#include "creature/kinds.h"
#include "model/creature.h"
#include "model/game_time.h"

DayTime game_turn_to_day_time() {
    // Turn 0 is six in the morning. The undead wake at the following midnight and count their days from then.
    const int since_midnight = turn_counter + turns_per_day / 4;
    const int counted = is_undead_creature(player_creature) ? since_midnight - turns_per_day : since_midnight;
    const int minutes = since_midnight % turns_per_day * 24 * 60 / turns_per_day;
    return {counted / turns_per_day + 1, minutes / 60, minutes % 60};
}

void update_play_time() {
    const auto now = static_cast<std::uint32_t>(std::time(nullptr));
    if (play_time_mark != 0 && now > play_time_mark) play_time_seconds += now - play_time_mark;
    play_time_mark = now;
}
