/*
 * Rolls a character again and again until it meets the player's wishes or a key stops it. Two
 * settings screens, driven by one shared loop, edit their own copy of the stat minimums or body
 * limits, which replaces the file-wide settings when the player accepts. The roller tests base
 * stats against the minimums first, and rolls a background to test against the body limits for
 * stats that pass. A tally of rolls and successes, also file-wide, feeds the progress display.
 */
#include "creature/birth/auto_roller.h"

#include <algorithm>
#include <limits>

#include "core/format.h"
#include "core/key_input.h"
#include "core/keys.h"
#include "core/screen_text.h"
#include "creature/birth/rolls.h"
#include "creature/birth/screens.h"
#include "creature/body.h"
#include "creature/personality_table.h"
#include "creature/stats.h"
#include "model/creature.h"
#include "model/options.h"
#include "model/race_info.h"
#include "term/screen.h"

namespace {

// Limits for a stat before race, class and personality change it; the minimums are kept on this
// scale too.
constexpr ValueRange base_stat_range = {lowest_stat_value, 17};
constexpr int first_setting_row = 14;
constexpr int accept_row = 20;
constexpr int accept_column = 35;
constexpr int stat_row_column = 10;
/// The units digit of a stat's base value, after the six bytes of its label and seven blanks.
constexpr int stat_base_units_column = stat_row_column + 14;
constexpr int body_minimum_column = 45;
constexpr int body_maximum_column = 53;
/// A body limit is written "     %3d".
constexpr int body_value_width = 8;
// Drawing and key polling happen once in this many rolls, so a larger number makes the roller
// slower to answer a key.
constexpr int rounds_between_updates = 5431;
// Nine digits fit the ten columns of the counter and stay well inside an int.
constexpr int max_roll_count = 999'999'999;
/// Offered whatever the species, even one that fixes its social class.
constexpr ValueRange social_class_range = {1, 100};

struct BodyValue {
    const char* label;
    int (*of)(const creature_record&);
};

constexpr int body_value_count = 4;
// The row number is also the index into `BodyLimits`, so `possible_body_values` has to list its
// ranges in this same order.
constexpr std::array<BodyValue, body_value_count> body_values = {{
    {"年齢", [](const creature_record& creature) -> int { return creature.age; }},
    {"身長(cm)", [](const creature_record& creature) -> int { return creature.height; }},
    {"体重(kg)", [](const creature_record& creature) -> int { return creature.weight; }},
    {"地位", [](const creature_record& creature) -> int { return creature.social_class; }},
}};
using BodyLimits = std::array<ValueRange, body_value_count>;

// What the rollers ask for until the player first sets them: any roll at all.
const StatValues no_stat_minimums = {filled_array<std::int16_t, stat_count>(base_stat_range.low)};
const BodyLimits no_body_limits = filled_array<ValueRange, body_value_count>({0, std::numeric_limits<int>::max()});

// These outlive the screens and the roller: an accepted screen replaces them, and
// `forget_autoroller_settings` puts back the open defaults.
StatValues stat_minimums = no_stat_minimums;
BodyLimits body_limits = no_body_limits;

struct StatModifiers {
    int of_race = 0;
    int of_class = 0;
    int of_personality = 0;

