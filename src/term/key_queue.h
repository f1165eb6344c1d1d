#pragma once

#include <optional>

// The key queue of the current terminal. The game reads it through core/key_input.h.

/// Adds a key. False when the ring overflowed, which loses all its keys.
bool term_queue_key(int key);
/// Adds a key that is read before all others. False on overflow.
bool term_queue_key_first(int key);

/// The next key, after letting the front end handle its events. Without `take` the key stays in the queue.
std::optional<int> term_take_key(bool wait, bool take = true);

void term_discard_keys();
