#pragma once

#include <cstdint>

#include "core/flags.h"
#include "model/tval.h"

/// Restrictions on a draw of a kind. When several are given, all must hold.
enum class KindClass : std::uint16_t {
    weapon = 0x1,
    body_armour = 0x2,
    nothing = 0x4,
    boots = 0x8,
    light = 0x10,
    cloak = 0x20,
    gloves = 0x40,
    ring = 0x80,
    amulet = 0x100,
    uncursed = 0x200,
    consumable = 0x400, ///< Staffs and every class above them.
};
FLAG_ENUM(KindClass);

/// A test on a row of `k_info`.
using KindHook = bool (*)(int kind);

/// When set, the next `create_random_object` draws only kinds that pass it, and then clears it.
inline KindHook kind_hook = nullptr;

/// Set while a chest is being filled, so that it holds no chests.
inline bool no_chest_draw = false;

/// Applies `kind_hook` to the allocation table. Call it after setting or clearing the hook for `choose_object_kind`.
void prepare_kind_allocation();

/// A random kind for a depth, or 0 when there is none. Pass `{}` for any class.
int choose_object_kind(Flags<KindClass> classes, int level);

/// The kind of that class and subtype, or a random one of the class for `sval::any`. 0, with a warning, if none exists.
int find_object_kind(Tval tval, int sval);

/// The same for one subtype, without the warning.
int lookup_object_kind(Tval tval, int sval);

bool kind_suits_good_object(int kind);
