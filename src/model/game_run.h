#pragma once

#include <cstdint>

#include "core/flags.h"

// The state of the game as a whole.

/// The character and its first floor exist.
inline bool character_ready = false;
/// The level loop has finished setting up the current floor.
inline bool floor_in_play = false;
/// A savefile held a character.
inline bool character_loaded_flag = false;
/// A new game was asked for and is still being set up.
inline bool new_game_in_setup = false;
/// True until the first player turn after a game was loaded.
inline bool just_loaded = true;
/// Recalculations tell the player nothing while a game or a floor is being set up.
inline bool quiet_update = false;
/// The game has been saved and has not waited for a key since.
inline bool saved_flag = false;
/// The next run plays a movie instead of a game.
inline bool movie_playback_requested = false;

/// An earlier character can serve as the template of a new one.
inline bool quick_start_available = false;
/// The player is a unique creature.
inline bool unique_mode = false;
/// A newborn beastman has yet to get its first mutation.
inline bool beastman_mutation_pending = false;
/// The next entry of the play record begins with the name of the place.
inline bool play_record_place_pending = false;

inline bool wizard_mode = false;
/// Non-zero once the game is won.
inline std::uint16_t winner_flag = 0;
/// Non-zero after an emergency save.
inline std::int16_t panic_save_mark = 0;

/// Why a game gets no score.
enum class NoScore : std::uint16_t {
    cheated_death = 0x0001,
    wizard_mode = 0x0002,
    debug_commands = 0x0008,
    unique_mode = 0x0010,
};
FLAG_ENUM(NoScore);

/// The high byte records the cheat options that have been used.
inline Flags<NoScore> noscore_flags;

/// Seeds are 28 bits wide.
inline constexpr int seed_bound = 1 << 28;
inline std::uint32_t town_seed = 0;
inline std::uint32_t flavour_seed = 0;
