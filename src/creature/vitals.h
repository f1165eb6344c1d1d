#pragma once

struct creature_record;

// Recalculations of the update pass. Changes are reported only when `is_player`.

/// Counts the spells that may be learned, forgetting and remembering spells as the level demands.
void recompute_learnable_spells(creature_record& creature, bool is_player);
void recompute_mana(creature_record& creature, bool is_player);
void recompute_hit_points(creature_record& creature, bool is_player);
void recompute_light_radius(creature_record& creature);
