#pragma once

struct creature_record;

/// True when the monster spent its action on a power, even one that failed.
bool monster_cast_spell_at_player(creature_record& caster, creature_record& target);
