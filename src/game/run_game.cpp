/*
 * Carries a game from program start to program end. A savefile is loaded first, since it decides
 * whether a character must be made and whether the random generator needs a seed; then come the
 * preferences, the tables and the first floor, and only after that is drawing allowed. From there
 * a loop plays one floor after another until the character dies for good or play is stopped, and
 * the game is finished and the program quits.
 */
#include "game/run_game.h"

#include <ctime>

#include "core/message.h"
#include "core/message_log.h"
#include "core/process.h"
#include "core/prompt.h"
#include "core/random.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "creature/character_name.h"
#include "creature/experience.h"
#include "creature/kinds.h"
#include "creature/pending.h"
#include "creature/status_display.h"
#include "data/map_file.h"
#include "game/game_setup.h"
#include "game/loop/level_loop.h"
#include "game/loop/passes.h"
#include "game/new_game.h"
#include "game/panel.h"
#include "game/revival.h"
#include "model/class_skills.h"
#include "model/creature.h"
#include "model/game_run.h"
#include "model/game_time.h"
#include "model/grid.h"
#include "model/location.h"
#include "model/sval.h"
#include "model/target.h"
#include "model/wilderness.h"
#include "monster/monster_list.h"
#include "monster/turn/turns.h"
#include "object/describe/flavour.h"
#include "object/object_list.h"
#include "object/visual_mappings.h"
#include "save/game_end.h"
#include "save/play_record.h"
#include "save/savefile.h"
#include "save/savefile_lock.h"
#include "save/score_file.h"
#include "term/movie.h"
#include "term/screen.h"
#include "term/terminal.h"
#include "world/current_dungeon.h"
#include "world/floor/floor_change.h"
#include "world/floor/saved_floors.h"
#include "world/sight/seeing.h"

