#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/flags.h"
#include "model/creature_marks.h"

class SaveStream;
struct creature_record;
struct FloorPacking;

/// What a stored creature record leaves out of a monster: how it stands to the player, its name and its marks.
struct MonsterMarks {
    Flags<Relation> relation_flags;
    std::string pet_name;
    std::int16_t parent_index = 0;
    Flags<SummonMark> summon_marks;
    Flags<MonsterFlag> monster_flags;
    Flags<MonsterFlag2> monster_flags2;
    std::int16_t target_y = 0;
    std::int16_t target_x = 0;
};

/// The marks of the monsters of one stored floor, by slot; slot 0 is never used.
struct FloorMarks {
    std::uint16_t floor_id = 0; ///< 0 for a floor without a saved-floor record.
    std::vector<MonsterMarks> monsters;
};

/// One field list for both directions.
void floor_marks_fields(SaveStream& stream, FloorMarks& marks);
void floor_marks_list_fields(SaveStream& stream, std::vector<FloorMarks>& list);

/// The marks of the monsters of the current floor, in the slots that the packing gives them.
FloorMarks marks_of_current_floor(std::uint16_t floor_id, const FloorPacking& packing);

void apply_monster_marks(creature_record& monster, const MonsterMarks& marks);
