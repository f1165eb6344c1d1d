/*
 * Gives the program's version as three compile-time numbers.
 */
#pragma once

inline constexpr int version_major = 0;
inline constexpr int version_minor = 2;
inline constexpr int version_patch = 0;
