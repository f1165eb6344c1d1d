// A kept floor, read back as the game does when the player returns to it, with the record of that floor in the
// saved game's table. A file that names one of the saved game's own floors is read with that floor's record, so
// that a file at odds with its record is refused as in the game; a file of a floor that the saved game does not
// have, such as a seed from a deeper game, is read with the record that its own header gives, as the savefile of
// the game that wrote it would hold. With the argument "sums" the sums at the end of its chained stretch are made
// right first, so that damage reaches the checks behind them.
//
// One process reads input after input: the reader wipes the floor before it reads one, and the table of kept
// floors is put back as it was saved before each input.

#include <optional>

#include "fuzz/fuzz_target.h"
#include "fuzz/saved_game.h"
#include "model/saved_floor.h"
#include "save/floor_file.h"
#include "save/floor_save.h"
#include "save/save_stream.h"
#include "world/floor/saved_floors.h"

namespace {

bool make_sums_right = false;

/// The table of kept floors as the game was saved, before any input changed it.
std::optional<decltype(saved_floors)> floors_as_saved;

/// The stamp of the sitting, which comes before the floor's record in the chained stretch.
constexpr int stamp_bytes = 4;

/// The record that the file's header gives, or nothing when the file is too short for one or it names no slot
/// of the table.
std::optional<saved_floor_record> record_in_header(const std::string& file) {
    if (file.size() <= floor_file_clear_bytes) return std::nullopt;
    const auto* first = reinterpret_cast<const std::uint8_t*>(file.data());
    SaveStream stream = SaveStream::reader({first + floor_file_clear_bytes, file.size() - floor_file_clear_bytes},
                                           first[floor_file_clear_bytes - 1]);
    saved_floor_record record;
    try {
        stream.constant(0, stamp_bytes);
        saved_floor_fields(stream, record);
    } catch (const SaveError&) {
        return std::nullopt;
    }
    if (record.floor_id == 0 || record.file_number >= max_saved_floors) return std::nullopt;
    return record;
}

/// The saved game's own record of the floor that the file names; else the record that the header gives, in its
/// slot; else the first kept floor's, which refuses the file at its header.
saved_floor_record& record_to_read_with(const std::string& file) {
    const std::optional<saved_floor_record> stored = record_in_header(file);
    if (stored) {
        if (saved_floor_record* own = find_saved_floor(stored->floor_id)) return *own;
        saved_floor_record& slot = saved_floors[stored->file_number];
        slot = *stored;
        return slot;
    }
    for (saved_floor_record& floor : saved_floors) {
        if (floor.floor_id != 0) return floor;
    }
    fuzz_fault("the saved game keeps no floor");
}

} // namespace

int main(int argc, char** argv) {
    return run_fuzz_target(argc, argv,
                           {.set_up =
                                [](const std::vector<std::string>& arguments) {
                                    make_sums_right = wants_sums_made_right(arguments);
                                    set_up_saved_game();
                                    floors_as_saved = saved_floors;
                                    forget_the_floor();
                                },
                            .read =
                                [](const std::string&, const std::string& bytes) {
                                    saved_floors = *floors_as_saved;
                                    const std::string file =
                                        make_sums_right ? with_sums_made_right(bytes, floor_file_clear_bytes) : bytes;
                                    saved_floor_record& floor = record_to_read_with(file);
                                    replace_file(saved_floor_path(floor.file_number), file);
                                    if (load_saved_floor(floor, FloorFileMode::keep_file)) check_the_loaded_game();
                                },
                            .reads_input_after_input = true});
}
