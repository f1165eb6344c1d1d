/*
 * Carries the player's share of a savefile through a SaveStream, with one sequence of field calls
 * that writes or reads depending on the stream's direction. That sequence is the file layout, so a
 * field moved or added in one place shifts everything after it. player_blocks runs the helpers in
 * file order, and they work straight on the game's globals. Counts and table numbers that come
 * from the file are checked on a load, and a bad one throws SaveError.
 */
#include <algorithm>

#include "core/format.h"
#include "creature/birth/birth.h"
#include "model/creature.h"
#include "model/dungeon.h"
#include "model/game_run.h"
#include "model/game_time.h"
#include "model/location.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "model/quest.h"
#include "model/species.h"
#include "model/store.h"
#include "model/town.h"
#include "save/creature_save.h"
#include "save/floor_packing.h"
#include "save/load_notes.h"
#include "save/object_save.h"
#include "save/save_stream.h"
#include "save/savefile_blocks.h"
#include "town/arena.h"
#include "town/bounty.h"
#include "town/monster_battle.h"

namespace {

constexpr std::size_t carried_text_buffer = 65535;
constexpr std::size_t ghost_name_buffer = 64;
constexpr int ghost_padding = 60;
constexpr int time_stopped_energy = -999;

/// A text from the file that the game keeps only to write it back.
std::string carried_save_text;

void check_creature(CreatureReadError result) {
    if (result != CreatureReadError::none) throw SaveError(static_cast<int>(result), "");
}

void creature_block(SaveStream& stream, creature_record& creature) {
    if (stream.writing()) {
        write_save_creature(stream, creature);
    } else {
        check_creature(read_save_creature(stream, creature));
    }
}

void player_record_block(SaveStream& stream, const FloorPacking& packing) {
    creature_record& player = player_creature;
    if (stream.writing()) {
        // The file numbers monsters as the packing does, not as the running game does. The index
        // is changed in a copy, so the game can go on after the save with its own mount_index.
        creature_record copy = player;
        copy.mount_index = static_cast<std::int16_t>(packing.monster_in_file(player.mount_index));
        write_save_creature(stream, copy);
        return;
    }
    check_creature(read_save_creature(stream, player));
    // Must follow the read, because the limits are set for the creature just loaded.
    set_turn_limits(player);
}

/// Values that the file holds and this build no longer keeps.
void dropped_u16_values(SaveStream& stream) {
    // A save writes a count of 0 and nothing more. On a load the count comes from the file, and
    // its values are read and dropped: a count of 3 takes 2 + 6 bytes.
    const std::uint32_t count = stream.constant(0, 2);
    for (std::uint32_t i = 0; i < count; ++i) stream.constant(0, 2);
}

void dropped_creature_records(SaveStream& stream) {
    const std::uint32_t count = stream.constant(0, 2);
    for (std::uint32_t i = 0; i < count; ++i) {
        creature_record scratch;
        // Nothing is kept from the record, but it has to be read through to bring the stream to
        // the next field.
        check_creature(read_save_creature(stream, scratch));
    }
}

void place_fields(SaveStream& stream) {
    stream.u16(current_town);
    stream.u16(arena_fight_index);
    stream.u16(in_arena);
    stream.u16(current_quest);
    stream.u16(in_monster_battle);
    stream.u8(preserve_mode);
    stream.constant(0, 1);
    dropped_u16_values(stream);
    // Both numbers are looked up in tables, so a load refuses any that this build does not have.
    if (stream.reading() && (!town_list.contains(current_town) || !quest_list.contains(current_quest))) {
        throw SaveError(stream_error_code, "");
    }
}

void deepest_level_fields(SaveStream& stream) {
    const std::uint32_t count = stream.constant(static_cast<std::uint32_t>(deepest_level.size()), 1);
    if (stream.reading() && count > static_cast<std::uint32_t>(d_info.count())) {
        throw SaveError(stream_error_code, "");
    }
    // The list grows to the file's count and is never shortened: with 10 entries, a file holding
    // 12 makes it 12, while a file holding 8 leaves the last two as they were.
    if (deepest_level.size() < count) deepest_level.resize(count);
    for (std::uint32_t dungeon = 0; dungeon < count; ++dungeon) stream.u16(deepest_level[dungeon]);
}

void turn_fields(SaveStream& stream) {
    stream.u32(flavour_seed);
    stream.u32(town_seed);
    stream.u16(panic_save_mark);
    stream.u16(winner_flag);
    stream.u16(noscore_flags);
    stream.u32(floor_entry_turn);
    stream.u32(turn_counter);
    stream.u32(active_turn_counter);
    stream.u32(battle_lineup_turn);
    stream.u16(today_target_species);
    dropped_creature_records(stream);
    stream.u32(play_time_seconds);
}

/// The bounty list holds species, and species that were paid for plus an offset.
bool bounty_list_fits() {
    // An entry above the offset is reduced by it before the lookup, so offset + 5 is checked as
    // species 5, and a plain 5 as itself.
    return std::ranges::all_of(wanted_species, [](int entry) {
        return species_info.contains(entry > bounty_paid_offset ? entry - bounty_paid_offset : entry);
    });
}

// Needs the bounties, the battle line-up and today's target all read, so it can run only after
// turn_fields.
void check_species_fields() {
    const bool fits = bounty_list_fits() && species_info.contains(today_target_species) &&
                      std::ranges::all_of(battle_species, [](int species) { return species_info.contains(species); });
    if (!fits) throw SaveError(stream_error_code, "");
}

void player_extra_block(SaveStream& stream) {
    creature_block(stream, previous_character);
    // Any noscore flag ends the quick start, in the running game as well as in the file, and this
    // must happen before the byte below is written.
    if (stream.writing() && noscore_flags.any()) quick_start_available = false;
    stream.u8(quick_start_available);
    for (std::int16_t& species : wanted_species) stream.u16(species);
    for (int entry = 0; entry < battle_contestant_count; ++entry) {
        stream.u16(battle_species[entry]);
        stream.u32(battle_odds[entry]);
    }
    place_fields(stream);
    deepest_level_fields(stream);
    turn_fields(stream);
    if (stream.reading()) {
        check_species_fields();
        // Stopped time has no field of its own here; it is told from the energy that
        // player_record_block has already loaded. An energy of -1000 sets the flag, -999 does not.
        if (player_creature.energy_to_act < time_stopped_energy) player_time_stop = true;
        note_load_progress("特別情報をロードしました");
    }
}

void hit_point_block(SaveStream& stream) {
    creature_record& player = player_creature;
    // A save writes the full table. A file with fewer rolls fills just the first levels and leaves
    // the rest alone; one with more would run past hp_table and is refused.
    const std::uint32_t count = stream.constant(max_creature_level, 2);
    if (count > max_creature_level) {
        throw SaveError(static_cast<int>(SaveLimitError::too_many_hp_rolls),
                        format_text("ヒットポイント配列が大きすぎる(%u)！", count));
    }
    for (std::uint32_t level = 0; level < count; ++level) stream.u16(player.hp_table[level]);
    if (stream.reading() && player.class_index == Class::mindcrafter) player.spells_bonus = 0;
}

void store_block(SaveStream& stream) {
    const std::uint32_t towns = stream.constant(town_list.count(), 2);
    const std::uint32_t stores = stream.constant(store_count(), 2);
    if (stream.writing()) {
        for (const store_record& store : store_list) write_save_store(stream, store);
        return;
    }
    constexpr std::uint32_t most_towns = 255;
    // A store beyond the presets has no name but keeps its goods. A count that the rest of the file cannot hold
    // would only make the reader allocate in vain.
    constexpr std::size_t smallest_store_record = 37;
    // Division keeps the test free of overflow: with 3700 bytes left, at most 3700 / 37 = 100
    // stores are accepted.
    if (towns > most_towns || stores > stream.remaining() / smallest_store_record) {
        throw SaveError(stream_error_code, "");
    }
    // Towns and stores are both rebuilt at the file's counts before any store is read, so nothing
    // of an earlier game stays in them.
    town_list.reset(static_cast<int>(towns));
    store_list.assign(stores, {});
    for (std::uint32_t number = 0; number < stores; ++number) {
        read_save_store(stream, store_list[number], static_cast<int>(number));
    }
}

void carried_text_block(SaveStream& stream) {
    const creature_record& player = player_creature;
    // The text goes out again while the character lives or a score is still pending; after that an
    // empty text is written in its place. On a load this value is replaced by the file's.
    std::string text =
        !carried_save_text.empty() && (player.score_pending || !player.is_dead) ? carried_save_text : std::string();
    stream.text(text, carried_text_buffer);
    if (stream.reading()) carried_save_text = text;
}

} // namespace

// Saves and loads alike come through here. The packing matters only for a save, where it
// translates the mount's index.
void player_blocks(SaveStream& stream, const FloorPacking& packing) {
    creature_record& player = player_creature;
    player_record_block(stream, packing);
    player_extra_block(stream);
    hit_point_block(stream);
    for (std::uint8_t& entry : player.spell_learn_order) stream.u8(entry);
    store_block(stream);
    stream.u16(player.pet_keep_distance);
    stream.u16(player.pet_option_flags);
    carried_text_block(stream);
}

// Keeps the place of a block whose content the game does not use: a save writes a fixed name,
// padding and a zero length. A load drops the name and skips as many further bytes as the file's
// length says.
void ghost_block(SaveStream& stream) {
    std::string name = "不正なゴースト";
    stream.text(name, ghost_name_buffer);
    stream.skip(ghost_padding);
    const std::uint32_t extra = stream.constant(0, 4);
    stream.skip(extra);
}
