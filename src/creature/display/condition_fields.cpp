/*
 * Draws the fields that tell the player's condition: cut, stun, hunger and action at the left
 * edge, speed, study or imitation and depth on the bottom row. Helpers turn the record into a text
 * and a colour, and the drawing functions place it, padded so that a short text wipes out a longer
 * one. draw_status_extras redraws everything here but the depth, and ends with the status effect
 * bar.
 */
#include <span>

#include "core/format.h"
#include "core/screen_text.h"
#include "core/table_lookup.h"
#include "creature/display/gauge.h"
#include "creature/display/postures.h"
#include "creature/hunger.h"
#include "creature/status_display.h"
#include "magic/monster_power/learned_power.h"
#include "model/dungeon_id.h"
#include "model/location.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "monster/monster_list.h"
#include "term/screen.h"

namespace {

constexpr int cut_row = 18;
constexpr int stun_row = 19;
// The action field shares this row from column 7 on, which the six columns of a hunger text leave
// free.
constexpr int hunger_row = 20;

// The fields of the bottom row start this far from the right edge.
constexpr int speed_margin = 24;
// At a width of 80, nine columns of speed fill 56 to 64, four of study 67 to 70 and seven of depth
// 72 to 78. A wider text would run into its neighbour.
constexpr int study_margin = 13;
constexpr int depth_margin = 8;

/// What a field shows for values from `from` on. Grades are listed from the highest down.
struct Grade {
    int from;
    const char* text;
    Colour colour;
};

// The rows must run downwards and end with 0. A cut of 30 passes over 1001, 201, 101 and 51 and
// stops at 26. The texts are padded to equal width, and the blank row wipes the field once the cut
// has healed.
constexpr Grade cut_grades[] = {
    {1001, "致命傷      ", Colour::light_red}, {201, "ひどい深手  ", Colour::red},
    {101, "重傷        ", Colour::red},        {51, "大変な傷    ", Colour::orange},
    {26, "ひどい傷    ", Colour::orange},      {11, "軽傷        ", Colour::yellow},
    {1, "かすり傷    ", Colour::yellow},       {0, "            ", Colour::white},
};

constexpr Grade stun_grades[] = {
    {101, "意識不明瞭  ", Colour::red},
    {51, "ひどく朦朧  ", Colour::orange},
    {1, "朦朧        ", Colour::orange},
    {0, "            ", Colour::white},
};

constexpr Grade hunger_grades[] = {
    {food_level::gorged, "食過ぎ", Colour::green},       {food_level::full, "満腹  ", Colour::light_green},
    {food_level::normal, "      ", Colour::light_green}, {food_level::hungry, "空腹  ", Colour::yellow},
    {food_level::weak, "衰弱  ", Colour::orange},        {0, "衰弱  ", Colour::red},
};

// Indexed by level_feeling, with the last colour serving for values past the end.
constexpr std::array level_feeling_colours = {
    Colour::slate,  Colour::light_blue, Colour::violet,      Colour::red,         Colour::light_red,
    Colour::orange, Colour::yellow,     Colour::light_umber, Colour::light_white, Colour::white};

void draw_grade(int row, std::span<const Grade> grades, int value) {
    while (grades.size() > 1 && value < grades.front().from) grades = grades.subspan(1);
    put_text_at(0, row, grades.front().colour, grades.front().text);
}

void put_on_bottom_row(int margin, Colour colour, std::string_view text) {
    // The size is asked for at each call, so the fields follow the edge when the window changes.
    const TermSize size = term_get_size();
    put_text_at(size.width - margin, size.height - 1, colour, text);
}

Colour new_power_colour() {
    return new_power_highlight ? Colour::light_red : Colour::white;
}

/// From a thousand on, only the hundreds are shown.
std::string count_text(int count, std::string_view small_format) {
    // 999 is shown as it is, while 1234 becomes 12 followed by 00, or 1200.
    return count < 1000 ? format_text(small_format, count) : format_text("%2d00", count / 100);
}

std::string rest_text() {
    // The two special settings are compared before the sign is looked at. Of the other values,
    // zero and below give no text.
    if (resting_count == rest_until_full) return "****";
    if (resting_count == rest_as_needed) return "&&&&";
    return resting_count > 0 ? count_text(resting_count, "%4d") : "";
}

ColouredText posture_text(const creature_record& creature, std::span<const Posture> postures) {
    const Posture* posture = current_posture(creature, postures);
    return posture != nullptr ? ColouredText{posture->name, posture->colour} : ColouredText{};
}

ColouredText action_text(const creature_record& creature) {
    // A running repeat count hides whatever action is under way.
    if (repeat_count != 0) return {count_text(repeat_count, "  %2d")};
    switch (creature.action) {
    case Action::searching: return {"探索"};
    case Action::resting: return {rest_text()};
    case Action::learning: return {"学習", new_power_colour()};
    case Action::fishing: return {"釣り"};
    case Action::stance: return posture_text(creature, monk_stances);
    case Action::form: return posture_text(creature, samurai_forms);
    case Action::singing: return {"歌  "};
    case Action::fast_walking: return {"速駆"};
    case Action::chanting: return {"詠唱"};
    default: return {};
    }
}

Colour speed_colour(const creature_record& creature, bool above_normal) {
    if (creature.is_riding()) {
        const creature_record& mount = monster_list[creature.mount_index];
        const bool fast = mount.timed_fast != 0;
        // Haste and slowness cancel each other: the comparison holds when exactly one of them
        // runs. With both or neither, the colour goes by the speed alone. In the saddle the
        // mount's timers count, not the rider's.
        if (fast != (mount.timed_slow != 0)) return fast ? Colour::light_blue : Colour::violet;
        return above_normal ? Colour::green : Colour::red;
    }
    // Lightspeed is looked at before ordinary haste, and only when the speed is above normal.
    if (above_normal && creature.timed_lightspeed != 0) return Colour::yellow;
    const bool fast = creature.is_hasted();
    if (fast != (creature.timed_slow != 0)) return fast ? Colour::yellow : Colour::violet;
    return above_normal ? Colour::light_green : Colour::light_umber;
}

ColouredText speed_text(const creature_record& creature) {
    // What searching costs is not shown.
    const bool searching = creature.action == Action::searching && creature.timed_lightspeed == 0;
    // A searcher at normal_speed - 10 comes out at 0 and so shows no slowness.
    const int speed = creature.speed + (searching ? 10 : 0) - normal_speed;
    const bool riding = creature.is_riding();
    if (speed > 0) return {format_text("%s(+%d)", riding ? "乗馬" : "加速", speed), speed_colour(creature, true)};
    // The value is negated because the format already holds the minus sign: -5 reads (-5).
    if (speed < 0) return {format_text("%s(-%d)", riding ? "乗馬" : "減速", -speed), speed_colour(creature, false)};
    // A rider at normal speed still gets a text, while a walker's field is left blank.
    return riding ? ColouredText{"乗馬中", Colour::green} : ColouredText{};
}

ColouredText depth_text(const creature_record& creature) {
    // A quest outside a dungeon counts as the surface even though its level is above 0.
    if (current_level == 0 || (current_quest != 0 && dungeon_type == dungeon_id::surface)) return {"地上"};
    // Level 5 reads 250 ft or 5 階. The colour comes from the feeling of the level, not from its
    // depth.
    return {depth_in_feet ? format_text("%d ft", current_level * 50) : format_text("%d 階", current_level),
            entry_or_last(level_feeling_colours, creature.level_feeling)};
}

} // namespace

