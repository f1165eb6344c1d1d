#pragma once

/// The special ways of striking a blow.
enum class MeleeTechnique {
    none = 0,
    flying_slash = 1,
    all_out = 3,
    fire = 4,
    cold = 5,
    poison = 6,
    lightning = 7,
    close_in = 8,           ///< The blow that ends a dash; being lit does not spoil its surprise.
    reckless_critical = 10, ///< Misses half the time, else always a critical.
    life_drain = 12,
    blood_whirl = 13,
    dragon_leap = 17,
    vital_point = 18,
    stunning_blow = 21,
    evil_cleaver = 23,
    undead_bane = 24,
    rock_breaker = 25,
    earthquake = 26,
    dash = 27,
    triple_strike = 29,
    drawing_strike = 100,
};
