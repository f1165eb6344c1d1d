/*
 * Writes and reads a savefile's floors: `max_floor_id`, `dungeon_type`, a table of records, then
 * the kept floors in table order. Both directions walk the same layout, so a change to one side
 * needs the same change on the other. Marks travel in a list apart from the stream and are taken
 * in the order they were added. A kept floor read back goes to its file before the next is read,
 * and the player's floor is loaded last.
 */
#include "save/save_floors.h"

#include <algorithm>

#include "core/format.h"
#include "model/creature.h"
#include "model/dungeon.h"
#include "model/grid.h"
#include "model/location.h"
#include "model/saved_floor.h"
#include "save/floor_file.h"
#include "save/floor_file_body.h"
#include "save/floor_marks.h"
#include "save/floor_packing.h"
#include "save/floor_save.h"
#include "save/load_notes.h"
#include "save/save_stream.h"
#include "world/floor/saved_floors.h"

namespace {

// The byte before each kept floor. After `lost` no block follows, and the next floor's flag comes
// at once.
enum class StoredFlag : std::uint8_t { stored = 0, lost = 1 };

struct FloorReadNote {
    FloorReadError code;
    std::string_view note;
};

constexpr FloorReadNote floor_read_notes[] = {
    {FloorReadError::too_many_objects, "アイテムの配列が大きすぎる！"},
    {FloorReadError::object_misplaced, "アイテム配置エラー"},
    {FloorReadError::too_many_monsters, "モンスターの配列が大きすぎる！"},
    {FloorReadError::monster_misplaced, "モンスター配置エラー"},
    {FloorReadError::floor_broken, "保存されたフロアのダンジョンデータが壊れています！"},
    {FloorReadError::temporary_file, "テンポラリ・ファイルを作成できません！"},
    {FloorReadError::player_floor, "Error 183"},
};

/// What a failed read says, by its code; other codes say nothing.
void note_floor_read_error(int code) {
    const auto* entry =
        std::ranges::find(floor_read_notes, code, [](const FloorReadNote& row) { return static_cast<int>(row.code); });
    if (entry != std::end(floor_read_notes)) note_load_progress(entry->note);
}

void write_kept_floor(SaveStream& stream, const saved_floor_record& record, const FloorPacking& packing,
                      std::vector<FloorMarks>& marks) {
    if (record.floor_id == player_creature.standing_floor_id) {
        stream.constant(index_of(StoredFlag::stored), 1);
        write_save_floor(stream, &record, packing);
        marks.push_back(marks_of_current_floor(record.floor_id, packing));
        return;
    }
    // A lost floor gets its flag but neither block nor marks. The reader asks for marks only after
    // it has seen `stored`, so both lists stay in step.
    std::optional<StoredFloor> stored = stored_floor_of(record);
    stream.constant(index_of(stored ? StoredFlag::stored : StoredFlag::lost), 1);
    if (!stored) return;
    stream.put_plain(stored->block);
    marks.push_back(std::move(stored->marks));
}

/// The marks of the next floor read, checked against it; null for a savefile without marks.
class MarksInOrder {
public:
    explicit MarksInOrder(const std::vector<FloorMarks>* marks) : marks_(marks) {}

    const FloorMarks* next(int floor_id) {
        if (marks_ == nullptr) return nullptr;
        // A list that ran out, or whose next entry has another id, means that marks and floors do
        // not belong together. With marks for floors 3 and 7, asking for 7 first is refused.
        if (next_ >= marks_->size() || (*marks_)[next_].floor_id != floor_id) {
            refuse_floor(FloorReadError::floor_broken);
        }
        return &(*marks_)[next_++];
    }

private:
    const std::vector<FloorMarks>* marks_;
    std::size_t next_ = 0;
};

void read_floor_table(SaveStream& stream, int count) {
    if (count > max_saved_floors) refuse_floor(FloorReadError::floor_broken);
    for (int slot = 0; slot < count; ++slot) {
        saved_floor_record& record = saved_floors[slot];
        saved_floor_fields(stream, record);
        // A used record must name its own slot as its file number, or two records could share one
        // file. Records with floor id 0 are free and are not checked.
        if (record.floor_id != 0 && record.file_number != slot) {
            refuse_floor(FloorReadError::floor_broken);
        }
    }
    // The counter restarts above the newest stamp in use: stamps 4, 9 and 7 give 10, and a table
    // with no floor gives 1.
    std::uint32_t newest = 0;
    for (const saved_floor_record& record : saved_floors) {
        if (record.floor_id != 0) newest = std::max(newest, record.visit_stamp);
    }
    floor_visit_counter = newest + 1;
}

void read_kept_floors(SaveStream& stream, MarksInOrder& marks) {
    for (saved_floor_record& record : saved_floors) {
        if (record.floor_id == 0) continue;
        // When reading, the 0 passed is ignored and the stored byte comes back. A lost floor keeps
        // its record.
        if (stream.constant(0, 1) != index_of(StoredFlag::stored)) continue;
        read_save_floor(stream, &record, marks.next(record.floor_id));
        if (!save_floor_file(FloorFileMode::nested, record)) {
            refuse_floor(FloorReadError::temporary_file);
        }
    }
    // `player_creature.standing_floor_id` must already hold the loaded player's value here, so the
    // player's blocks are read before the floors.
    saved_floor_record* own = find_saved_floor(player_creature.standing_floor_id);
    if (own == nullptr || !load_saved_floor(*own, FloorFileMode::nested)) {
        refuse_floor(FloorReadError::player_floor);
    }
}

void read_floors(SaveStream& stream, const std::vector<FloorMarks>* marks) {
    init_saved_floor_files(false);
    stream.u16(max_floor_id);
    note_load_progress(format_text("max_floor_id:%d", max_floor_id));
    stream.u8(dungeon_type);
    note_load_progress(format_text("dungeon_type:%d", dungeon_type));
    if (!d_info.contains(dungeon_type)) refuse_floor(FloorReadError::floor_broken);

    MarksInOrder in_order(marks);
    // A count of 0 means one floor that is not kept. The writer gave its marks the id 0, so the
    // same id is asked for.
    const int count = static_cast<int>(stream.constant(0, 1));
    if (count == 0) {
        read_save_floor(stream, nullptr, in_order.next(0));
        return;
    }
    read_floor_table(stream, count);
    read_kept_floors(stream, in_order);
}

} // namespace

void write_save_floors(SaveStream& stream, const FloorPacking& packing, std::vector<FloorMarks>& marks) {
    stream.u16(max_floor_id);
    stream.u8(dungeon_type);
    // A floor underfoot that has lost its record is stored as one that is not kept.
    if (find_saved_floor(player_creature.standing_floor_id) == nullptr) {
        stream.constant(0, 1);
        write_save_floor(stream, nullptr, packing);
        marks.push_back(marks_of_current_floor(0, packing));
        return;
    }
    stream.constant(max_saved_floors, 1);
    for (saved_floor_record record : saved_floors) saved_floor_fields(stream, record);
    for (const saved_floor_record& record : saved_floors) {
        if (record.floor_id != 0) write_kept_floor(stream, record, packing, marks);
    }
}

int read_save_floors(SaveStream& stream, const std::vector<FloorMarks>* marks) {
    int code = 0;
    try {
        read_floors(stream, marks);
    } catch (const SaveError& error) {
        // A stream that ended too soon has nothing further to give, so its error goes on to the
        // caller. Other refusals become a note and a returned code.
        if (error.code == stream_error_code) {
            floor_ready = true;
            throw;
        }
        code = error.code;
        note_floor_read_error(code);
    }
    floor_ready = true;
    return code;
}
