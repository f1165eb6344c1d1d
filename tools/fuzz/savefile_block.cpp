// One block of the savefile, named by the first argument ("player", "uniques"), read by that block's reader as
// plain bytes into a game that loaded a good savefile before the first input: the reader refuses the bytes with
// its error or takes them. The whole file is read by the savefile target; this one reaches a block's reader
// without the rest of the file around it, hundreds of times a second. A finding here is made a kept case of the
// savefile target by putting the block's bytes in place in a good savefile, with its sums made right.

#include <algorithm>
#include <array>

#include "creature/character_name.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/saved_game.h"
#include "fuzz/savefile_blocks.h"
#include "save/save_stream.h"
#include "save/savefile.h"
#include "support/chained_bytes.h"

namespace {

const SavefileBlock* fuzzed = nullptr;

/// The blocks whose readers leave nothing of one input to the next: the uniques give every unique and every
/// species' limit afresh, and the floors are read over the table of kept floors put back as it was.
constexpr std::array<std::string_view, 2> blocks_read_input_after_input = {"uniques", "floors"};

} // namespace

int main(int argc, char** argv) {
    const bool input_after_input = argc == 3 && std::ranges::count(blocks_read_input_after_input, argv[1]) != 0;
    return run_fuzz_target(argc, argv,
                           {.set_up =
                                [](const std::vector<std::string>& arguments) {
                                    if (arguments.size() != 1) fuzz_fault("name one block of the savefile");
                                    fuzzed = &savefile_block_named(arguments.front());
                                    set_up_saved_game();
                                    put_back_saved_game();
                                    if (!load_as_at_start()) fuzz_fault("the saved game did not load");
                                    take_extension_of(*file_bytes(savefile_path));
                                    forget_the_floor();
                                    if (fuzzed->name == "uniques") forget_the_uniques();
                                },
                            .read =
                                [](const std::string&, const std::string& bytes) {
                                    // From a pointer the copy is one move; from the string it would be a
                                    // counted step for every byte.
                                    const auto* first = reinterpret_cast<const std::uint8_t*>(bytes.data());
                                    const Bytes plain(first, first + bytes.size());
                                    SaveStream stream = SaveStream::reader(plain, 0);
                                    stream.plain_input = true;
                                    try {
                                        fuzzed->read(stream);
                                    } catch (const SaveError&) {
                                        // Refused, as the whole file would be.
                                    }
                                },
                            .reads_input_after_input = input_after_input});
}
