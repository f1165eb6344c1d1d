/*
 * Offers the single call that creates stairs under a creature.
 */
#pragma once

struct creature_record;

void create_stairs_here(creature_record& creature);
