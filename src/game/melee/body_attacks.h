#pragma once

struct creature_record;

/// What follows when no blow has connected: a larger attacker may trample, and mutated limbs strike.
/// True when the target died.
bool attack_with_body(creature_record& attacker, creature_record& target);
