/*
 * Makes newborn creatures, through screens for the player or by random draws, and can start a new
 * game with the character kept in `previous_character`. An attempt wipes the record, settles
 * identity and starting place, rolls, and then derives level, kit, gold and health. An attempt
 * that answers false is repeated from the wipe. The marks in `a_info` live outside the creature,
 * so a roll that is dropped has to clear them while its inventory still names the artifacts.
 */
#include "creature/birth/birth.h"

#include <algorithm>

#include "core/key_input.h"
#include "core/keys.h"
#include "core/process.h"
#include "core/scoped_value.h"
#include "core/screen_text.h"
#include "creature/birth/auto_roller.h"
#include "creature/birth/choice_record.h"
#include "creature/birth/choices.h"
#include "creature/birth/history.h"
#include "creature/birth/rolls.h"
#include "creature/birth/screens.h"
#include "creature/birth/starting_quests.h"
#include "creature/bonuses.h"
#include "creature/character_name.h"
#include "creature/character_sheet.h"
#include "creature/experience.h"
#include "creature/kinds.h"
#include "creature/pending.h"
#include "model/artifact.h"
#include "model/dungeon.h"
#include "model/game_run.h"
#include "model/game_time.h"
#include "model/location.h"
#include "model/options.h"
#include "model/species.h"
#include "model/species_id.h"
#include "model/wilderness.h"
#include "monster/outfit.h"
#include "object/knowledge.h"
#include "term/screen.h"
#include "town/arena.h"