    // The three modifiers are summed before the stat is stepped, so a plus and a minus cancel out
    // first.
    int applied_to(int value) const { return step_stat_value(value, of_race + of_class + of_personality); }
};

StatModifiers modifiers_of(const creature_record& creature, int stat) {
    StatModifiers modifiers;
    // A pure race assigns its modifier, so a second pass over the same race does not double it.
    // Mixed races add up, one share from each.
    for (const Race race : {creature.race1, creature.race2}) {
        if (!is_real(race)) continue;
        if (creature.is_pure_race())
            modifiers.of_race = race_info[race].pure_stats[stat];
        else
            modifiers.of_race += race_info[race].mixed_stats[stat];
    }
    if (is_real(creature.class_index)) modifiers.of_class = class_table[creature.class_index].stats[stat];
    if (is_real(creature.personality)) modifiers.of_personality = personality_table[creature.personality].stats[stat];
    return modifiers;
}

Colour cursor_colour(bool selected) {
    return selected ? Colour::yellow : Colour::white;
}

bool is_next_key(int code) {
    return is_enter_key(code) || code == ' ';
}

/// Runs a screen of `Screen::settings` settings with an accept line after them. False means start again.
/// The cursor stands on the units digit of the lit value, or at the start of the accept line.
template <typename Screen>
bool run_settings_screen(Screen& screen) {
    term_clear_all();
    // Runs from 0 to `Screen::settings`; that last value is the accept line, not a setting, and
    // must not be used as an index.
    int cursor = 0;
    while (true) {
        screen.draw(cursor);
        put_text_at(accept_column, accept_row, cursor_colour(cursor == Screen::settings), "決定する");
        const TermPoint lit =
            cursor == Screen::settings ? TermPoint{accept_column, accept_row} : screen.place_of(cursor);
        term_move_cursor(lit.x, lit.y);

        const int code = read_key();
        // Escape accepts the values from wherever the cursor stands, while Enter and space do so
        // on the accept line alone.
        if (code == key::escape || (is_next_key(code) && cursor == Screen::settings)) return true;
        if (code == 'S') return false;

        // Enter cannot run past the accept line, since that case has returned above. With two
        // settings per row, down from 7 stops at 8, the accept line, and up from 1 stays at 1. The
        // screen's own `handle` comes last and is skipped on the accept line, where the cursor
        // would index past its arrays.
        if (is_next_key(code))
            ++cursor;
        else if (is_one_of(code, '2', 'j'))
            cursor = std::min(cursor + Screen::settings_per_row, Screen::settings);
        else if (is_one_of(code, '8', 'k'))
            cursor -= cursor >= Screen::settings_per_row ? Screen::settings_per_row : 0;
        else if (cursor == Screen::settings || !screen.handle(code, cursor))
            handle_common_birth_key(code);
    }
}

std::string format_stat_total(int value) {
    // The part above 18 is written after a slash: 68 becomes "18/50", while 18 stays "18".
    return value > 18 ? format_text("18/%02d", value - 18) : format_text("%2d", value);
}

struct StatMinimumScreen {
    static constexpr int settings = stat_count;
    static constexpr int settings_per_row = 1;

    const creature_record& creature;
    // Starts from the stored minimums, so the screen reopens with the last accepted values. Edits
    // touch this copy, and leaving with 'S' drops them.
    StatValues minimums = stat_minimums;

    void draw(int cursor) const {
        put_text_at_default(10, 10, "最低限得たい能力値を設定して下さい。");
        put_text_at_default(10, 11, "2/8で項目選択、4/6で値の増減、Enterで次へ");
        put_text_at_default(10, 13, "         基本値  種族 職業 性格     合計値  最大値");
        for (int stat = 0; stat < stat_count; ++stat) {
            const StatModifiers modifiers = modifiers_of(creature, stat);
            put_text_at(stat_row_column, first_setting_row + stat, cursor_colour(stat == cursor),
                        format_text("%6s       %2d   %+3d  %+3d  %+3d  =  %6s  %6s", stat_labels[stat], minimums[stat],
                                    modifiers.of_race, modifiers.of_class, modifiers.of_personality,
                                    format_stat_total(modifiers.applied_to(minimums[stat])),
                                    format_stat_total(modifiers.applied_to(base_stat_range.high))));
        }
    }

    static TermPoint place_of(int cursor) { return {stat_base_units_column, first_setting_row + cursor}; }

