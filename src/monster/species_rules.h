#pragma once

#include <cstdint>

#include "core/flags.h"
#include "model/pos.h"

struct creature_record;
struct Species;

/// Who asks whether a species can stand on a feature.
enum class Crossing : std::uint8_t {
    as_mount = 0x1, ///< It carries the player.
    pattern_allowed = 0x2,
};
FLAG_ENUM(Crossing);

bool can_species_cross_feature(int feature, int species, Flags<Crossing> mode = {});

/// The grid is free of creatures and the species can stand on it.
bool species_can_enter_cell(Pos pos, int species);

/// Neither undead, nor a demon, nor lifeless.
bool species_is_living(int species);

bool species_has_exploding_blow(int species);

/// The row of the creature's own species.
const Species& species_of(const creature_record& creature);

/// The species that governs a creature: its own, or that of the shape-changer behind the form.
int true_species_of(const creature_record& creature);

/// A unique, or one of the undead riders: only `max_alive` of them exist.
bool species_is_limited(int species);

/// Whether no more of the species may be alive right now.
bool species_is_exhausted(int species);

/// The joined twins cannot appear while one of their halves is about.
bool species_is_split(int species);
