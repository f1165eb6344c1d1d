/*
 * Gives kinds their flavours and mixes them within each class, repeatably for a given
 * flavour_seed.
 */
#include "object/describe/flavour.h"

#include <utility>
#include <vector>

#include "core/random.h"
#include "model/game_run.h"
#include "model/object_kind.h"
#include "object/knowledge.h"

namespace {

/// The order is part of what a saved seed means.
constexpr Tval flavoured_classes[] = {Tval::ring, Tval::amulet, Tval::staff,  Tval::wand,
                                      Tval::rod,  Tval::food,   Tval::potion, Tval::scroll};

// Only swaps, so no flavour is lost or doubled: kinds 3, 7 and 9 still share flavours 3, 7 and 9
// afterwards. An empty class draws nothing.
void shuffle_flavours(Tval tval) {
    std::vector<ObjectKind*> kinds;
    for (ObjectKind& kind : k_info)
        if (kind.tval == tval && kind.flavour != 0 && !kind.flags.has(ObjectFlag::fixed_flavor)) kinds.push_back(&kind);
    for (ObjectKind* kind : kinds) std::swap(kind->flavour, random_choice(kinds)->flavour);
}

} // namespace

void init_flavours() {
    for (int number = 0; number < k_info.count(); ++number) {
        ObjectKind& kind = k_info[number];
        if (kind.name.empty()) continue;
        // Resetting to the kind's own number before the shuffles gives each run the same starting
        // point.
        kind.flavour = kind.flavour_name.empty() ? 0 : number;
        kind.easy_know = kind_has_easy_knowledge(number);
        if (kind.flavour == 0) kind.aware = true;
    }

    // Must precede the shuffles so that their draws follow the seed.
    const SimpleRandomMode replay(flavour_seed);
    for (const Tval tval : flavoured_classes) shuffle_flavours(tval);
}
