#pragma once

struct creature_record;

/// Rains balls of disintegration around the aim. False when the aim was cancelled.
bool rain_disintegration_balls(creature_record& caster, int damage);
