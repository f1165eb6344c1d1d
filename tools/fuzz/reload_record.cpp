// The reload record, read as the game reads it once a good savefile has loaded: the savefile is loaded once,
// before the first input, and each input then goes through the counting of reloads that follows every load. No
// record, however damaged, keeps the load from being noted in it.

#include "save/reload_record.h"
#include "core/format.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/saved_game.h"
#include "model/creature.h"
#include "model/game_time.h"

namespace {

void count_the_reloads(const std::string&, const std::string& bytes) {
    replace_file(reload_record_path(), bytes);
    creature_record& player = player_creature;
    const std::uint32_t before = player.reload_count;
    count_reloads(player);
    if (player.reload_count < before) fuzz_fault("the reload count went down");
    if (read_reload_record_slot(ReloadSlot::time_at_load) != play_time_seconds) {
        fuzz_fault("the record does not hold the time of the load");
    }
    if (read_reload_record_slot(ReloadSlot::reload_count) != player.reload_count && player.reload_count != before) {
        fuzz_fault(format_text("the record holds %d reloads where the character has %d",
                               read_reload_record_slot(ReloadSlot::reload_count), player.reload_count));
    }
}

} // namespace

int main(int argc, char** argv) {
    return run_fuzz_target(argc, argv,
                           {.set_up =
                                [](const auto&) {
                                    set_up_saved_game();
                                    put_back_saved_game();
                                    if (!load_as_at_start()) fuzz_fault("the saved game did not load");
                                },
                            .read = count_the_reloads});
}
