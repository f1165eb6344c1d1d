#pragma once

#include <cstdint>
#include <string>

#include "core/flags.h"
#include "model/object.h"

struct creature_record;

/// In bytes.
inline constexpr int max_description_length = 160;

/// What a description leaves out or assumes.
enum class ObjectDesc : std::uint8_t {
    name_only = 0x01,   ///< Nothing after the name.
    no_charges = 0x02,  ///< No charges, recharge state, pval or fuel.
    no_notes = 0x04,    ///< No feeling, discount or inscription.
    no_count = 0x08,    ///< As a single item.
    as_known = 0x20,    ///< As if aware and identified.
    no_flavour = 0x40,  ///< An aware kind is named without its flavour.
    own_flavour = 0x80, ///< As an unaware kind with its own, unshuffled flavour.
};
FLAG_ENUM(ObjectDesc);

/// The object's name, numbers and notes. Missile damage is figured for `creature`.
std::string describe_object(const creature_record& creature, const object_record& object, Flags<ObjectDesc> mode = {});

/// The same, for the player.
std::string describe_object(const object_record& object, Flags<ObjectDesc> mode = {});

/// The bare name of a single item, as most messages use it.
inline std::string short_object_name(const object_record& object) {
    return describe_object(object, ObjectDesc::name_only | ObjectDesc::no_count);
}

/// Appends the size of a stack with the counter word of its class, such as "3本".
void append_count_word(std::string& text, const object_record& object);

/// Empty for `Feeling::none`.
const char* feeling_name(Feeling feeling);
