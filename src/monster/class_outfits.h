#pragma once

#include <span>

#include "model/character_class.h"
#include "model/tval.h"

struct OutfitItem {
    Tval tval;
    int sval;

    friend constexpr bool operator==(OutfitItem, OutfitItem) = default;
};

/// What every member of the class is born with, before race and personality have their say.
std::span<const OutfitItem> class_outfit(Class which);
