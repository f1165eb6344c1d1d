#pragma once

#include <cstdint>

/// The kind of monster that a summons asks for. Numbers without a name match no species.
enum class summon_type : std::int32_t {
    any = 0,
    nothing = 10, ///< Called for by the blood curse; nothing answers.
    ant = 11,
    spider = 12,
    hound = 13,
    hydra = 14,
    angel = 15,
    demon = 16,
    undead = 17,
    dragon = 18,
    greater_undead = 21,
    ancient_dragon = 22,
    greater_demon = 23,
    amberite = 31,
    unique = 32,
    mold = 33,
    bat = 34,
    flesh_mound = 35, ///< Symbol Q.
    vortex = 36,
    living_coins = 37,
    mimic = 38,
    rocket_demon = 39,
    kin = 40, ///< Whatever has the symbol `kin_symbol`.
    dawn_legion = 41,
    animal = 42,
    animal_companion = 43,
    phantom_servant = 47,
    blue_fiend = 49,
    living = 50,
    living_ancient_dragon = 51,
    golem = 52,
    elemental = 53,
    summoned_vortex = 54, ///< The same species as `vortex`.
    hybrid = 55,
    bird = 56,
    exploder = 58,
    living_exploder = 59,
    ancient_wraith = 60,
    louse = 61,
    dungeon_guardian = 62,
    knight = 63,
    great_eagle = 64,
    piranha = 65,
    armageddon_angel = 66,
    armageddon_demon = 67,
    nobody = 98, ///< Called for by the ancient curse; nothing answers.
};
