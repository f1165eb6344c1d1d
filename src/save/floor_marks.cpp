/*
 * Stores the per-monster data that goes beside a floor's creature records, gathers it from the
 * monsters in play and gives it back to a monster that was read. The field functions serve both
 * directions, so the order of their calls is the file layout. Entries are indexed by the slot a
 * monster has in the file, not by its slot in play.
 */
#include "save/floor_marks.h"

#include "core/string_pool.h"
#include "model/creature.h"
#include "monster/monster_list.h"
#include "save/floor_packing.h"
#include "save/save_stream.h"

namespace {

constexpr std::size_t pet_name_buffer = 128;

void monster_marks_fields(SaveStream& stream, MonsterMarks& marks) {
    stream.u32(marks.relation_flags);
    stream.text(marks.pet_name, pet_name_buffer);
    stream.u16(marks.parent_index);
    stream.u8(marks.summon_marks);
    stream.u8(marks.monster_flags);
    stream.u8(marks.monster_flags2);
    stream.u16(marks.target_y);
    stream.u16(marks.target_x);
}

/// A count that more slots than any list could hold would make the reader allocate without end.
constexpr std::uint32_t most_slots = 32768;

} // namespace

void floor_marks_fields(SaveStream& stream, FloorMarks& marks) {
    stream.u16(marks.floor_id);
    // Gives the list's size when writing and the file's count when reading; two bytes can hold up
    // to 65535, hence the limit before anything is allocated.
    const std::uint32_t count = stream.constant(static_cast<std::uint32_t>(marks.monsters.size()), 2);
    if (stream.reading()) {
        if (count > most_slots) throw SaveError(stream_error_code, "");
        marks.monsters.assign(count, {});
    }
    // Slot 0 takes no bytes in the file, though the count includes it: a count of 4 is followed by
    // three entries.
    for (std::size_t slot = 1; slot < marks.monsters.size(); ++slot) monster_marks_fields(stream, marks.monsters[slot]);
}

void floor_marks_list_fields(SaveStream& stream, std::vector<FloorMarks>& list) {
    const std::uint32_t count = stream.constant(static_cast<std::uint32_t>(list.size()), 2);
    if (stream.reading()) {
        if (count > most_slots) throw SaveError(stream_error_code, "");
        list.assign(count, {});
    }
    for (FloorMarks& marks : list) floor_marks_fields(stream, marks);
}

FloorMarks marks_of_current_floor(std::uint16_t floor_id, const FloorPacking& packing) {
    FloorMarks marks{floor_id, std::vector<MonsterMarks>(packing.monster_end)};
    for (int index = 1; index < monster_list_end; ++index) {
        const creature_record& monster = monster_list[index];
        if (!monster_exists(monster)) continue;
        MonsterMarks& entry = marks.monsters[packing.monster_in_file(index)];
        entry.relation_flags = monster.relation_flags;
        entry.pet_name = get_shared_string(monster.pet_name_index);
        // The parent is renumbered like the monster itself, since slots in play mean nothing in
        // the file. A parent that has no slot in the file becomes 0.
        entry.parent_index = static_cast<std::int16_t>(packing.monster_in_file(monster.parent_index));
        entry.summon_marks = monster.summon_marks;
        entry.monster_flags = monster.monster_flags;
        entry.monster_flags2 = monster.monster_flags2;
        entry.target_y = monster.target_y;
        entry.target_x = monster.target_x;
    }
    return marks;
}

void apply_monster_marks(creature_record& monster, const MonsterMarks& marks) {
    monster.relation_flags = marks.relation_flags;
    // An empty name maps to index 0, the value for no name, and adds nothing to the string pool.
    monster.pet_name_index = marks.pet_name.empty() ? 0 : static_cast<std::int16_t>(add_shared_string(marks.pet_name));
    monster.parent_index = marks.parent_index;
    monster.summon_marks = marks.summon_marks;
    monster.monster_flags = marks.monster_flags;
    monster.monster_flags2 = marks.monster_flags2;
    monster.target_y = marks.target_y;
    monster.target_x = marks.target_x;
}
