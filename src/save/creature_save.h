#pragma once

class SaveStream;
struct creature_record;

/// Codes of a creature record that cannot be read.
enum class CreatureReadError {
    none = 0,
    empty_object = 53,   ///< An inventory entry without a kind.
    pack_overflow = 54,  ///< More pack entries than the pack and its overflow slot hold.
    bad_value = 55,      ///< A number beyond its table or limit.
    hit_point_table = 56 ///< More hit-point entries than levels.
};

void write_save_creature(SaveStream& stream, const creature_record& creature);

/// Reads into a record without wiping it first: a floor's monsters already hold the objects that they carry.
/// Any error but `none` leaves the stream where it stopped.
CreatureReadError read_save_creature(SaveStream& stream, creature_record& creature);

/// The inventory on the reader's side: packs the pack entries and counts the weight.
CreatureReadError read_save_inventory(SaveStream& stream, creature_record& creature);
