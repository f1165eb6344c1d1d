#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/enum_array.h"
#include "model/character_class.h"
#include "model/realm.h"
#include "model/stat.h"
#include "model/trait.h"

struct creature_record;

/// The skills that a class or a personality adds. The one saving value counts for toughness, evasion and willpower.
struct SkillValues {
    std::int16_t disarm = 0;
    std::int16_t device = 0;
    std::int16_t saving = 0;
    std::int16_t stealth = 0;
    std::int16_t perception = 0;
    std::int16_t searching = 0;
    std::int16_t melee = 0;
    std::int16_t shooting = 0;
};

struct ClassInfo {
    const char* name;
    const char* e_name;
    const char* text;
    StatValues stats;
    SkillValues skills;
    SkillValues skill_gains; ///< Per ten levels.
    std::int16_t hit_die;
    std::int16_t exp_factor; ///< Percent, added to the race's.
    std::int16_t pet_upkeep_divisor;
    RealmSet first_realms{};
    RealmSet second_realms{};
    std::array<std::optional<Trait>, 2> powers{}; ///< Ask `class_has_power`: some depend on the realm.
    bool selectable = true;                       ///< Offered at birth.
};

/// Index it with a `Class`, or with `class_row` where there may be none.
extern const EnumArray<Class, ClassInfo, class_count> class_table;

/// The class's name; empty for none.
const char* class_name(Class which);

/// Whether the creature's class and first realm give it this class power.
bool class_has_power(const creature_record& creature, Trait power);

/// The realms open to the class as a second realm. A Priest never joins a good realm to an evil one.
RealmSet second_realm_choices(Class which, Realm first_realm);
