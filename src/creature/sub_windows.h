#pragma once

#include <array>

#include "model/flag_words.h"
#include "term/screen.h"

/// What each window shows.
inline std::array<Flags<Window>, window_count> window_masks{};

/// The bits of `window_masks` that have a meaning.
inline std::array<Flags<Window>, window_count> window_flag_mask{};

/// The name of each window bit on the options page; null for a bit without one.
extern const std::array<const char*, 32> window_flag_names;

// Each painter draws the player's view in every window whose mask asks for it.
void refresh_pack_windows();
void refresh_equipment_windows();
void refresh_spell_windows();
void refresh_character_windows();
void refresh_message_windows();
void refresh_overhead_map_windows();
void refresh_dungeon_view_windows();
void refresh_monster_recall_windows();
void refresh_object_recall_windows();