void draw_status_extras(const creature_record& creature) {
    draw_cut_field(creature);
    draw_stun_field(creature);
    draw_hunger_field(creature);
    draw_action_field(creature);
    draw_speed_field(creature);
    draw_study_field(creature);
    // This must follow the study field, since for an imitator it writes over the same place.
    draw_imitation_field(creature);
    draw_status_effect_bar(creature);
}

void draw_cut_field(const creature_record& creature) {
    draw_grade(cut_row, cut_grades, creature.timed_cut);
}

void draw_stun_field(const creature_record& creature) {
    draw_grade(stun_row, stun_grades, creature.timed_stun);
}

void draw_hunger_field(const creature_record& creature) {
    draw_grade(hunger_row, hunger_grades, creature.food);
}

void draw_action_field(const creature_record& creature) {
    const auto [text, colour] = action_text(creature);
    // Padded and cut to five, so a shorter action leaves nothing of a longer one behind.
    put_text_at(7, hunger_row, colour, format_text("%5.5s", text));
}

void draw_speed_field(const creature_record& creature) {
    const auto [text, colour] = speed_text(creature);
    put_on_bottom_row(speed_margin, colour, format_text("%-9s", text));
}

void draw_study_field(const creature_record& creature) {
    put_on_bottom_row(study_margin, Colour::white, creature.spells_to_learn != 0 ? "学習" : "    ");
}

void draw_imitation_field(const creature_record& creature) {
    // Other classes return without drawing, which leaves the study field as it stands.
    if (creature.class_index != Class::imitator) return;
    if (creature.imitation_count == 0) return put_on_bottom_row(study_margin, Colour::white, "    ");
    put_on_bottom_row(study_margin, new_power_colour(), "まね");
}

void draw_depth_field(const creature_record& creature) {
    const auto [text, colour] = depth_text(creature);
    const TermSize size = term_get_size();
    clear_line_and_put_text(size.width - depth_margin, size.height - 1, colour, format_text("%7s", text));
}
