#pragma once

#include <optional>

#include "core/colour.h"
#include "model/pos.h"
#include "model/terrain.h"
#include "object/pickup/pickup_rule.h"
#include "term/cell.h"

struct creature_record;
struct object_record;

/// A character in a colour, or a tile.
struct Look {
    Colour colour{};
    char symbol = ' ';

    constexpr bool is_tile() const { return (index_of(colour) & TermCell::picture_bit) != 0; }

    friend constexpr bool operator==(Look, Look) = default;
};

/// When given, a map shows no monsters, and only the objects whose pickup rule has one of these actions.
using PickupMarkMode = std::optional<Flags<PickupAction>>;

/// An object that is shown because of a pickup rule.
struct MarkedObject {
    int marked_rule_index = 0;
    const object_record* object = nullptr;
};

struct GridAppearance {
    Look shown;
    Look terrain;          ///< What a tile display draws behind `shown`.
    int grid_priority = 0; ///< Decides which grid a cell of the reduced map shows.
    std::optional<MarkedObject> marked_object;
};

GridAppearance grid_appearance(const creature_record& viewer, Pos pos, PickupMarkMode pickup_mark_mode = std::nullopt);

/// The one colour that the whole map takes while time is stopped or the viewer is invulnerable.
std::optional<Colour> whole_map_colour(const creature_record& viewer);

/// Derives the lit and dark looks of a feature from its normal one.
void fill_feature_light_variants(FeatureColours& colours, FeatureSymbols& symbols);

/// How an object is drawn, on the map and in lists.
Look object_look(const object_record& object);

/// What a hallucinating player sees.
Look random_monster_look();
Look random_object_look();
