/*
 * Draws the column at the left edge of the main screen, where colours tell full, low and drained
 * values apart. Rows are fixed, and the fields rely on fixed widths or on blanking their row to
 * wipe out what stood there before. draw_status_column redraws the player's own fields, the depth
 * and the tracked monster's bar. The mount's bar, the time and the place name are not part of it
 * and have to be drawn through their own functions.
 */
#include <algorithm>

#include "core/format.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "creature/calendar.h"
#include "creature/display/gauge.h"
#include "creature/experience.h"
#include "creature/kinds.h"
#include "creature/stats.h"
#include "creature/status_display.h"
#include "model/location.h"
#include "model/options.h"
#include "model/quest.h"
#include "model/quest_id.h"
#include "model/species.h"
#include "model/target.h"
#include "model/town.h"
#include "monster/monster_list.h"
#include "term/screen.h"
#include "world/current_dungeon.h"

namespace {

constexpr int level_row = 1;
constexpr int gold_row = 3;
// Stat lines go down from here by index_of(stat), and armour_row leaves space for six of them.
constexpr int first_stat_row = 6;
constexpr int armour_row = 12;
constexpr int hit_points_row = 13;
constexpr int mana_row = 14;
// The mount and the tracked monster have separate rows, so both bars can be seen at once.
constexpr int mount_health_row = 15;
constexpr int tracked_health_row = 16;
constexpr int time_row = 21;
constexpr int place_row = 22;

constexpr int column_width = 13;
constexpr int health_row_width = 20;

// Label, value, slash and maximum fill columns 0 to 12, exactly column_width. The warning is in
// tenths: with a maximum of 200 and a warning of 3, values up to 60 are red, 61 to 199 yellow and
// 200 green.
void draw_gauge(int row, std::string_view label, int value, int maximum, int warning) {
    put_text_at_default(0, row, label);
    put_text_at(2, row, gauge_colour(value, maximum, warning), format_text("%5ld", value));
    put_text_at_default(7, row, "/");
    put_text_at(8, row, Colour::light_green, format_text("%5ld", maximum));
}

void blank_column_row(int row) {
    put_text_at_default(0, row, std::string(column_width, ' '));
}

int health_percent(const creature_record& monster, int maximum) {
    // The product is formed in 64 bits so that large hit points cannot overflow it, and a maximum
    // of 0 is raised to 1 to avoid dividing by zero. 45 of 60 gives 75.
    return static_cast<int>(std::int64_t{monster.hp} * 100 / std::max(maximum, 1));
}

Colour health_colour(const creature_record& monster) {
    // Conditions come before health, and the first that runs decides: an invulnerable monster
    // shows white even while paralysed or afraid.
    if (monster.timed_invulnerable != 0) return Colour::white;
    if (monster.timed_paralyzed != 0) return Colour::blue;
    if (monster.timed_afraid != 0) return Colour::violet;
    const int percent = health_percent(monster, monster.max_hp);
    if (percent >= 100) return Colour::light_green;
    if (percent >= 60) return Colour::yellow;
    if (percent >= 25) return Colour::orange;
    return percent >= 10 ? Colour::light_red : Colour::red;
}

std::string experience_text(const creature_record& creature) {
    if (!exp_need || is_android(creature)) return format_text("%9ld", creature.exp);
    // At the highest level there is nothing left to gain, so stars stand in for the number.
    // Androids have already left with their total, as has anyone who has exp_need off.
    if (creature.level >= creature.level_max) return "*********";
    return format_text("%9ld", experience_to_pass_level(creature, creature.level) - creature.exp);
}

/// A picture takes its filler beside it, as on the map: with double-width tiles it is drawn two columns wide, and
/// text drawn in the second column would cut it in half.
void put_species_symbol(int x, int y, const Species& species) {
    const TermCell look{static_cast<std::uint8_t>(species.current_colour),
                        static_cast<std::uint8_t>(species.current_symbol)};
    if (look.is_picture()) {
        term_set_cell_wide(x, y, look.attr, species.current_symbol);
    } else {
        term_put_char_at(x, y, species.current_colour, species.current_symbol);
    }
}

} // namespace

void draw_status_column(const creature_record& creature) {
    draw_level_field(creature);
    draw_experience_field(creature);
    for (const Stat stat : all_stats) draw_stat_line(creature, stat);
    draw_ac_field(creature);
    draw_hp_field(creature);
    draw_mp_field(creature);
    draw_gold_field(creature);
    draw_depth_field(creature);
    draw_monster_health_bar(creature, false);
}

void draw_level_field(const creature_record& creature) {
    const bool drained = creature.level < creature.level_highest;
    // The small letters show a drained level even without colour.
    put_text_at_default(0, level_row, drained ? "lev" : "LEV");
    put_text_at(3, level_row, drain_colour(drained), format_text("%2d/%2d", creature.level, creature.level_max));
}