namespace {

constexpr int prompt_row = 23;
// The number of pages that 'h' walks through. From index 3 it goes to (3 + 1) % 4 = 0, back to the
// first.
constexpr int birth_sheet_pages = 4;

/// `previous_character` holds a roll that was passed over during this birth.
bool has_previous_roll = false;

// These globals are not part of the creature record, so neither wiping it nor copying an old one
// over it would reset them.
void forget_last_game() {
    std::ranges::fill(deepest_level, 0);
    overview_map_mode = false;
    current_quest = 0;
    arena_fight_index = 0;
    in_arena = false;
    play_time_seconds = 0;
}

/// An outfit uses up its fixed artifacts only if the creature is kept.
void mark_artifacts_of(const creature_record& creature, bool made) {
    for (const object_record& object : creature.inventory) {
        if (object.is_fixed_artifact()) a_info[object.name1].made = made;
    }
}

void bring_to_full_health(creature_record& creature) {
    // A newborn stands on no floor yet, so the pass must leave the view alone.
    const ScopedValue off_the_floor(character_ready, false);
    // The maxima have to be brought up to date before hit points and mana are copied from them.
    creature.update_word |= Update::bonuses | Update::hit_points | Update::mana;
    process_update_flags(creature, false);
    creature.hp = creature.max_hp;
    creature.mana = creature.max_mana;
}

/// Everything that follows from the rolled stats and background.
void complete_roll(creature_record& creature) {
    recompute_birth_values(creature, true);
    compute_creature_bonuses(creature, false);
    recompute_level_quietly(creature);
    outfit_creature(creature);
    roll_starting_gold(creature);
    // Equipment slots start at a full 100 percent; the slots before `first_equipment` keep what
    // they have.
    std::fill(creature.slot_fit_percent.begin() + slot::first_equipment, creature.slot_fit_percent.end(), 100);

    // The level is worked out again now that the creature has its outfit and gold, and
    // `level_highest` is taken only from this second result.
    recompute_level_quietly(creature);
    creature.level_highest = creature.level;
    bring_to_full_health(creature);
    // This has to follow the healing, which would overwrite the halved value.
    if (creature.species == species_id::born_wounded) creature.hp /= 2;
}

// Either branch leaves base stats and background rolled, which is what `complete_roll` builds on.
void roll_creature(creature_record& creature, bool use_auto_roller) {
    if (use_auto_roller) {
        run_auto_roller(creature);
    } else {
        roll_base_stats(creature);
        roll_background(creature);
    }
    complete_roll(creature);
}

// `roll_again` stays inside `roll_until_accepted` and keeps the chosen identity. `start_again`
// travels up as false to `create_creature_by_birth`, which begins again from a wiped record.
enum class Verdict { accept, roll_again, start_again };

void draw_roll(creature_record& creature, SheetPage page) {
    display_character_sheet(page, creature);
    std::string keys = "['r' 次の数値";
    if (has_previous_roll) keys += ", 'p' 前の数値";
    keys += page == SheetPage::main ? ", 'h' 生い立ちを表示" : ", 'h' その他の情報";
    clear_line_and_put_text(2, prompt_row, keys + ", Enter この数値に決定]");
}

// The marks of the present kit are cleared first, because the copy replaces the inventory that
// lists them. An artifact found in both kits ends up marked, as the marking comes last. The roll
// given up here is not stored, so pressing 'p' again brings back the same one.
void bring_back_previous_roll(creature_record& creature) {
    mark_artifacts_of(creature, false);
    creature = previous_character;
    mark_artifacts_of(creature, true);
    set_starting_turn(creature);
}

// `page` belongs to the caller, so the page the player turned to is still shown for the next roll.
Verdict judge_roll(creature_record& creature, SheetPage& page) {
    while (true) {
        draw_roll(creature, page);
        const int code = read_key();
        if (is_enter_key(code) || code == key::escape) return Verdict::accept;
        if (is_one_of(code, 'r', ' ')) return Verdict::roll_again;
        if (code == 'S') return Verdict::start_again;

        if (code == 'p' && has_previous_roll)
            bring_back_previous_roll(creature);
        else if (is_one_of(code, 'h', 'H'))
            page = static_cast<SheetPage>((index_of(page) + 1) % birth_sheet_pages);
        else
            handle_common_birth_key(code);
    }
}

bool roll_until_accepted(creature_record& creature) {
    // The state after the identity is chosen and before anything is rolled. Going back to it keeps
    // the kit, gold and level of one roll from leaking into the next.
    const creature_record unrolled = creature;
    SheetPage page = SheetPage::main;
    while (true) {
        set_starting_turn(creature);
        roll_creature(creature, autoroller || autochara);
        const Verdict verdict = judge_roll(creature, page);
        if (verdict != Verdict::roll_again) return verdict == Verdict::accept;

        // The order matters: the marks are cleared and the roll is saved before `creature` is
        // overwritten.
        mark_artifacts_of(creature, false);
        previous_character = creature;
        has_previous_roll = true;
        // The stored roll has just replaced the character that the quick start would have brought
        // back.
        quick_start_available = false;
        creature = unrolled;
    }
}

// Any key but 'Q' and 'S' starts the game, and 'Q' does not return.
bool confirm_character() {
    erase_rows_from(prompt_row);
    put_text_at_default(2, prompt_row, "[ 'Q' 中断, 'S' 初めから, Enter ゲーム開始 ]");
    const int code = read_key();
    if (code == 'Q') quit_without_save();
    return code != 'S';
}

bool roll_with_player(creature_record& creature) {
    show_birth_options();
    if (autoroller && !set_autoroller_stat_minimums(creature)) return false;
    if (autochara && !set_autoroller_body_limits(creature)) return false;
    if (!roll_until_accepted(creature)) return false;

    ask_character_name(creature);
    process_character_name(creature, new_game_in_setup);
    edit_history_profile(creature);
    // The caps are rolled once, after a roll has been accepted, and not again for each roll the
    // player looks at.
    reroll_stat_caps(creature);
    return confirm_character();
}

void begin_birth(int species, bool player, creature_record& creature) {
    wipe_creature(creature);
    creature.species = species;
    creature.shown_species = species;
    creature.player_flag = player;
    creature.rune_brand_flag = player && species == species_id::player_template;
    creature.name = species_info[species].name;
    creature.divine_rank = species_info[species].divine_rank;
}

void restart_previous_character() {
    creature_record& player = player_creature;
    forget_last_game();
    player = previous_character;
    // The copied record carries the kit but not the marks in `a_info`, so they are set again from
    // its inventory.
    mark_artifacts_of(player, true);
    init_quests_at_birth();
    set_starting_turn(player);
    // The kit becomes known as at birth, on the new game's clock: the record stamps it with the turn.
    for (const object_record& object : player.inventory) {
        if (object.exists()) make_kind_aware(object);
    }
    // The position on the map is a global of its own and is taken from the starting square saved
    // in the record.
    wilderness_position = {player.start_wilderness_y, player.start_wilderness_x};
    recompute_birth_values(player, false);
    bring_to_full_health(player);
    process_character_name(player, false);
}

} // namespace

