#pragma once

#include <cstdint>

#include "core/colour.h"
#include "model/pos.h"
#include "model/terrain.h"

struct creature_record;

/// A character in a colour, or a tile.
struct Look {
    Colour colour{};
    char symbol = ' ';

    friend constexpr bool operator==(Look, Look) = default;
};

struct GridAppearance {
    Look shown;
    Look terrain;          ///< What a tile display draws behind `shown`.
    int grid_priority = 0; ///< Decides which grid a cell of the reduced map shows.
};

GridAppearance grid_appearance(const creature_record& viewer, Pos pos);

/// Derives the lit and dark looks of a feature from its normal one.
void fill_feature_light_variants(FeatureColours& colours, FeatureSymbols& symbols);

/// What a hallucinating player sees.
Look random_monster_look();
Look random_object_look();
