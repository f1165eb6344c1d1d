#pragma once

#include "model/summon_type.h"

struct creature_record;
struct object_record;

/// A human-like corpse, which a greater demon accepts.
bool is_sacrificial_corpse(const creature_record& creature, const object_record& object);

/// Offers a corpse for a greater demon. False only when no corpse was chosen.
bool sacrifice_corpse_for_demon(creature_record& caster);

/// What a summoned demon or angel says and does; the texts that are none are not shown.
struct ServantCall {
    summon_type type;
    /// Drawn only once the servant's loyalty is known.
    int (*level)(const creature_record& caster);
    const char* arrival = nullptr;
    const char* defiance;
    const char* absence = nullptr;
};

/// Calls a servant that obeys two times in three, and turns on the caster otherwise.
void summon_servant_or_foe(creature_record& caster, const ServantCall& call);
