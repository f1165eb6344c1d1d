/*
 * Builds dark inner rooms full of monsters of one theme: nests with a random mixture, pits with
 * ranks that rise towards the centre. Both draw their species first and look for space second, so
 * a failure of either leaves the level undrawn. `build_den` then lays corridor, wall and secret
 * door and returns the inside, which the caller fills grid by grid. Species are drawn
 * independently, so one may appear several times in the list.
 */
#include "world/generate/room/nests_and_pits.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <tuple>

#include "model/creature.h"
#include "model/species.h"
#include "model/species_id.h"
#include "monster/placement/placement.h"
#include "world/current_dungeon.h"
#include "world/generate/doors.h"
#include "world/generate/grid_building.h"
#include "world/generate/level_build.h"
#include "world/generate/room/room_drawing.h"
#include "world/generate/room/room_space.h"
#include "world/generate/room/room_themes.h"

namespace {

struct Inhabitants {
    std::string theme;
    std::string suffix;
    std::vector<int> species;
};

/// Draws a theme, and `count` species of it.
std::optional<Inhabitants> draw_inhabitants(std::span<const RoomTheme> table, std::uint16_t mask, int count) {
    const RoomTheme* theme = pick_room_theme(table, mask);
    // No theme was found for this mask, so there is no room.
    if (theme == nullptr) return std::nullopt;

    const ThemeChoice choice = theme->prepare();
    // Holds for all the draws of the loop below.
    const ScopedSpeciesFilter filter({}, choice.accepts);
    Inhabitants inhabitants = {theme->name, choice.suffix, {}};
    for (int i = 0; i < count; ++i) {
        const int species = choose_species_by_level(current_level + 11);
        // One failed draw discards the whole list, so callers can rely on getting exactly `count`
        // species.
        if (species == species_id::none) return std::nullopt;
        inhabitants.species.push_back(species);
    }
    return inhabitants;
}

struct Den {
    Pos centre;
    // The grids within the inner wall, which are the ones to be filled.
    Area inside;
};

/// A dark inner room with a secret door, and a corridor around it. Its height and width share up to `max_growth`.
std::optional<Den> build_den(int max_growth) {
    // With a growth of 10, of which 4 go to the rows, the room takes 15 rows and 17 columns; the
    // two always add up to 22 plus the growth.
    const int growth = random_between(0, max_growth);
    const int extra_rows = random_between(0, growth);
    const int height = 11 + extra_rows;
    const int width = 11 + growth - extra_rows;
    const std::optional<Pos> centre = find_room_space(height, width);
    if (!centre) return std::nullopt;

    // The smallest space of 11 leaves 9 for the floor, 7 for the ring of the inner wall and 5 for
    // the inside.
    const Area room = symmetric_area(*centre, height - 2, width - 2);
    const Area inner_wall = widened(room, -1);
    const Area inside = widened(room, -2);
    lay_room(room, false);
    draw_ring(inner_wall, place_inner_wall_grid);
    draw_area(inside, mark_as_vault);
    // Replaces a grid of the inner wall, so the ring must be there first.
    place_secret_door(random_door_place(inner_wall, *centre));
    return Den{*centre, inside};
}

/// The weaker species comes first.
bool compare_nest_entries(int a, int b) {
    const auto rank = [](int number) {
        // The number comes last so that two different species never compare equal; a set ordered
        // by this would drop one of them.
        return std::tuple(species_info[number].level, species_info[number].exp, number);
    };
    return rank(a) < rank(b);
}

constexpr int pit_rank_count = 8;
using PitRanks = std::array<int, pit_rank_count>;

/// Every second of the drawn species, from the weakest up.
PitRanks choose_pit_ranks(std::vector<int> drawn) {
    // The list is a copy, so the caller's order is untouched. Species of equal level stay in the
    // order drawn.
    std::ranges::stable_sort(drawn, {}, [](int number) { return species_info[number].level; });
    PitRanks ranks;
    // Reads entries 0, 2 and so on up to 14, so the list needs at least 15; `build_monster_pit`
    // draws 16.
    for (int rank = 0; rank < pit_rank_count; ++rank) ranks[rank] = drawn[2 * rank];
    return ranks;
}

/// The highest rank stands in the centre. The corners of the first ring count with the second.
int pit_rank_at(Pos offset) {
    const int rows = std::abs(offset.y);
    const int columns = std::abs(offset.x);
    // The centre gets rank 7 and its four sides rank 6. A corner at {1, 1} counts as ring 2 and
    // gets 5, like {2, 0}. From ring 7 outwards the rank stays at 0.
    const int ring = rows == 1 && columns == 1 ? 2 : std::max(rows, columns);
    return std::max(pit_rank_count - 1 - ring, 0);
}

/// The centre, its four sides, its four corners, and then each wider ring in turn.
std::vector<Pos> pit_filling_order(const Den& den) {
    std::vector<Pos> order = {den.centre};
    for (const Pos step : {Pos{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}})
        order.push_back(den.centre + step);

    const Pos extent = den.inside.last - den.centre;
    // Rings run to the longer half of the den, and each takes just the grids that lie inside. With
    // an extent of 2 rows and 5 columns, rings 3 to 5 add grids at the left and right ends only.
    for (int ring = 2; ring <= std::max(extent.y, extent.x); ++ring) {
        for (const Pos pos : den.inside) {
            const Pos offset = pos - den.centre;
            if (std::max(std::abs(offset.y), std::abs(offset.x)) == ring) order.push_back(pos);
        }
    }
    return order;
}

// Going from the centre outwards puts the strongest species down first.
void fill_pit(const Den& den, const PitRanks& ranks) {
    for (const Pos pos : pit_filling_order(den)) {
        place_monster_with_escorts(nullptr, pos, ranks[pit_rank_at(pos - den.centre)], Placement::no_disguise_roll);
    }
}

} // namespace