void draw_experience_field(const creature_record& creature) {
    const bool drained = creature.exp < creature.exp_max;
    // A drained value takes precedence over the android's own label. That label's fourth character
    // lies in column 12, where the value is written next, so the label must be drawn first.
    put_text_at_default(9, level_row, drained ? "Exp" : is_android(creature) ? "Cst " : "EXP");
    put_text_at(12, level_row, drain_colour(drained), experience_text(creature));
}

void draw_gold_field(const creature_record& creature) {
    put_text_at_default(0, gold_row, "＄ ");
    put_text_at(3, gold_row, Colour::light_green, format_text("%9ld", creature.gold));
}

void draw_stat_line(const creature_record& creature, Stat stat) {
    const int row = first_stat_row + index_of(stat);
    put_text_at_default(0, row, stat_label(creature, stat));
    put_text_at(6, row, drain_colour(is_drained(creature, stat)), format_stat_value(creature.stat_in_use[stat]));
    // Drawn last, so that the label cannot cover the mark. The limit is compared with the
    // undrained value, so a drained stat keeps its mark.
    if (is_at_limit(creature, stat)) put_text_at_default(5, row, "!");
}

void draw_ac_field(const creature_record& creature) {
    // The five blanks between the brackets are columns 6 to 10, which the value fills.
    put_text_at_default(0, armour_row, "  AC (     )");
    put_text_at(6, armour_row, Colour::light_green,
                format_text("%5d", creature.armour_class_shown + creature.armour_bonus_shown));
}

void draw_hp_field(const creature_record& creature) {
    draw_gauge(hit_points_row, "HP", creature.hp, creature.max_hp, hitpoint_warning);
}

void draw_mp_field(const creature_record& creature) {
    draw_gauge(mana_row, "MP", creature.mana, creature.max_mana, mana_warning);
}

void draw_monster_health_bar(const creature_record& viewer, bool of_mount) {
    const int row = of_mount ? mount_health_row : tracked_health_row;
    const int index = of_mount ? viewer.mount_index : tracked_monster;
    // Index 0 stands for no monster, and the row is wiped.
    if (index == 0) {
        term_erase_cells(0, row, health_row_width);
        return;
    }

    const creature_record& monster = monster_list[index];
    put_text_at_default(0, row, "  HP[----------]");
    // The empty bar drawn above stays when the monster's health cannot be known, and it also wipes
    // the stars of the previous drawing.
    if (!monster.is_visible || viewer.timed_hallucinating != 0 || monster.hp < 0) return;

    // The length is measured against base_max_hp but the colour against max_hp. A monster with 100
    // hp, a max_hp of 100 and a base of 200 shows 50 / 10 + 1 = 6 stars in the colour of full
    // health. The added 1 leaves one star at 0 hp, and the cap turns 11 at full health into 10.
    const int length = std::min(health_percent(monster, monster.base_max_hp) / 10 + 1, 10);
    put_text_at(5, row, health_colour(monster), std::string(length, '*'));
    put_species_symbol(0, row, species_info[monster.species]);
}

void draw_day_and_time() {
    const DayTime now = game_turn_to_day_time();
    blank_column_row(time_row);
    // Three digits and the two characters after them fill columns 0 to 6, just short of the time
    // at column 7, so days from 1000 on become stars.
    put_text_at_default(0, time_row, now.day < 1000 ? format_text("%2d日目", now.day) : "***日目");
    put_text_at_default(7, time_row, format_text("%2d:%02d", now.hour, now.minute));
}

std::string current_place_name() {
    // The order settles which name wins: a quest with its own map hides the arena, the town and
    // the dungeon. Random quests are passed over here and show the name of their dungeon.
    if (current_quest != quest_id::none && !is_random_quest_number(current_quest) &&
        quest_list[current_quest].flags.has(QuestFlag::own_map)) {
        return "クエスト";
    }
    if (overview_map_mode) return "地上";
    if (in_arena) return "アリーナ";
    if (in_monster_battle) return "闘技場";
    // Town number 0 means no town, so the surface outside towns falls through to the dungeon's
    // name.
    if (current_level == 0 && current_town != 0) return town_list[current_town].name;
    return current_dungeon().name;
}

void draw_place_name() {
    const std::string name = current_place_name();
    blank_column_row(place_row);
    // Centres the name by screen columns: a width of 8 starts at 6 - 4 = 2, and a width of 14
    // would give -1 and is held at 0.
    put_text_at(std::max(0, column_width / 2 - text_width(name) / 2), place_row, Colour::light_umber, name);
}
