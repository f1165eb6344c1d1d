#include "ui/game_hooks.h"

#include "core/game_hooks.h"
#include "creature/pending.h"
#include "creature/sub_windows.h"
#include "game/signals.h"
#include "model/creature.h"
#include "model/flag_words.h"
#include "model/game_run.h"
#include "model/species.h"
#include "monster/turn/turns.h"

namespace {

void show_new_messages() {
    window_word |= Window::messages;
    process_window_flags();
}

/// The player is about to act again, so earlier interrupts and the last save no longer count. A signal noted
/// while a command ran, which has no game turn of its own before this wait, is acted on first.
void note_key_wait() {
    act_on_noted_signals();
    interrupt_count = 0;
    saved_flag = false;
}

Sex sex_of_species(int species) {
    return species_info.contains(species) ? species_info[species].sex : Sex::sexless;
}

} // namespace

void install_game_hooks() {
    game_hooks = GameHooks{
        .monster_stopped_time = [] { return time_stopper_index != 0; },
        .character_exists = [] { return character_ready; },
        .player_is_playing = [] { return player_creature.is_playing; },
        .player_name = [] { return player_creature.name; },
        .window_shows_messages = [](int window) { return window_masks[window].has(Window::messages); },
        .refresh_message_windows = show_new_messages,
        .waiting_for_key = note_key_wait,
        .species_can_be_male = [](int species) { return has_male_bit(sex_of_species(species)); },
        .species_can_be_female = [](int species) { return has_female_bit(sex_of_species(species)); },
    };
}
