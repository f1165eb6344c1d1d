#pragma once

#include <cstdint>

#include "model/creature.h"

class File;

enum class BirthMode : std::uint8_t {
    player = 0x1,    ///< Open choices are asked.
    automatic = 0x2, ///< No screens: open choices are drawn.
    temporary = 0x4, ///< Made only to be looked at.
};
FLAG_ENUM(BirthMode);

/// The last character that was accepted, for the quick start; during a birth, the previous roll.
inline creature_record previous_character;

/// Makes `creature` a newborn member of the species. The player's birth also clears the state of the last game.
void create_creature_by_birth(int species, Flags<BirthMode> mode, creature_record& creature);

/// One attempt at a birth; false when the player asks to start again.
bool run_birth_dialog(int species, Flags<BirthMode> mode, creature_record& creature);

/// Offers to play `previous_character` again; true when it has become the player.
bool offer_quick_start();

[[noreturn]] void quit_without_save();

/// Starts the game's clock: by day, or at night for the undead.
void set_starting_turn(const creature_record& creature);
/// The turn limits that go with that start.
void set_turn_limits(const creature_record& creature);

/// Describes the creature's race, class, personality and realms.
void write_birth_choices(File& file, const creature_record& creature);
