/*
 * Interprets map files line by line: the first letter of a line picks its handler, and the first
 * error ends the file. Handlers share a cursor that map rows move on, and a P: line turns it into
 * the floor's size, so the rows must come before that line. An included file runs through the same
 * loop with the same mode and rectangle, but with a cursor of its own. What earlier lines did
 * stays done after an error.
 */
#include "data/map_file.h"

#include <algorithm>
#include <limits>

#include "core/directories.h"
#include "core/message.h"
#include "core/path.h"
#include "core/scoped_value.h"
#include "data/condition.h"
#include "data/conditional_file.h"
#include "data/fields.h"
#include "data/map_letters.h"
#include "data/town_records.h"
#include "game/panel.h"
#include "model/creature.h"
#include "model/grid.h"
#include "model/location.h"
#include "model/table_sizes.h"
#include "model/wilderness.h"
#include "monster/monster_list.h"
#include "world/wilderness/wilderness_map.h"

namespace {

/// A floor's height and width are multiples of this.
constexpr int floor_size_step = 20;

// Counts the nested "%" lines being carried out; `include_map_file` raises it only while the
// included file is read.
int map_include_depth = 0;

/// Afterwards the column cursor stands after the widest row so far, so that the floor that a P: line sets holds
/// every row of a map whose rows differ in length.
void place_map_row(std::string_view row, MapRect rect, Pos& cursor) {
    // Rows below the rectangle are dropped. An empty rectangle, which is the default, takes no
    // rows, and the test also keeps the width below from being negative.
    if (cursor.y >= rect.ymax || rect.xmin >= rect.xmax) return;
    const int widest = cursor.x;
    cursor.x = rect.xmin;
    for (const char letter : row.substr(0, rect.xmax - rect.xmin)) {
        place_map_letter(letter, cursor);
        ++cursor.x;
    }
    cursor.x = std::max(cursor.x, widest);
    ++cursor.y;
}

struct Maximum {
    std::string_view key; ///< What the line's key must begin with.
    int* variable;
    int limit = std::numeric_limits<std::int16_t>::max();
};

// The first key that matches wins, so "RE" must stand before "R"; otherwise a line for "RE" would
// set `table_sizes.species`.
constexpr Maximum maxima[] = {
    {"T", &table_sizes.towns},
    {"Q", &table_sizes.quests},
    {"RE", &table_sizes.monster_egos},
    {"R", &table_sizes.species},
    {"K", &table_sizes.kinds},
    {"V", &table_sizes.vaults},
    {"F", &table_sizes.features},
    {"A", &table_sizes.artifacts},
    {"E", &table_sizes.egos},
    {"D", &table_sizes.dungeons},
    {"O", &table_sizes.floor_objects},
    {"M", &max_m_idx},
    {"C", &table_sizes.traits},
    {"ST", &table_sizes.store_presets},
    // The overview map shows the whole wilderness on one floor.
    {"WX", &wilderness_width, max_floor_width},
    {"WY", &wilderness_height, max_floor_height},
};

// For the line "M:R:1200" the text is "R:1200", which sets `table_sizes.species` to 1200. A key
// that is not in the table is passed over without an error.
void set_maximum(std::string_view text) {
    const std::vector<std::string> fields = split_fields(text, 2);
    require(fields.size() == 2);
    for (const auto& [key, variable, limit] : maxima) {
        // `limit` itself is allowed, hence the count of `limit` + 1; a negative number or a larger
        // one abandons the line.
        if (!fields[0].starts_with(key)) continue;
        *variable = checked_index(leading_number(fields[1]), limit + 1);
        return;
    }
}

// 40 stays 40, while 41 becomes (41 + 19) / 20 * 20 = 60.
int round_up_floor_size(int grids) {
    return (grids + floor_size_step - 1) / floor_size_step * floor_size_step;
}

/// Ends a map: the rows read so far give the floor its size.
void place_player(std::string_view text, Pos cursor) {
    const std::vector<std::string> fields = split_fields(text, 2);
    if (!map_file_mode.has(MapFileMode::player_position) || fields.size() != 2) return;
    const Pos start = {leading_number(fields[0]), leading_number(fields[1])};
    // Both checks come before the first change, so a refused line leaves the floor and the player
    // as they were.
    require(whole_grid.contains(start) && cursor.y <= max_floor_height && cursor.x <= max_floor_width,
            ParseError::out_of_range);
    // With a rectangle that begins at 0, 22 rows of at most 66 letters make a floor of 40 by 80.
    const Pos size = {round_up_floor_size(cursor.y), round_up_floor_size(cursor.x)};
    // On a quest level the player stands on the floor that the line sets.
    require(current_quest == 0 || (start.y < size.y && start.x < size.x), ParseError::out_of_range);

    // A panel beyond the floor is recentred when the map is next drawn.
    panel_first_row = floor_height = size.y;
    panel_first_col = floor_width = size.x;
    if (current_quest != 0) {
        player_creature.set_pos(start);
        // A map row may have put a monster where the player now stands.
        delete_monster_at(start);
    } else if (player_creature.surface_pos() == Pos{}) {
        // Outside a quest the line gives a place only while the surface position is still 0, 0; a
        // position already set is kept.
        player_creature.set_surface_pos(start);
    }
}

ParseError include_map_file(std::string_view name, MapRect rect) {
    // Too deep an include, or one of a file that is still being read, is skipped without an error,
    // so files that include each other cannot recurse forever.
    if (map_include_depth > max_include_depth) return ParseError::none;
    if (ConditionalFile::is_being_read(build_confined_path(edit_dir, name))) return ParseError::none;
    const ScopedValue depth(map_include_depth, map_include_depth + 1);
    return process_map_file(name, map_file_mode, rect);
}

void carry_out(char letter, std::string_view text, MapRect rect, Pos& cursor) {
    const bool with_map = !map_file_mode.has(MapFileMode::no_map);
    switch (letter) {
    case 'D':
        if (with_map) place_map_row(text, rect, cursor);
        break;
    case 'F':
        if (with_map) define_map_letter(text);
        break;
    case 'M': set_maximum(text); break;
    case 'P': place_player(text, cursor); break;
    // Accepted but without effect, where an unknown letter would be a syntax error.
    case 'R': break;
    default: throw ParseError::syntax;
    }
}

void report_bad_line(ParseError error, std::string_view name, int line_number, std::string_view line) {
    show_message_formatted("Error %d (%s) at line %d of '%s'.", error, parse_error_text(error, "unknown"), line_number,
                           name);
    show_message_formatted("'%s'を解析中。", line);
    show_message();
}

} // namespace