namespace {

constexpr Pos fallback_start = {10, 10};

std::uint32_t clock_seconds() {
    return static_cast<std::uint32_t>(std::time(nullptr));
}

void take_over_terminals() {
    term_make_current(window_terminals[0]);
    for (terminal* term : window_terminals) {
        if (term == nullptr) continue;
        // The terminals other than the first share one hook, which repaints but leaves the panel
        // where it is.
        term->resize_hook = term == window_terminals[0] ? main_term_resize_hook : sub_term_resize_hook;
    }
    term_set_cursor_visible(false);
}

void enter_pending_score(creature_record& player) {
    player.update_word |= vital_updates;
    process_update_flags(player, true);
    player.is_dead = true;
    play_time_mark = clock_seconds();

    score_file = open_file_descriptor(score_file_path(), FileAccess::read_write);
    // Cleared before the save below, so that the file written no longer has a score waiting.
    player.score_pending = false;
    record_final_score(player);
    if (!save_game_file()) show_message("セーブ失敗！");
    score_file.close();
}

void load_savefile(creature_record& player) {
    // The claim comes before the file is opened, so a copy that fails to get it quits without
    // loading anything.
    if (!savefile_path.empty() && !claim_savefile(savefile_path)) {
        giving_way_to_another_copy = true;
        quit_with_code("このセーブファイルは別のQuellmireが使用中です。");
    }
    if (!savefile_path.empty() && !open_saved_game()) quit_with_code("セーブファイルが壊れています");
    apply_option_bits();
    if (!player.score_pending) return;

    if (ask_yes_no(YN_NOT_LOGGED, "待機していたスコア登録を今行ないますか？")) enter_pending_score(player);
    // The program ends here whatever the answer; declining leaves score_pending set.
    quit_with_code();
}

/// A savefile brings the generator's state with it.
void seed_generator_unless_restored() {
    // A loaded character is still given a new seed if the generator was in simple mode. When
    // fixed_game_seed is set it takes the place of the clock.
    if (character_loaded_flag && !rng_simple_mode) return;
    seed_random(fixed_game_seed.value_or(clock_seconds()));
    rng_simple_mode = false;
}

void resume_saved_game(const creature_record& player) {
    process_character_name(player, false);
    play_record_place_pending = false;
    record_play_event(PlayEvent::time_stamp, 1, "                            ----ゲーム再開----");
}

void reset_state_of_play(creature_record& player) {
    new_game_in_setup = false;
    player.place_at_start_building = player.reckless_attack = false;
    time_stopper_index = 0;
    damage_since_more = false;
    new_message_count = 0;
    // One second back, so that a reading taken within the same second gives 1 and not 0.
    play_time_mark = clock_seconds() - 1;
    last_item_name.clear();
    invalidate_map_panel();
}

void prepare_tables(const creature_record& player) {
    if (player.personality == Personality::sexy) {
        // The rows of weapon_max are counted from the launcher group, hence the subtraction. The
        // entry is changed in the shared s_info table, for the character's class alone.
        constexpr int hafted_group = index_of(Tval::hafted) - index_of(Tval::launcher);
        s_info[class_row(player.class_index)].weapon_max[hafted_group][sval::hafted::whip] = 8000;
    }
    select_dungeon_features(dungeon_type);
    init_flavours();
}

/// A surface that comes from the savefile still needs its wilderness squares and its town's buildings.
void read_surface_files() {
    process_map_file("w_info.txt", {}, {.ymax = wilderness_height, .xmax = wilderness_width});
    process_map_file("t_info.txt", MapFileMode::no_map, {.ymax = max_floor_height, .xmax = max_floor_width});
}

void enter_first_floor(creature_record& player) {
    clear_line_and_put_text(0, 0, "ゲームを開始します。お待ち下さい...");
    term_refresh();
    if (current_level == 0 && current_quest == 0) read_surface_files();

    // A floor that is already there is kept and only the panic mark is cleared. For a new game
    // run_game has set floor_ready to false, which is what leads to enter_floor.
    if (floor_ready) {
        panic_save_mark = 0;
    } else {
        enter_floor();
    }

    // Row 0 or column 0 stands for a character without a place. The test is a lambda because it is
    // made again after the floor is rebuilt.
    const auto is_unplaced = [&player] { return player.pos_y == 0 || player.pos_x == 0; };
    if (!is_unplaced()) return;
    show_message("プレイヤーの位置がおかしい。フロアを再生成します。");
    enter_floor();
    // The floor is rebuilt only once; if that fails to place the character, this fixed grid is
    // used.
    if (is_unplaced()) player.set_pos(fallback_start);
}

void begin_play(creature_record& player, bool new_game) {
    character_ready = true;
    // Ends the hold on map drawing that run_game set up, so it must not happen before the first
    // floor exists.
    screen_saved_count = 0;
    if (new_game) record_play_event(PlayEvent::free_text, 0, format_text("%sに降り立った。", current_place_name()));

    player.is_playing = true;
    term_send_request(REQ_APPLY_SETTINGS);
    window_word |= all_window_contents;
    process_window_flags();

    // Exactly 0 hit points still counts as alive.
    if (player.hp < 0) player.is_dead = true;
    if (is_android(player)) android_experience_from_equipment(player);
    if (new_game) place_starting_pet(player);
}

void wind_up_floor(creature_record& player) {
    process_notice_flags(player);
    {
        // Holds only inside these braces; the old value is back before the redraw request below.
        const ScopedValue quietly(quiet_update, true);
        process_all_pending(player);
    }
    redraw_word |= Redraw::health;
    // These refer to monsters of the floor being left, and would mean something else on the next
    // one.
    target_index = tracked_monster = 0;
    forget_view_and_light();
}

void play_floors(creature_record& player) {
    for (bool first_floor = true;; first_floor = false) {
        run_level(first_floor);
        wind_up_floor(player);
        // A living character who stops playing is saved with the floor as it is.
        if (!player.is_playing && !player.is_dead) return;

        clear_object_list();
        // For a dead character the list is left alone at this point; cheat_death empties it if the
        // character returns.
        if (!player.is_dead) clear_monster_list();
        show_message();

        // A character who is dead and has also stopped playing gets no chance of revival.
        if (player.is_playing && player.is_dead) revive_if_allowed(player);
        // Tested again because revive_if_allowed may have cleared it; a revived character goes on
        // to enter_floor like one who took the stairs.
        if (player.is_dead) return;
        enter_floor();
    }
}

} // namespace

void run_game(bool new_game) {
    // Playback returns before the terminals are taken over or a savefile is claimed.
    if (movie_playback_requested) {
        reset_visual_mappings();
        play_movie();
        return;
    }

    creature_record& player = player_creature;
    beastman_mutation_pending = false;
    // Nothing draws the map while the game is being set up.
    screen_saved_count = 1;
    take_over_terminals();
    load_savefile(player);
    reset_visual_mappings();
    load_startup_pref_files();

    new_game_in_setup = new_game;
    // Without a loaded character a new game is begun whatever the caller asked for, and the later
    // steps follow this changed value.
    if (!character_loaded_flag) new_game = true;
    // Has to follow load_savefile, whose result decides whether the generator is already restored.
    seed_generator_unless_restored();
    if (new_game) {
        floor_ready = false;
        init_saved_floor_files(character_loaded_flag);
        set_up_new_game(player);
    } else {
        resume_saved_game(player);
    }
    load_character_pref_files();

    reset_state_of_play(player);
    prepare_tables(player);
    enter_first_floor(player);
    begin_play(player, new_game);
    play_floors(player);

    // Reached both after a death and after a stop with the character alive.
    finish_game(player);
    quit_with_code();
}
