#pragma once

#include <string>

/// All that messages, prompts and text files need to know of the game. The defaults stand for "no game yet";
/// start-up replaces them through `install_game_hooks` (ui/game_hooks.h).
struct GameHooks {
    bool (*monster_stopped_time)() = [] { return false; };
    bool (*character_exists)() = [] { return false; };
    bool (*player_is_playing)() = [] { return false; };
    std::string (*player_name)() = [] { return std::string(); };
    bool (*window_shows_messages)(int window) = [](int) { return false; };
    void (*refresh_message_windows)() = [] {};
    /// The game has caught up with the player and is about to wait for a key.
    void (*waiting_for_key)() = [] {};
    bool (*species_can_be_male)(int species) = [](int) { return false; };
    bool (*species_can_be_female)(int species) = [](int) { return false; };
};

inline GameHooks game_hooks;
