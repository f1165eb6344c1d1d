#pragma once

struct creature_record;

// What a creature can no longer keep up once its mind or body is shaken.

/// Ends a sniper's concentration and a hex caster's chants.
void break_concentration_and_chants(creature_record& creature);

/// Drops the sword form without the usual words.
void drop_form(creature_record& creature);

/// Ends learning, a stance or a form, as confusion does.
void lose_action_to_confusion(creature_record& creature);
