/*
 * Turns terrain tags into indices of f_info, and stores the indices of the features that the game
 * refers to by variable. set_fixed_feature_indices walks the fixed table, then the doors, then the
 * curtains, and reports whether all of them were found. Each search ends in find_terrain_by_tag,
 * so f_info must be loaded before any of this runs. A missing tag is a plain false or an empty
 * result here, except in feature_of_tag, which gives up the line being parsed.
 */
#include "data/terrain_tags.h"

#include <algorithm>

#include "core/format.h"
#include "data/parse_error.h"
#include "model/fixed_features.h"
#include "object/trap_placement.h"
#include "world/wilderness/terrain_area.h"

namespace {

struct FixedFeature {
    FeatureId* variable;
    std::string_view tag;
};

constexpr FixedFeature fixed_features[] = {
    {&terrain_none, "NONE"},
    {&terrain_floor, "FLOOR"},
    {&terrain_glyph, "GLYPH"},
    {&terrain_explosive_rune, "EXPLOSIVE_RUNE"},
    {&terrain_mirror, "MIRROR"},
    {&terrain_up_stair, "UP_STAIR"},
    {&terrain_down_stair, "DOWN_STAIR"},
    {&terrain_entrance, "ENTRANCE"},
    {&terrain_trap_open, "TRAP_OPEN"},
    {&terrain_trap_armageddon, "TRAP_ARMAGEDDON"},
    {&terrain_trap_piranha, "TRAP_PIRANHA"},
    {&terrain_trap_acid_flow, "TRAP_ACID_FLOW"},
    {&terrain_trap_poison_flow, "TRAP_POISON_FLOW"},
    {&terrain_rubble, "RUBBLE"},
    {&terrain_magma_vein, "MAGMA_VEIN"},
    {&terrain_quartz_vein, "QUARTZ_VEIN"},
    {&terrain_granite, "GRANITE"},
    {&terrain_permanent, "PERMANENT"},
    {&terrain_glass_floor, "GLASS_FLOOR"},
    {&terrain_glass_wall, "GLASS_WALL"},
    {&terrain_permanent_glass_wall, "PERMANENT_GLASS_WALL"},
    {&terrain_pattern_start, "PATTERN_START"},
    {&terrain_pattern_1, "PATTERN_1"},
    {&terrain_pattern_2, "PATTERN_2"},
    {&terrain_pattern_3, "PATTERN_3"},
    {&terrain_pattern_4, "PATTERN_4"},
    {&terrain_pattern_end, "PATTERN_END"},
    {&terrain_pattern_old, "PATTERN_OLD"},
    {&terrain_pattern_exit, "PATTERN_EXIT"},
    {&terrain_pattern_corrupted, "PATTERN_CORRUPTED"},
    {&terrain_black_market, "BLACK_MARKET"},
    {&terrain_town, "TOWN"},
    {&terrain_deep_water, "DEEP_WATER"},
    {&terrain_shallow_water, "SHALLOW_WATER"},
    {&terrain_deep_lava, "DEEP_LAVA"},
    {&terrain_shallow_lava, "SHALLOW_LAVA"},
    {&terrain_deep_poison_swamp, "DEEP_POISON_SWAMP"},
    {&terrain_shallow_poison_swamp, "SHALLOW_POISON_SWAMP"},
    {&terrain_deep_acid_swamp, "DEEP_ACID_SWAMP"},
    {&terrain_shallow_acid_swamp, "SHALLOW_ACID_SWAMP"},
    {&terrain_dirt, "DIRT"},
    {&terrain_grass, "GRASS"},
    {&terrain_flower, "FLOWER"},
    {&terrain_brake, "BRAKE"},
    {&terrain_tree, "TREE"},
    {&terrain_mountain, "MOUNTAIN"},
    {&terrain_swamp, "SWAMP"},
    {&terrain_chaos_tainted, "CHAOS_TAINTED"},
    {&terrain_undetected, "UNDETECTED"},
};

// A tag that is not found still writes the variable: it becomes 0, so no index from an earlier run
// stays behind.
bool look_up(FeatureId& variable, std::string_view tag) {
    const std::optional<FeatureId> feature = find_terrain_by_tag(tag);
    variable = feature.value_or(0);
    return feature.has_value();
}

/// Looks up the tags that are numbered from `first` to 7, as far as they exist, and gives their count.
int look_up_series(std::array<FeatureId, 8>& features, const std::string& stem, int first) {
    int count = 0;
    // The tag number starts at `first`, but the array fills from 0. With `first` 1, where only
    // LOCKED_DOOR_1 and LOCKED_DOOR_2 exist, they land in features[0] and features[1], the failed
    // third search leaves 0 in features[2], and the count is 2. The series ends at its first gap,
    // so a tag numbered after a gap is not seen.
    while (first + count < std::ssize(features) &&
           look_up(features[count], format_text("%s_%d", stem, first + count))) {
        ++count;
    }
    return count;
}

// Needs at least one locked and one jammed door besides the three single states. The chain stops
// at the first failure, and the members after it then keep their old values.
bool look_up_doors(DoorFeatures& doors, const std::string& kind) {
    doors.locked_count = look_up_series(doors.locked, "LOCKED_" + kind, 1);
    doors.jammed_count = look_up_series(doors.jammed, "JAMMED_" + kind, 0);
    return doors.locked_count > 0 && doors.jammed_count > 0 && look_up(doors.open, "OPEN_" + kind) &&
           look_up(doors.broken, "BROKEN_" + kind) && look_up(doors.closed, "CLOSED_" + kind);
}

/// A curtain can be neither broken, locked nor jammed.
bool look_up_curtains(DoorFeatures& curtains) {
    if (!look_up(curtains.open, "OPEN_CURTAIN") || !look_up(curtains.closed, "CLOSED_CURTAIN")) return false;
    curtains.broken = curtains.open;
    // The closed curtain stands in as the single locked and jammed form, so code that picks from
    // these lists by count finds one entry in each.
    curtains.locked[0] = curtains.jammed[0] = curtains.closed;
    curtains.locked_count = curtains.jammed_count = 1;
    return true;
}

} // namespace

std::optional<FeatureId> find_terrain_by_tag(std::string_view tag) {
    const auto found = std::ranges::find(f_info, tag, &Feature::tag);
    // An empty tag is refused before the result is used, since it would match a feature that has
    // no tag of its own.
    if (tag.empty() || found == f_info.end()) return std::nullopt;
    return static_cast<FeatureId>(found - f_info.begin());
}

FeatureId feature_of_tag(std::string_view tag) {
    const std::optional<FeatureId> feature = find_terrain_by_tag(tag);
    require(feature.has_value(), ParseError::unknown_terrain_tag);
    return *feature;
}

bool set_fixed_feature_indices() {
    bool complete = true;
    // The &= does not stop at a failure, so one missing tag leaves the remaining variables still
    // looked up.
    for (const auto& [variable, tag] : fixed_features) complete &= look_up(*variable, tag);
    complete &= look_up_doors(door_features(DoorKind::plain), "DOOR");
    complete &= look_up_doors(door_features(DoorKind::glass), "GLASS_DOOR");
    complete &= look_up_curtains(door_features(DoorKind::curtain));
    complete &= init_trap_feature_table();
    init_terrain_height_table();
    return complete;
}
