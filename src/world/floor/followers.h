#pragma once

// The mount and the pets that go along from one floor to the next.

/// Takes the followers off the floor.
void gather_followers();

/// Counts the followers in transit among the living members of their species.
void count_follower_species();

/// Puts the followers down around the player.
void place_followers();
