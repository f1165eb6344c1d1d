#pragma once

struct creature_record;

/// Pulls an object to the creature's feet. With `need_view` a targeted grid must be in view and in reach.
void fetch_object(creature_record& creature, int direction, int max_weight, bool need_view);