    bool handle(int code, int cursor) {
        // Stepping wraps round at both ends: up from 17 gives the lowest value, and down from the
        // lowest gives 17.
        const auto [low, high] = base_stat_range;
        std::int16_t& value = minimums[cursor];
        if (is_one_of(code, '4', 'h'))
            value = value == low ? high : value - 1;
        else if (is_one_of(code, '6', 'l'))
            value = value == high ? low : value + 1;
        else if (code == 'm')
            value = high;
        else if (code == 'n')
            value = low;
        else
            return false;
        return true;
    }
};

/// A range of positive values that holds at least the mean.
ValueRange range_around(int mean, std::int64_t low, std::int64_t high) {
    // The mean must be at least 1, because `std::clamp` needs its lower bound not to exceed its
    // upper one. The sums stay in 64 bits until they are clamped to what an int can hold.
    return {static_cast<int>(std::clamp<std::int64_t>(low, 1, mean)),
            static_cast<int>(std::clamp<std::int64_t>(high, mean, std::numeric_limits<int>::max()))};
}

BodyLimits possible_body_values(const creature_record& creature) {
    const auto [height, height_mod, weight, weight_mod] = creature_body_measures(creature);
    // A height of 180 with a modifier of 5 gives 161 to 199.
    const std::int64_t shortest = height - std::int64_t{4} * height_mod + 1;
    const std::int64_t tallest = height + std::int64_t{4} * height_mod - 1;
    // Weight follows height through these percentages, so `height` must not be 0. In the example
    // 161 is 89 percent of 180 and 199 is 110 percent, rounded down. A weight of 80 with a
    // modifier of 10 then runs from 71 - 11 + 1 = 61 to 88 + 14 - 1 = 101.
    const std::int64_t low_percent = shortest * 100 / height;
    const std::int64_t high_percent = tallest * 100 / height;
    return {creature_age_range(creature), range_around(height, shortest, tallest),
            range_around(weight, low_percent * weight / 100 - low_percent * weight_mod / 75 + 1,
                         high_percent * weight / 100 + high_percent * weight_mod / 75 - 1),
            social_class_range};
}

/// Each row has two settings: the minimum, then the maximum.
struct BodyLimitScreen {
    static constexpr int settings_per_row = 2;
    static constexpr int settings = settings_per_row * body_value_count;

    BodyLimits possible;
    // Takes its start from `possible`, which therefore has to be declared first. The screen opens
    // with the widest limits, not with those accepted earlier.
    BodyLimits limits = possible;

    void draw(int cursor) const {
        put_text_at_default(10, 10, "体格/地位の最小値/最大値を設定して下さい。");
        put_text_at_default(10, 11, "2/4/6/8で項目選択、+/-で値の増減、Enterで次へ");
        put_text_at_default(20, 13, "  項    目                 最小値  最大値");
        put_text_at_default(2, 23, "注意：身長と体重の最大値/最小値ぎりぎりの値は非常に出現確率が低くなります。");
        for (int item = 0; item < body_value_count; ++item) {
            const int row = first_setting_row + item;
            // A value of more than three digits widens its field, so the row is wiped before it is
            // written again.
            erase_row(row);
            put_text_at(body_minimum_column, row, cursor_colour(cursor == 2 * item),
                        format_text("     %3d", limits[item].low));
            put_text_at(body_maximum_column, row, cursor_colour(cursor == 2 * item + 1),
                        format_text("     %3d", limits[item].high));
            put_text_at_default(
                20, row,
                format_text("%-12s (%3d - %3d)", body_values[item].label, possible[item].low, possible[item].high));
        }
    }

    static TermPoint place_of(int cursor) {
        const int column = cursor % settings_per_row == 0 ? body_minimum_column : body_maximum_column;
        // Points at the last column of the field: setting 5 is the maximum in the third row, at
        // column 53 + 8 - 1 = 60.
        return {column + body_value_width - 1, first_setting_row + cursor / settings_per_row};
    }

