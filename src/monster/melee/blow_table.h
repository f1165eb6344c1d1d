#pragma once

#include "model/blow.h"
#include "model/effect_type.h"

/// What a blow effect adds to the hit roll.
int blow_effect_power(BlowEffect effect);

/// The projection that a blow effect amounts to; `GF_NONE` for a blow without effect.
effect_type blow_effect_type(BlowEffect effect);