// Only a birth that asks the player can fail, so for other creatures the loop runs once. After a
// failed attempt the marks are cleared before `begin_birth` wipes the inventory.
void create_creature_by_birth(int species, Flags<BirthMode> mode, creature_record& creature) {
    const bool player = mode.has(BirthMode::player);
    if (player) {
        forget_last_game();
        has_previous_roll = false;
    }
    while (!run_birth_dialog(species, mode, creature)) mark_artifacts_of(creature, false);

    // A creature made only to be looked at keeps its kit, but its artifacts stay available to
    // others.
    if (mode.has(BirthMode::temporary)) mark_artifacts_of(creature, false);
    if (player) record_birth_choices(creature);
}

bool run_birth_dialog(int species, Flags<BirthMode> mode, creature_record& creature) {
    const bool player = mode.has(BirthMode::player);
    // With `player` and `automatic` together (0x1 | 0x2 = 0x3) the creature is still the player
    // and gets a starting place and a clock, but everything open is drawn.
    const bool asking = player && !mode.has(BirthMode::automatic);

    begin_birth(species, player, creature);
    if (!choose_identity(creature, asking)) return false;
    if (player && !choose_starting_place(creature, asking)) return false;
    if (asking) return roll_with_player(creature);

    // The path with screens sets the clock in `roll_until_accepted`; this one has to do it here.
    if (player) set_starting_turn(creature);
    roll_creature(creature, false);
    reroll_stat_caps(creature);
    if (!player) creature.update_word.clear();
    return true;
}

bool offer_quick_start() {
    if (!quick_start_available) return false;

    term_clear_all();
    put_text_at_default(5, 11, "クイック・スタートを使うと以前と全く同じキャラクターで始められます。");
    // Only '?' comes round again, to ask once more after the help. Any key other than 'y', 'Y',
    // 'Q' and '?' declines.
    while (true) {
        put_text_at_default(10, 14, "クイック・スタートを使いますか？[y/N]");
        const int code = read_key();
        if (code == 'Q') quit_without_save();
        if (is_one_of(code, 'y', 'Y')) break;
        if (code != '?') return false;
        show_birth_help("jbirth.txt#QuickStart");
    }
    restart_previous_character();
    return true;
}

void quit_without_save() {
    quit_with_code();
}

// Depends on the creature's race, so it has to be called again whenever another record takes its
// place. It sets the limits as well, so that clock and limits agree.
void set_starting_turn(const creature_record& creature) {
    turn_counter = is_undead_creature(creature) ? turns_per_day * 3 / 4 + 1 : 1;
    active_turn_counter = 1;
    set_turn_limits(creature);
}

void set_turn_limits(const creature_record& creature) {
    // The midnight that ends day 20000. The undead count their days from one midnight later.
    constexpr std::int32_t last_turn = 1'999'975'000;
    // For the sum to fit a signed 32-bit count, a day may have at most 2'147'483'647 -
    // 1'999'975'000 = 147'508'647 turns.
    turn_rebase_limit = is_undead_creature(creature) ? last_turn + turns_per_day : last_turn;
    // The active counter starts at 1 for the undead too, so its limit gets no extra day.
    active_turn_limit = last_turn;
}
