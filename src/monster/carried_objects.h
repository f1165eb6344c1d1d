#pragma once

struct creature_record;

/// Drops what a monster has picked up or stolen.
void drop_carried_objects(creature_record& creature);
