#pragma once

#include "model/tval.h"

struct creature_record;

/// The energy that one shot costs, in hundredths, by the launcher's sval.
int launcher_shot_energy(int sval);

/// The damage multiplier; 0 for a launcher that does not shoot.
int launcher_multiplier(int sval);

/// The class of ammunition that it shoots, or `Tval::none`.
Tval launcher_ammo_tval(int sval);

/// The percentage by which the shooter's strength scales the multiplier.
int shooting_strength_percent(const creature_record& shooter);
