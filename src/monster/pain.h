#pragma once

struct creature_record;

/// Tells how a monster takes a hit that it has survived.
void show_pain_message(const creature_record& monster, int damage);
