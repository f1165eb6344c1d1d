#pragma once

#include <string>

#include "model/object.h"
#include "model/object_kind.h"
#include "object/describe/describe_object.h"

// The pieces that `describe_object` puts together.

/// An object as one description sees it.
struct ObjectView {
    const object_record& object;
    const ObjectKind& kind;
    const creature_record& viewer;
    Flags<ObjectDesc> mode;
    ObjectFlags flags; ///< Its real abilities.
    bool aware = false;
    bool known = false;
    bool shows_flavour = false;
};

/// The count, marks and names.
std::string describe_name(const ObjectView& view);

/// The size, dice, bonuses and armour values, and a chest's state.
std::string describe_numbers(const ObjectView& view);

/// The charges, the plus of its abilities, the fuel and the recharge state.
std::string describe_charges(const ObjectView& view);

/// The feeling, discount and inscription, in braces.
std::string describe_notes(const ObjectView& view);
