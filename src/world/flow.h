#pragma once

struct creature_record;

// The two traces that lead monsters to a player whom they cannot see.

void update_flow_map(const creature_record& target);

/// Lays the player's scent; once for each action.
void update_scent_map();

void clear_flow_and_scent();
