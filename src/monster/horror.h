#pragma once

struct creature_record;

/// The shock of seeing a horrifying monster or, with `from_book` and no monster, of reading a forbidden book.
void horror_shock_effects(creature_record& viewer, creature_record* monster, bool from_book);