ParseError process_map_line(std::string_view line, MapRect rect, Pos& cursor) {
    if (is_blank_or_comment(line)) return ParseError::none;
    if (line.size() < 2 || line[1] != ':') return ParseError::syntax;
    switch (line[0]) {
    case '%': return include_map_file(line.substr(2), rect);
    case 'B': return parse_building_line(line);
    case 'Q': return parse_quest_line(line);
    case 'W': return parse_wilderness_line(line, cursor, rect.xmin, rect.xmax);
    // The handlers above return their error, while `carry_out` throws, so only this call needs the
    // catch.
    default: return catch_parse_error([&] { carry_out(line[0], line.substr(2), rect, cursor); });
    }
}

ParseError process_map_file(std::string_view name, Flags<MapFileMode> mode, MapRect rect) {
    ConditionalFile file(build_confined_path(edit_dir, name), evaluate_map_expression);
    if (!file.is_open()) return ParseError::cannot_open;
    // The old mode comes back on every way out, which an including file relies on for its
    // remaining lines.
    const ScopedValue scoped_mode(map_file_mode, mode);
    Pos cursor = {rect.ymin, rect.xmin};
    while (const auto line = file.next_line()) {
        const ParseError error = process_map_line(*line, rect, cursor);
        if (error == ParseError::none) continue;
        // An error in an included file is reported there first, and again for the "%" line of the
        // file that includes it.
        report_bad_line(error, name, file.line_number(), *line);
        return error;
    }
    return ParseError::none;
}

ParseError process_quest_file(int quest, Flags<MapFileMode> mode, MapRect rect) {
    // Set before the file is read, because `place_player` treats the floor and the player
    // differently while a quest is current.
    const ScopedValue scoped_quest(current_quest, quest);
    // Cleared here and not in `process_map_file`, which also runs for included files and would
    // wipe lines already collected.
    if (mode.has(MapFileMode::quest_texts)) quest_text_lines.clear();
    return process_map_file("q_info.txt", mode, rect);
}
