#pragma once

struct creature_record;

/// The shock of seeing a horrifying monster or, with `from_book` and no monster, of reading a forbidden book.
void horror_shock_effects(creature_record& viewer, creature_record* monster, bool from_book);

// The pieces that a waking shock and a nightmare have in common.

const char* random_horrible_adjective();
const char* random_funny_adjective();
const char* random_funny_exclamation();

/// Takes wisdom, which a sustain prevents unless the world is under its curse.
void drain_wisdom_by_horror(creature_record& victim);