bool is_vault_suitable_species(int species) {
    constexpr Trait unsuitable[] = {Trait::one_of_a_kind, Trait::water_bound, Trait::one_alive_at_a_time,
                                    Trait::habitat_surface_only, Trait::immune_to_all};
    // One of these traits is enough to rule a species out. The filters of the glass room build on
    // this test too.
    return std::ranges::none_of(unsuitable, [species](Trait trait) { return species_info[species].has(trait); });
}

bool build_monster_nest() {
    const std::optional<Inhabitants> inhabitants = draw_inhabitants(nest_theme_table, current_dungeon().nest_types, 64);
    // Without inhabitants no den is attempted, so a single check covers both failures.
    const std::optional<Den> den = inhabitants ? build_den(16) : std::nullopt;
    if (!den) return false;

    const auto [first, last] = den->inside;
    show_building_note("[Monster nest(%d,%d-%d,%d)(%s%s)]", first.x, first.y, last.x, last.y, inhabitants->theme,
                       inhabitants->suffix);

    // Keeps each species once, from the weakest up, for the list shown below.
    std::set<int, bool (*)(int, int)> used(compare_nest_entries);
    for (const Pos pos : den->inside) {
        // Each grid draws anew from the 64 entries, so a species that is listed more often fills
        // more of the nest.
        const int species = random_choice(inhabitants->species);
        place_monster_with_escorts(&player_creature, pos, species, {});
        // Records the species chosen, whether or not the placement worked.
        used.insert(species);
    }
    if (cheat_room && cheat_hear) {
        for (const int species : used) show_message(species_info[species].name);
    }
    return true;
}

bool build_monster_pit() {
    const std::optional<Inhabitants> inhabitants =
        draw_inhabitants(pit_theme_table, current_dungeon().pit_types, 2 * pit_rank_count);
    const std::optional<Den> den = inhabitants ? build_den(18) : std::nullopt;
    if (!den) return false;

    show_building_note("モンスター部屋(pit)(%s%s)", inhabitants->theme, inhabitants->suffix);
    // Must follow the successful draw, since the ranks are read from fixed positions in the list.
    const PitRanks ranks = choose_pit_ranks(inhabitants->species);
    if (cheat_hear) {
        for (const int species : ranks) show_message(species_info[species].name);
    }
    fill_pit(*den, ranks);
    return true;
}
