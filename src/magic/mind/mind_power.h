#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/character_class.h"

struct creature_record;

/// The list of innate powers that a class uses in place of spell books.
enum class MindKind { psionics = 0, force = 1, berserker = 2, mirror = 3, ninjutsu = 4 };
inline constexpr int mind_kind_count = 5;
/// Every kind has this many rows; those past its last power are empty.
inline constexpr int mind_power_rows = 21;

struct mind_power_record {
    const char* name;
    int level;
    int cost;
    int fail;
};

/// Stands for a row past the last power of a kind.
inline constexpr mind_power_record no_mind_power = {"", 99, 0, 0};

extern const std::array<std::array<mind_power_record, mind_power_rows>, mind_kind_count> mind_power_table;
/// The text that the browse command shows for each power; empty past the last power of a kind.
extern const std::array<std::array<std::string_view, mind_power_rows>, mind_kind_count> mind_power_descriptions;

/// The kind of the class; a class without powers of its own counts as a psionic.
MindKind mind_kind_of(Class which);

/// The innate powers of a class in the order of their levels; none for a class without any.
std::span<const mind_power_record> mind_powers_of(Class which);

/// The word that failure messages use for the kind's power, such as "精神".
const char* mind_power_word(MindKind kind);

/// The berserker and the ninja pay with hit points.
constexpr bool pays_with_hit_points(MindKind kind) {
    return kind == MindKind::berserker || kind == MindKind::ninjutsu;
}

/// The cost of a power now; the force training grows dearer with the stored charge.
int mind_power_cost(const creature_record& creature, MindKind kind, int power);

/// The chance in percent of failing at a power now, as the menu shows it and the command rolls it.
int mind_power_fail_chance(const creature_record& creature, MindKind kind, int power);

/// The info column of one of the creature's powers.
std::string mind_power_info(const creature_record& creature, int power);

/// The menu of the player's powers. `browse_only` asks which one to read about.
std::optional<int> choose_mind_power(bool browse_only);

void command_mind_power();
void browse_mind_powers();

// The effects of each kind. False when the player cancelled a prompt: then neither time nor the cost is spent.
bool psionics_power_effect(creature_record& player, int power);
bool force_power_effect(creature_record& player, int power);
bool berserker_power_effect(creature_record& player, int power);
bool mirror_power_effect(creature_record& player, int power);
bool ninja_power_effect(creature_record& player, int power);

// The info columns of each kind; empty for a power without one.
std::string psionics_power_info(const creature_record& player, int power);
std::string force_power_info(const creature_record& player, int power);
std::string mirror_power_info(const creature_record& player, int power);
std::string ninja_power_info(const creature_record& player, int power);

/// The number of mirrors on the whole floor.
int count_floor_mirrors();
