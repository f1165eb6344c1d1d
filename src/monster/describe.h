#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/flags.h"

struct creature_record;

/// How `describe_creature` names a creature.
enum class Describe : std::uint16_t {
    objective = 0x01,
    possessive = 0x02,        ///< Together with `objective`: reflexive.
    indefinite_hidden = 0x04, ///< "Someone" for a creature that is not seen.
    indefinite = 0x08,        ///< Without "your" before a pet.
    pronoun_hidden = 0x10,
    pronoun_visible = 0x20,
    assume_hidden = 0x40,
    assume_visible = 0x80,
    true_species = 0x100,
    reveal = 0x200, ///< Sees through hallucination and disguise.
};
FLAG_ENUM(Describe);

using DescribeMode = Flags<Describe>;

/// The name for lists and the play record, seen or not.
inline constexpr DescribeMode describe_for_record = Describe::indefinite | Describe::assume_visible;

/// The name that stands in a cause of death.
inline constexpr DescribeMode describe_as_killer = describe_for_record | Describe::reveal;

/// The words that stand for a creature in a message.
std::string describe_creature(const creature_record& creature, DescribeMode mode = {});

/// `name` with the personality, race, ego and class that were drawn at the creature's birth.
std::string species_full_name(const creature_record& creature, int species, std::string_view name);
