/*
 * Prepares the state of a fresh game and creates its character. set_up_new_game resets the place,
 * seeds, world and monster list, then has the character made or restored by quick start, and
 * builds quests, stores, uniques and wilderness around it. The bounty choices follow at the end.
 * place_starting_pet is a separate step that needs the player to have a position on the floor.
 */
#include "game/new_game.h"

#include "core/random.h"
#include "creature/birth/birth.h"
#include "creature/birth/starting_quests.h"
#include "creature/sub_windows.h"
#include "game/bounty_draw.h"
#include "game/game_setup.h"
#include "game/play_mode.h"
#include "model/game_run.h"
#include "model/location.h"
#include "model/species_id.h"
#include "model/wilderness.h"
#include "monster/monster_list.h"
#include "monster/placement/placement.h"
#include "monster/uniques.h"
#include "object/object_list.h"
#include "save/play_record.h"
#include "save/reload_record.h"
#include "term/screen.h"
#include "town/store_stock.h"
#include "world/wilderness/wilderness_map.h"

namespace {

int choose_species_to_play() {
    term_clear_all();
    unique_mode = choose_play_mode() == PlayMode::unique;
    if (!unique_mode) {
        record_play_event(PlayEvent::free_text, 0, "〈烙印者〉モードを選択した");
        return species_id::player_template;
    }
    term_clear_all();
    const int species = choose_unique_to_play();
    record_play_event(PlayEvent::free_text, 0, "ユニークモードを選択した");
    // Marks the game in the score flags; the other mode returns earlier and leaves them alone.
    noscore_flags |= NoScore::unique_mode;
    return species;
}

/// A quick start brings back the last character as it was, where it was born.
void create_character(creature_record& player) {
    // A restored character skips both the choice of species and the birth position set below.
    if (offer_quick_start()) return;
    create_creature_by_birth(choose_species_to_play(), BirthMode::player, player);
    wilderness_position = {player.start_wilderness_y, player.start_wilderness_x};
}

void fill_empty_sub_windows() {
    // Fills a window only when its mask is empty, so the player's own layout is kept.
    if (window_masks[1].none()) window_masks[1] = Window::messages;
    if (window_masks[2].none()) window_masks[2] = Window::inventory;
}

} // namespace

void set_up_new_game(creature_record& player) {
    current_level = current_quest = 0;
    in_arena = in_monster_battle = false;
    play_record_place_pending = true;
    flavour_seed = random_below(seed_bound);
    town_seed = random_below(seed_bound);
    reset_world_for_new_game();
    clear_kind_knowledge();
    clear_monster_list();

    create_character(player);
    init_quests_at_birth();
    // The copy for a later quick start is taken after creation and before reload_count is set to 0
    // below.
    previous_character = player;
    quick_start_available = true;

    create_all_stores();
    create_unique_creatures();
    seed_wilderness_squares();
    // Reads the race, so it has to follow create_character.
    beastman_mutation_pending = player.race1 == Race::beastman;
    fill_empty_sub_windows();

    write_reload_record_slot(ReloadSlot::reload_count, 0);
    player.reload_count = 0;
    just_loaded = false;

    pick_bounty_species();
    pick_today_target_species();
    clear_object_list();
}

void place_starting_pet(const creature_record& player) {
    if (!is_one_of(player.class_index, Class::cavalry, Class::beastmaster)) return;
    const int species = player.class_index == Class::cavalry ? species_id::cavalry_pet : species_id::beastmaster_pet;
    // Pos holds y before x, so the pet is placed one column to the left of the player.
    place_monster_with_escorts(nullptr, player.pos() + Pos{0, -1}, species,
                               Placement::pet | Placement::no_disguise_roll);
}
