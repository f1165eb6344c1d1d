/*
 * Builds a small, self-contained world for tests that draw their floor as rows of characters.
 * SetUp defines the terrain, dungeon, monsters and player; draw then turns the rows into cells,
 * add_monster places creatures on them, and look_around brings view and light up to date. The
 * picture functions go the other way, from cells back to rows, so a test can compare drawings.
 * Everything lives in the game's globals, so draw has to come before add_monster, whose link from
 * the cell it would wipe.
 */
#include "drawn_floor.h"

#include "core/random.h"
#include "model/fixed_features.h"
#include "model/object_list.h"
#include "model/species.h"
#include "monster/monster_list.h"
#include "term/screen.h"
#include "term/terminal.h"
#include "world/current_dungeon.h"
#include "world/map/appearance.h"
#include "world/sight/monster_light.h"
#include "world/sight/noted_grids.h"
#include "world/sight/player_light.h"
#include "world/sight/seeing.h"
#include "world/sight/view.h"

namespace {

// A symbol's position here is its feature number: the blank is 0, the floor 1, # 2 and so on. A
// new symbol also needs its define_feature call in define_terrain.
constexpr std::string_view legend = " .#X+'=<>ud";
constexpr int max_monsters = 32;

void define_feature(char symbol, TerrainFlags flags, std::initializer_list<FeatureState> states = {}) {
    // The symbol must be in the legend, as a failed find gives no usable index.
    const FeatureId id = legend.find(symbol);
    Feature& feature = f_info[id];
    feature.mimic = id;
    feature.flags = flags;
    feature.priority = id;
    feature.destroyed = legend.find('.');
    std::copy(states.begin(), states.end(), feature.states.begin());
    feature.current_colour.fill(Colour::white);
    feature.current_symbol.fill(symbol);
    // Comes last because it works from the colour and symbol just filled in.
    fill_feature_light_variants(feature.current_colour, feature.current_symbol);
}

void define_terrain() {
    using enum Terrain;
    const auto becomes = [](Terrain action, char symbol) {
        return FeatureState{action, static_cast<FeatureId>(legend.find(symbol))};
    };
    const TerrainFlags walkable = {los, project, move, place};

    // The table must have its full size before define_feature writes into it by index.
    f_info.reset(legend.size());
    define_feature(' ', {});
    define_feature('.', walkable);
    define_feature('#', {wall, remember});
    define_feature('X', {wall, remember, permanent});
    define_feature('+', {open, bash, remember}, {becomes(open, '\'')});
    define_feature('\'', walkable | TerrainFlags{remember});
    // A wall that lets sight through but neither projections nor movement.
    define_feature('=', {wall, remember, los});
    define_feature('<', walkable | TerrainFlags{remember, stairs, less}, {becomes(shaft, 'u')});
    define_feature('>', walkable | TerrainFlags{remember, stairs, more}, {becomes(shaft, 'd')});
    define_feature('u', walkable | TerrainFlags{remember, stairs, less, shaft});
    define_feature('d', walkable | TerrainFlags{remember, stairs, more, shaft});
    terrain_none = terrain_undetected = 0;
    terrain_up_stair = legend.find('<');
    terrain_down_stair = legend.find('>');
    floor_feature_table.fill(legend.find('.'));
}

} // namespace

void DrawnFloor::SetUp() {
    // Static, because the terminal made current here has to outlive this function.
    static terminal screen;
    term_create(screen, 64, 24, 80);
    term_make_current(&screen);
    // A fixed seed gives each test the same run of random numbers.
    seed_random(1);
    rng_simple_mode = false;

    define_terrain();
    d_info.reset(2);
    d_info[1].min_depth = 3;
    d_info[1].max_depth = 10;
    dungeon_type = 1;
    // Level 5 lies within the depths 3 to 10 given to dungeon 1.
    current_level = 5;

    species_info.reset(max_monsters);
    species_info[0].current_symbol = '@';
    max_m_idx = max_monsters;
    monster_list.assign(max_monsters, {});
    // Index 0 means no monster in a cell, so the first one added gets 1.
    monster_list_end = 1;
    live_monster_count = 0;
    object_list.assign(8, {});
    player = {};
    player.player_flag = true;
}

FeatureId DrawnFloor::feature_of(char symbol) {
    // The player and the lit floor are drawn with symbols of their own but stand on plain floor.
    return legend.find(symbol == '@' || symbol == ',' ? '.' : symbol);
}

void DrawnFloor::draw(const Rows& rows) {
    // Done while the old size and cells are still in place, since the view and light to forget
    // belong to them.
    forget_view_and_light();
    // The engravings belong to the floor, not its cells: an earlier floor's would show through.
    engravings.clear();
    floor_height = rows.size();
    // The first row sets the width, so there must be at least one row and none may be shorter than
    // it.
    floor_width = rows.front().size();
    for (const Pos pos : floor_area()) {
        const char symbol = rows[pos.y][pos.x];
        cell_at(pos) = {};
        cell_at(pos).f_idx = feature_of(symbol);
        cell_at(pos).info.set(CellInfo::glowing, symbol == ',');
        // A drawing without @ leaves the player at the earlier position.
        if (symbol == '@') player_creature.set_pos(pos);
    }
    floor_ready = true;
}

// Draws a walled room with the player at the middle: for height 5 and width 7, at row 2 and column
// 3. The width must be at least 2 for the side walls.
void DrawnFloor::draw_hall(int height, int width) {
    Rows rows(height, 'X' + std::string(width - 2, '.') + 'X');
    rows.front() = rows.back() = std::string(width, 'X');
    rows[height / 2][width / 2] = '@';
    draw(rows);
}

// One index serves as both monster and species, so the traits given here belong to this monster
// alone. The tables hold 32 entries and 0 is kept free, which leaves room for 31 monsters per
// test.
creature_record& DrawnFloor::add_monster(Pos pos, std::initializer_list<Trait> traits) {
    const int index = monster_list_end++;
    ++live_monster_count;
    Species& species = species_info[index];
    species.current_colour = Colour::red;
    species.current_symbol = 'm';
    species.alive_count = 1;
    for (const Trait trait : traits) {
        // The trait is gained at level 1 and lost only at the highest level, so a creature has it
        // from the start.
        species.trait_levels.gain[index_of(trait)] = 1;
        species.trait_levels.lose[index_of(trait)] = max_creature_level;
    }

    creature_record& monster = monster_list[index];
    monster.list_index = monster.species = monster.shown_species = index;
    monster.set_pos(pos);
    cell_at(pos).monster_index = index;
    return monster;
}

// The order matters: the lights build on the fresh view, and the grids noted on the way are
// redrawn last.
void DrawnFloor::look_around() {
    recompute_view(player_creature);
    update_player_light(player_creature);
    update_monster_light(player_creature);
    redraw_noted_grids();
}

DrawnFloor::Rows DrawnFloor::picture(const std::function<char(Pos)>& symbol_at) {
    Rows rows(floor_height);
    // Symbols are appended, which relies on floor_area going through each row from left to right.
    for (const Pos pos : floor_area()) rows[pos.y] += symbol_at(pos);
    return rows;
}

DrawnFloor::Rows DrawnFloor::picture_of(CellInfo bit) {
    return picture([bit](Pos pos) { return cell_at(pos).info.has(bit) ? '*' : ' '; });
}

int DrawnFloor::count_of(CellInfo bit) {
    int count = 0;
    // Goes over the whole grid, not just the drawn floor, so that bits set outside its edges are
    // counted too.
    for (const Pos pos : whole_grid) count += cell_at(pos).info.has(bit);
    return count;
}
