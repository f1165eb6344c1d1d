#pragma once

#include "model/flag_words.h"

/// What follows from a character's level, stats and equipment.
inline constexpr Flags<Update> vital_updates = Update::bonuses | Update::hit_points | Update::mana | Update::spells;
inline constexpr Flags<Update> character_updates = vital_updates | Update::light_radius;
inline constexpr Flags<Update> sight_updates = Update::view | Update::light | Update::monster_light | Update::monsters;

inline constexpr Flags<Redraw> whole_main_screen =
    Redraw::wipe | Redraw::map | Redraw::basic | Redraw::extras | Redraw::equipment;

/// The sub-window contents that a change of floor can affect.
inline constexpr Flags<Window> floor_window_contents = Window::inventory | Window::equipment | Window::spells |
                                                       Window::character | Window::overhead | Window::monster_recall |
                                                       Window::dungeon_view;
inline constexpr Flags<Window> all_window_contents = floor_window_contents | Window::messages | Window::object_recall;

/// Runs the player's notice, update, redraw and window passes, and parks the cursor on the player.
void run_passes(bool refresh_terminal);
