#pragma once

// The blocks of the savefile body, each one list of fields for the writer and the reader. A block that finds a
// number beyond its table or limit throws a `SaveError`.

/// The codes of a block that finds a count beyond what this build holds.
enum class SaveLimitError {
    too_many_kinds = 22,     ///< More object kinds than the kind table.
    world_too_large = 23,    ///< More towns or quests than the tables, or a wilderness larger than the map.
    too_many_artifacts = 24, ///< More fixed artifacts than the artifact table.
    too_many_hp_rolls = 25,  ///< More hit-point rolls than levels.
};

class SaveStream;
struct FloorPacking;
struct SavefileExtension;

void version_and_header_blocks(SaveStream& stream);
void random_generator_block(SaveStream& stream);
void option_block(SaveStream& stream);
void message_block(SaveStream& stream);
/// The extension, when the file has one, is applied after the limits are reset.
void unique_block(SaveStream& stream, const SavefileExtension* extension);
void object_kind_block(SaveStream& stream);
void quest_blocks(SaveStream& stream, const SavefileExtension* extension);
void wilderness_block(SaveStream& stream);
void artifact_block(SaveStream& stream);

/// The player's record, the extra block, the hit-point rolls, the spell order, the stores, the pet settings and
/// the carried text.
void player_blocks(SaveStream& stream, const FloorPacking& packing);
void ghost_block(SaveStream& stream);
