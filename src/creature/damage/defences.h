#pragma once

#include <optional>

#include "model/damage_kind.h"

struct creature_record;

/// The damage as raised by a reckless attack and by the quick-draw form.
int damage_with_open_guard(const creature_record& target, int amount);

/// What gets past invulnerability, illusions, wraith form and the empty mind; nothing when the hit is stopped.
std::optional<int> damage_past_defences(const creature_record& target, DamageKind kind, int amount);
