#pragma once

struct creature_record;

/// Heals a hurt caster by six times the mana that it has drained, and says so if it is `visible`.
void feed_on_drained_mana(creature_record& caster, int mana, bool visible);
