#pragma once

#include <string>

struct creature_record;

/// Level and state of health; `with_attitude` adds whether it is a pet or friendly.
std::string describe_monster_health(const creature_record& monster, bool with_attitude);
