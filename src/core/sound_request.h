#pragma once

#include <type_traits>

/// Set by the front end while it can play sounds.
inline bool sound_active = false;

void request_sound_number(int number);

/// Plays a `Sound` (model/sound.h), if sound is on.
template <typename SoundEnum>
requires std::is_enum_v<SoundEnum>
void request_sound_effect(SoundEnum sound) {
    request_sound_number(static_cast<int>(sound));
}
