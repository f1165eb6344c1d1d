/*
 * Builds, encodes and stores the records of the score file, a run of fixed-size records ordered
 * from the highest points down. A record is a set of texts in memory and a block of bytes on disk,
 * with score_fields as the one description of how the two correspond. Inserting finds the slot by
 * points and then moves the later records down by one. The functions share the position of the
 * open file, so each access seeks first.
 */
#include "save/score_record.h"

#include <cstdlib>
#include <cstring>
#include <span>

#include "core/file_descriptor.h"
#include "core/format.h"
#include "core/local_time.h"
#include "core/text.h"
#include "core/version.h"
#include "creature/kinds.h"
#include "model/creature.h"
#include "model/dungeon.h"
#include "model/game_time.h"
#include "model/location.h"
#include "save/points.h"
#include "save/score_file.h"

namespace {

struct ScoreField {
    int offset;
    int width;
    std::string score_record::*member;
};

// Encoding and decoding both follow this table. Each field starts where the one before it ends:
// points begin at 8 and take 10 bytes, so gold begins at 18. The last ends at 183 + 40 = 223,
// which ScoreBytes must be able to hold.
constexpr ScoreField score_fields[] = {
    {0, 8, &score_record::version},        {8, 10, &score_record::points},       {18, 10, &score_record::gold},
    {28, 10, &score_record::turn},         {38, 10, &score_record::date},        {48, 100, &score_record::name},
    {148, 8, &score_record::user},         {156, 2, &score_record::sex},         {158, 3, &score_record::race},
    {161, 3, &score_record::class_number}, {164, 3, &score_record::personality}, {167, 4, &score_record::level},
    {171, 4, &score_record::depth},        {175, 4, &score_record::max_level},   {179, 4, &score_record::max_depth},
    {183, 40, &score_record::cause},
};

constexpr int cause_width = 40;
constexpr int cut_cause_bytes = 38;
/// The undead count their turns from their first midnight.
constexpr int undead_turn_offset = 75000;

// A cause narrower than 40 is kept whole; from 40 on, at most 38 bytes are kept and an ellipsis
// marks the cut.
std::string cause_field(const std::string& cause) {
    if (text_width(cause) < cause_width) return cause;
    std::array<char, cut_cause_bytes + 1> cut{};
    copy_text_bounded(cut, cause);
    return std::string(cut.data()) + "…";
}

// For the undead, turn 80000 is stored as 5000, and a turn before the offset as 0 rather than a
// negative number.
long stored_turn(const creature_record& creature) {
    if (!is_undead_creature(creature)) return turn_counter;
    return turn_counter < undead_turn_offset ? 0 : turn_counter - undead_turn_offset;
}

// The list can be shorter than the dungeon number; a dungeon without an entry counts as depth 0.
int deepest_of_current_dungeon() {
    return dungeon_type < deepest_level.size() ? deepest_level[dungeon_type] : 0;
}

bool rewind(const FileDescriptor& file) {
    return file && file.seek(0);
}

} // namespace

ScoreBytes encode_score_record(const score_record& record) {
    // Starts as zeros, so a text shorter than its field is padded with them.
    ScoreBytes bytes{};
    for (const ScoreField& field : score_fields) {
        const std::string text = cut_text(record.*field.member, field.width);
        std::memcpy(bytes.data() + field.offset, text.data(), text.size());
    }
    return bytes;
}

score_record decode_score_record(const ScoreBytes& bytes) {
    score_record record;
    for (const ScoreField& field : score_fields) {
        const char* start = bytes.data() + field.offset;
        // A text that fills its field has no terminating zero, hence the search bounded by the
        // width.
        record.*field.member = std::string(start, strnlen(start, field.width));
    }
    return record;
}

// Leading spaces are skipped, so the padded "     1234" gives 1234; a text without a number gives
// 0.
long score_number(const std::string& field) {
    return std::strtol(field.c_str(), nullptr, 10);
}

// A prediction differs from a final record in just its date and cause, for which it has fixed
// words.
score_record build_score_record(const creature_record& creature, bool predicted) {
    return {
        .version = format_text("%u.%u.%u", version_major, version_minor, version_patch),
        .points = format_text("%9ld", static_cast<std::int64_t>(compute_total_points(creature))),
        .gold = format_text("%9lu", static_cast<std::uint32_t>(creature.gold)),
        .turn = format_text("%9lu", stored_turn(creature)),
        .date = predicted ? "今日" : local_time_text("@%Y%m%d"),
        .name = format_text("%-.80s", creature.name),
        .user = format_text("%7u", 0),
        .sex = creature.sex == Sex::sexless ? "f" : "m",
        .race = format_text("%2d", index_of(creature.race1)),
        .class_number = format_text("%2d", index_of(creature.class_index)),
        .personality = format_text("%2d", index_of(creature.personality)),
        .level = format_text("%3d", creature.level),
        .depth = format_text("%3d", current_level),
        .max_level = format_text("%3d", creature.level_highest),
        .max_depth = format_text("%3d", deepest_of_current_dungeon()),
        .cause = predicted ? "yet" : cause_field(creature.death_cause),
    };
}

// Yields nothing for a closed file, a failed seek or an incomplete record, which callers take as
// the end of the list.
std::optional<score_record> read_score_record(const FileDescriptor& file, int position) {
    ScoreBytes bytes{};
    if (!file || !file.seek(static_cast<std::int64_t>(position) * score_record_size) ||
        !read_block(file, bytes.data(), bytes.size())) {
        return std::nullopt;
    }
    return decode_score_record(bytes);
}

int count_score_records(const FileDescriptor& file) {
    int count = 0;
    while (count < max_score_count && read_score_record(file, count)) ++count;
    return count;
}

int find_score_slot(std::uint32_t points) {
    if (!rewind(score_file)) return -1;
    int slot = 0;
    while (slot < max_score_count - 1) {
        const auto record = read_score_record(score_file, slot);
        // Equal points do not stop the search, so a newcomer goes behind earlier equals: 300 among
        // 500, 300, 100 gets slot 2. The slot never passes the last place of a full list.
        if (!record || score_number(record->points) < static_cast<std::int64_t>(points)) break;
        ++slot;
    }
    return slot;
}

int insert_score_record(const score_record& record) {
    const int slot = find_score_slot(static_cast<std::uint32_t>(score_number(record.points)));
    if (slot < 0) return -1;

    ScoreBytes carried = encode_score_record(record);
    // Each round writes the carried record and picks up the one it displaces: X put at slot 1 of
    // A, B, C gives A, X, B, C. When the list is full, the last record displaced is dropped.
    for (int position = slot; position < max_score_count; ++position) {
        const std::int64_t offset = static_cast<std::int64_t>(position) * score_record_size;
        ScoreBytes displaced{};
        const bool at_end = !score_file.seek(offset) || !read_block(score_file, displaced.data(), displaced.size());
        // The read above moved the file position, so the seek is repeated before writing over the
        // same record.
        if (!score_file.seek(offset) || !write_block(score_file, carried.data(), carried.size())) return -1;
        if (at_end) break;
        carried = displaced;
    }
    return slot;
}
