/*
 * Lays vaults that are drawn as text, one letter for each grid. A plan is drawn from the table,
 * turned and mirrored at random, and given space by its turned size; then its letters are laid in
 * two passes. The same coordinate transform serves for the size, the origin and each single grid,
 * so these agree for all eight orientations.
 */
#include "world/generate/room/drawn_vault.h"

#include <algorithm>
#include <cstdlib>

#include "core/text.h"
#include "model/vault.h"
#include "object/drop.h"
#include "object/trap_placement.h"
#include "world/current_dungeon.h"
#include "world/generate/doors.h"
#include "world/generate/grid_building.h"
#include "world/generate/level_build.h"
#include "world/generate/room/room_space.h"
#include "world/generate/room/vault_contents.h"

namespace {

/// The only type of `v_info` that is laid.
constexpr int greater_vault_type = 8;

/// The letters of a plan that only put a feature in place of the floor.
constexpr std::pair<char, const FeatureId*> feature_letters[] = {
    {'S', &terrain_black_market}, {'p', &terrain_pattern_start}, {'a', &terrain_pattern_1},
    {'b', &terrain_pattern_2},    {'c', &terrain_pattern_3},     {'d', &terrain_pattern_4},
    {'P', &terrain_pattern_end},  {'B', &terrain_pattern_exit},
};

// Every letter gets floor and the vault mark first, so a letter that is unknown here, such as one
// for a monster, leaves plain floor for the second pass. The switch returns for the letters it
// handles, and the rest fall through to the table.
void lay_terrain(Pos pos, char letter) {
    place_open_floor_grid(pos);
    mark_as_vault_room(pos);
    switch (letter) {
    case '#': return place_inner_wall_grid(pos);
    case '$': return build_grid(pos, terrain_glass_wall, CellInfo::mark_inner);
    case 'X': return build_grid(pos, terrain_permanent, CellInfo::mark_inner);
    case 'Y': return build_grid(pos, terrain_permanent_glass_wall, CellInfo::mark_inner);
    case '%': return place_vault_wall_grid(pos);
    case '+': return place_secret_door(pos);
    case '-': return place_secret_glass_door(pos);
    case '\'': return place_secret_door(pos, DoorKind::curtain);
    case '^': return place_trap_at(pos);
    case '*': return percent_chance(75) ? place_random_object(pos) : place_trap_at(pos);
    case 'A': return place_deep_object(pos, 12, make_great);
    }
    // The table holds addresses, so the feature numbers are read when the grid is laid. Only the
    // feature changes; the marks set above stay.
    for (const auto& [feature_letter, feature] : feature_letters) {
        if (letter == feature_letter) cell_at(pos).f_idx = *feature;
    }
}

// Shares no letter with `lay_terrain`, so nothing is placed twice for one grid.
void lay_inhabitants(Pos pos, char letter) {
    switch (letter) {
    case '&': return place_deep_monster(pos, 5);
    case '@': return place_deep_monster(pos, 11);
    case '9': place_deep_monster(pos, 9, Placement::may_sleep); return place_deep_object(pos, 7, MakeMode::good);
    case '8': place_deep_monster(pos, 40, Placement::may_sleep); return place_deep_object(pos, 20, make_great);
    case ',': return place_minor_hoard(pos);
    }
}

/// The rows and columns that the vault covers; negative along an axis that the transform reverses.
Pos turned_size(const Vault& vault, VaultTransform transform) {
    // A plan of 10 rows and 30 columns gives {30, -10} after one quarter turn: 30 rows, and 10
    // columns that run backwards.
    return transform_vault_coords(transform, {vault.height, vault.width});
}

/// How far the top left corner of the plan lies from the centre, along one axis of that turned size.
int corner_offset(int size) {
    // Both directions cover the same grids. A size of 10 starts at -5 and runs up to 4; a size of
    // -10 starts at 4 and runs down to -5.
    return (size < 0 ? -size - 1 : 0) - std::abs(size) / 2;
}

VaultTransform roll_transform(const Vault& vault) {
    const int roll = random_below(8);
    VaultTransform transform = {.quarter_turns = roll % 4, .mirrored = roll >= 4};
    const bool fits_on_its_side = floor_height - 2 >= vault.width + 2;
    // A plan too wide to stand on its side loses the odd quarter turn: 1 becomes 0 and 3 becomes
    // 2, while the mirroring stays.
    if (!fits_on_its_side) transform.quarter_turns -= transform.quarter_turns % 2;
    return transform;
}

// Draws until the type matches, so all matching vaults are equally likely. An empty table is
// caught before the draw. The result points into `v_info`.
const Vault* draw_vault() {
    for (int tries = 0; tries < 5000 && v_info.count() > 0; ++tries) {
        const Vault& vault = v_info[random_below(v_info.count())];
        if (vault.type == greater_vault_type) return &vault;
    }
    return nullptr;
}

} // namespace

Pos transform_vault_coords(VaultTransform transform, Pos pos) {
    // {2, 5} becomes {5, -2} after one turn, and {5, 2} if mirrored as well. The mirroring must
    // come after the turns, or it would reverse the other axis.
    for (int turn = 0; turn < transform.quarter_turns; ++turn) pos = {pos.x, -pos.y};
    return {pos.y, transform.mirrored ? -pos.x : pos.x};
}

void lay_vault_map(Pos centre, const Vault& vault, VaultTransform transform) {
    const Pos size = turned_size(vault, transform);
    const Pos origin = centre + Pos{corner_offset(size.y), corner_offset(size.x)};
    // Guards against a text that is longer or shorter than its plan. A width of 0 gives a length
    // of 0, so the divisions below are not reached.
    const int length = std::min(text_width(vault.text), vault.height * vault.width);
    // The terrain must be complete before anything is placed on it; in a single pass, later
    // letters would lay floor next to monsters already put down.
    for (const auto lay : {lay_terrain, lay_inhabitants}) {
        for (int i = 0; i < length; ++i) {
            const Pos pos = origin + transform_vault_coords(transform, {i / vault.width, i % vault.width});
            // A blank leaves the level as it was, and grids beyond the floor are skipped, so a
            // vault may be clipped at the edge.
            if (vault.text[i] != ' ' && is_on_floor(pos)) lay(pos, vault.text[i]);
        }
    }
}

bool build_vault_from_table() {
    const Vault* vault = draw_vault();
    if (vault == nullptr) {
        show_building_note("警告！巨大な地下室を配置できません！");
        return false;
    }

    const VaultTransform transform = roll_transform(*vault);
    const Pos size = turned_size(*vault, transform);
    // The signs only tell the direction, so they are dropped here; the extra 2 leave a margin of
    // one grid on each side.
    const std::optional<Pos> centre = find_room_space(std::abs(size.y) + 2, std::abs(size.x) + 2);
    if (!centre) return false;

    show_building_note("巨大な地下室(%s)", vault->name);
    lay_vault_map(*centre, *vault, transform);
    return true;
}
