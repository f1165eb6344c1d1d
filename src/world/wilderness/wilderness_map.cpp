/*
 * Reads the wilderness file into the squares, one line at a time. Symbol lines fill a table
 * indexed by character, and map rows copy from that table, so a symbol must be defined before the
 * first row that uses it. After each line that is not skipped, dungeon entrances are marked again
 * on top of the squares. Seeds come from seed_wilderness_squares and are untouched by reading.
 */
#include "world/wilderness/wilderness_map.h"

#include "core/random.h"
#include "data/fields.h"
#include "data/map_file.h"
#include "model/dungeon.h"
#include "model/game_run.h"
#include "model/town.h"

namespace {

constexpr int max_symbol_name_bytes = 32;

/// What a character of the map stands for.
struct WildernessSymbol {
    WildernessTerrain terrain = WildernessTerrain::edge;
    std::int16_t level = 0;
    std::int32_t town = 0;
    std::uint8_t road = 0;
    std::string name;
};

// Keeps its contents between reads. A character that no line has defined stands for the edge of
// the world.
std::array<WildernessSymbol, 256> wilderness_symbols;

/// Any byte names a symbol, also one above 127.
WildernessSymbol& symbol_of(char character) {
    return wilderness_symbols[static_cast<unsigned char>(character)];
}

/// "symbol:terrain:level:town:road:name", of which all after the terrain may be left out.
void define_symbol(std::string_view text) {
    constexpr int field_count = 6;
    std::vector<std::string> fields = split_fields(text, field_count);
    require(fields.size() >= 2, ParseError::too_few_fields);
    // Pads the fields left out with empty strings, so that the indexes below stay valid.
    fields.resize(field_count);
    symbol_of(fields[0][0]) = {
        .terrain = WildernessTerrain{checked_index(leading_number(fields[1]), wilderness_terrain_count)},
        .level = static_cast<std::int16_t>(leading_number(fields[2])),
        .town = leading_number(fields[3]),
        .road = static_cast<std::uint8_t>(leading_number(fields[4])),
        .name = cut_text(fields[5], max_symbol_name_bytes),
    };
}

// Leaves the seed and the entrance alone. The name goes to the town itself, so the last symbol
// stored for a town names it.
void set_square(wilderness_square& square, const WildernessSymbol& symbol) {
    square.terrain = symbol.terrain;
    square.level = symbol.level;
    square.town = symbol.town;
    square.road = symbol.road;
    if (town_list.contains(symbol.town)) town_list[symbol.town].name = symbol.name;
}

// Characters outside the wilderness still advance the column, and those from column_end on are
// dropped: "abc" from column 0 with an end of 2 stores a and b. A short row leaves its remaining
// squares unchanged.
void read_map_row(std::string_view row, Pos& cursor, int first_column, int column_end) {
    cursor.x = first_column;
    for (const char character : row) {
        if (cursor.x >= column_end) break;
        if (is_in_wilderness(cursor)) set_square(wilderness_at(cursor), symbol_of(character));
        ++cursor.x;
    }
    ++cursor.y;
}

/// "row:column"; a game that has a position already keeps it.
void read_start_position(std::string_view text) {
    // The zero position means that none is set. No start can be mistaken for it, as rows and
    // columns begin at 1 below.
    if (wilderness_position != Pos{}) return;
    const std::vector<std::string> fields = split_fields(text, 2);
    require(fields.size() == 2, ParseError::too_few_fields);
    const Pos start = {leading_number(fields[0]), leading_number(fields[1])};
    require(Area{{1, 1}, wilderness_area().last}.contains(start), ParseError::out_of_range);
    wilderness_position = start;
}

// Numbers start at 1 because entrance 0 means none. Where two dungeons share a square, the later
// one wins. A town keeps its own level.
void mark_dungeon_entrances() {
    for (int number = 1; number < d_info.count(); ++number) {
        const Dungeon& dungeon = d_info[number];
        const Pos pos = {dungeon.wild_y, dungeon.wild_x};
        if (dungeon.max_depth == 0 || !is_in_wilderness(pos)) continue;
        wilderness_square& square = wilderness_at(pos);
        square.entrance = number;
        if (square.town == 0) square.level = dungeon.min_depth;
    }
}

} // namespace

void alloc_wilderness_map() {
    wilderness_map.assign(wilderness_height * wilderness_width, {});
}

void seed_wilderness_squares() {
    for (wilderness_square& square : wilderness_map) {
        square.seed = random_below(seed_bound);
        square.entrance = 0;
    }
}

ParseError parse_wilderness_line(std::string_view line, Pos& cursor, int first_column, int column_end) {
    // For "W:P:5:7" the directive is P and the text "5:7". A line too short for a directive is
    // reported as unknown.
    const char directive = line.size() > 2 ? line[2] : '\0';
    const std::string_view text = line.size() > 4 ? line.substr(4) : std::string_view();
    return catch_parse_error([&] {
        switch (directive) {
        case 'D': read_map_row(text, cursor, first_column, column_end); break;
        case 'F':
        case 'J': define_symbol(text); break;
        case 'P': read_start_position(text); break;
        case 'E': return; // The English form of a symbol.
        default: throw ParseError::unknown_directive;
        }
        // A map row has just put the symbol's level back into its squares, so the levels of
        // entrances must be applied again.
        mark_dungeon_entrances();
    });
}

void read_wilderness_file() {
    process_map_file("w_info.txt", {}, {0, 0, wilderness_height, wilderness_width});
}

bool shows_entrance(const wilderness_square& square) {
    // A dungeon with the winner flag stays hidden until winner_flag is set. The first test keeps
    // entrance 0 from being looked up.
    return square.entrance != 0 && (winner_flag != 0 || !d_info[square.entrance].has(DungeonFlag::winner));
}
