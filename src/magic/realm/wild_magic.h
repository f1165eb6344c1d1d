#pragma once

struct creature_record;

void wild_magic_effect(creature_record& creature, int spell);
void cast_meteor_swarm(creature_record& creature, int damage);