    // Takes the cursor by reference because left and right move it here; right from the last
    // setting reaches the accept line.
    bool handle(int code, int& cursor) {
        const int item = cursor / settings_per_row;
        const bool on_maximum = cursor % settings_per_row == 1;
        int& value = on_maximum ? limits[item].high : limits[item].low;
        // Each limit is bounded by its partner on one side and by the possible range on the other,
        // so a minimum cannot pass its maximum.
        const int low = on_maximum ? limits[item].low : possible[item].low;
        const int high = on_maximum ? possible[item].high : limits[item].high;

        // For '-' and '+', the comparison itself is the amount, 1 or 0, so a value at its bound
        // stays put instead of wrapping.
        if (is_one_of(code, '4', 'h'))
            cursor = std::max(cursor - 1, 0);
        else if (is_one_of(code, '6', 'l'))
            ++cursor;
        else if (code == '-')
            value -= value > low;
        else if (code == '+')
            value += value < high;
        else if (code == 'm')
            value = high;
        else if (code == 'n')
            value = low;
        else
            return false;
        return true;
    }
};

struct RollTally {
    int rolls = 0;
    std::array<int, stat_count> successes{};
};

/// Counts on from one run of the roller to the next, for the whole run of the program.
RollTally roll_tally;

void draw_birth_stat_line(const creature_record& creature, const RollTally& tally, int stat) {
    const int row = 3 + stat;
    const StatModifiers modifiers = modifiers_of(creature, stat);
    put_text_at_default(39, row, stat_labels[stat]);
    put_text_at(45, row, Colour::light_blue, format_stat_value(modifiers.applied_to(stat_minimums[stat])));
    // Leaves before the division below, which would otherwise divide by zero.
    if (tally.rolls == 0) return put_text_at(55, row, Colour::red, "(なし)");

    // The product needs 64 bits: an int would overflow beyond about 2.1 million successes. 37
    // successes in 5431 rolls give 6, shown as 0.6%, and rates below 10% are yellow.
    const auto per_mille = std::int64_t{tally.successes[stat]} * 1000 / tally.rolls;
    put_text_at(55, row, per_mille < 100 ? Colour::yellow : Colour::light_green,
                format_text("%3d.%d%%", per_mille / 10, per_mille % 10));
    put_text_at(64, row, Colour::light_green, format_stat_value(modifiers.applied_to(creature.stat_undrained[stat])));
}

void draw_progress(const creature_record& creature, const RollTally& tally) {
    put_text_at_default(55, 10, "回数 :");
    put_text_at_default(62, 10, format_text("%10ld", tally.rolls));
    put_text_at_default(55, 12, "(ESCで停止)");
    // With the stat roller off there are no minimums to report, so the count and the key hint
    // suffice.
    if (!autoroller) return;

    put_text_at_default(47, 2, "最小値");
    put_text_at_default(55, 2, "成功率");
    put_text_at_default(66, 2, "現在値");
    for (int stat = 0; stat < stat_count; ++stat) draw_birth_stat_line(creature, tally, stat);
}

bool count_stat_successes(const creature_record& creature, RollTally& tally) {
    bool all_pass = true;
    // Goes through every stat even after a failure; stopping early would make the success rates of
    // the later stats too low.
    for (int stat = 0; stat < stat_count; ++stat) {
        // Both sides are base values, without the modifiers that the display adds.
        const bool passes = creature.stat_undrained[stat] >= stat_minimums[stat];
        tally.successes[stat] += passes;
        all_pass &= passes;
    }
    return all_pass;
}

bool is_within_body_limits(const creature_record& creature) {
    for (int item = 0; item < body_value_count; ++item) {
        if (!body_limits[item].contains(body_values[item].of(creature))) return false;
    }
    return true;
}

} // namespace

bool set_autoroller_stat_minimums(const creature_record& creature) {
    StatMinimumScreen screen = {creature};
    // A false result leaves the stored minimums as they were.
    if (!run_settings_screen(screen)) return false;
    stat_minimums = screen.minimums;
    return true;
}

void forget_autoroller_settings() {
    stat_minimums = no_stat_minimums;
    body_limits = no_body_limits;
}

bool set_autoroller_body_limits(const creature_record& creature) {
    BodyLimitScreen screen = {possible_body_values(creature)};
    if (!run_settings_screen(screen)) return false;
    body_limits = screen.limits;
    return true;
}

void run_auto_roller(creature_record& creature) {
    // A reference, so the counts carry over into the next run.
    RollTally& tally = roll_tally;
    term_clear_all();
    draw_progress(creature, tally);

    while (true) {
        roll_base_stats(creature);
        // Clears the rolls and the successes together, which keeps the rates consistent when the
        // count starts afresh.
        if (tally.rolls == max_roll_count) tally = {};
        ++tally.rolls;

        // With the stat roller off, any stats pass. The background is rolled before the body
        // limits are read, as they must be tested on this round's values; with those limits off,
        // the first passing stats end the search.
        if (!autoroller || count_stat_successes(creature, tally)) {
            roll_background(creature);
            if (!autochara || is_within_body_limits(creature)) return;
        }
        // The count carries over between runs, so the first update of a later run can come after
        // fewer rolls.
        if (tally.rolls % rounds_between_updates != 0) continue;

        draw_progress(creature, tally);
        term_refresh();
        // Any key stops the search and keeps the stats just rolled, even if they miss the
        // minimums. The background is rolled here because a round with failed stats skips it.
        if (poll_key() != key::none) return roll_background(creature);
    }
}
