#pragma once

struct creature_record;

// Casts that several realms share, word for word.

/// Heroism for 26 to 50 turns, with ten hit points back and no more fear.
bool cast_heroism(creature_record& caster);

/// Frees the equipment of its light curses, or with `heavy_too` of the heavy ones as well.
bool cast_lift_curses(creature_record& caster, bool heavy_too);

template <bool heavy_too>
bool cast_remove_curses(creature_record& caster) {
    return cast_lift_curses(caster, heavy_too);
}
