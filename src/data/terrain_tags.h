#pragma once

#include <optional>
#include <string_view>

#include "model/terrain.h"

/// The first feature with that tag.
std::optional<FeatureId> find_terrain_by_tag(std::string_view tag);

/// The same for a tag in a line being parsed, which is abandoned when no feature has it.
FeatureId feature_of_tag(std::string_view tag);

/// Looks up the features of "model/fixed_features.h"; false when one of them is missing.
bool set_fixed_feature_indices();
