/*
 * Moves a creature record between memory and the save stream. The same field functions serve both
 * directions, so the order and width of their calls are the file format, and a change to them
 * alters reading and writing together. Only the inventory has separate code for each direction.
 * Reading checks the numbers that index tables as soon as their block is in, and works out the
 * derived values last, once the fields they rest on are loaded.
 */
#include "save/creature_save.h"

#include "core/format.h"
#include "core/scoped_value.h"
#include "creature/bonuses.h"
#include "creature/experience.h"
#include "magic/power/mutation.h"
#include "model/creature.h"
#include "model/game_run.h"
#include "model/monster_ego.h"
#include "model/species.h"
#include "save/load_notes.h"
#include "save/object_save.h"
#include "save/save_stream.h"

namespace {

// Stands where a slot number would and ends the list, so no real slot may have this value.
constexpr std::uint16_t end_of_inventory = 0xFFFF;
constexpr std::size_t name_buffer = 128;
constexpr std::size_t death_cause_buffer = 80;
constexpr std::size_t parting_message_buffer = 1024;
constexpr std::size_t history_buffer = 75;

// No count is stored, so the length of the range is itself part of the format: one more element
// would shift everything after it in the file.
template <typename Range>
void each_u16(SaveStream& stream, Range& values) {
    for (auto& value : values) stream.u16(value);
}

template <typename Range>
void each_u32(SaveStream& stream, Range& values) {
    for (auto& value : values) stream.u32(value);
}

// The first block of the record. When reading, its values are stored unchecked, and
// `identity_fits` has to pass before anything uses them as indexes.
void identity_fields(SaveStream& stream, creature_record& creature) {
    stream.u16(creature.list_index);
    stream.u8(creature.player_flag);
    stream.u8(creature.rune_brand_flag);
    stream.text(creature.name, name_buffer);
    stream.text(creature.death_cause, death_cause_buffer);
    stream.text(creature.parting_message, parting_message_buffer);
    for (std::string& line : creature.history) stream.text(line, history_buffer);
    stream.u16(creature.species);
    stream.u16(creature.shown_species);
    stream.u16(creature.race1);
    stream.u16(creature.race2);
    each_u32(stream, creature.extra_race_bits.words);
    stream.u16(creature.monster_ego);
    stream.u16(creature.class_index);
    stream.u16(creature.personality);
    // Reserved fields keep their place in the stream like any other; leaving one out would
    // misalign what follows.
    stream.u16(creature.reserved_word);
    stream.u16(creature.sex);
    stream.u16(creature.first_realm);
    stream.u16(creature.second_realm);
    each_u16(stream, creature.reserved_pair2);
    stream.u16(creature.hit_die);
    stream.u16(creature.exp_factor);
    stream.u32(creature.age);
    stream.u32(creature.height);
    stream.u32(creature.weight);
    stream.u16(creature.divine_rank);
    each_u16(stream, creature.slot_fit_percent);
}

// Stores pairs of slot number and object, then the end mark. Objects in slots 0 and 2 give 0,
// object, 2, object, 0xFFFF.
void write_inventory(SaveStream& stream, const creature_record& creature) {
    for (int slot = 0; slot < slot::count; ++slot) {
        // Empty slots must be left out, since `read_save_inventory` refuses an object that does
        // not exist.
        if (!creature.inventory[slot].exists()) continue;
        stream.constant(slot, 2);
        write_save_object(stream, creature.inventory[slot]);
    }
    stream.constant(end_of_inventory, 2);
}

// The level is read here, ahead of `vital_fields`, which compares the highest level with it.
void points_fields(SaveStream& stream, creature_record& creature) {
    each_u16(stream, creature.stat_undrained);
    each_u16(stream, creature.stat_cap);
    each_u16(stream, creature.stat_current);
    stream.u32(creature.gold);
    stream.u32(creature.exp_max);
    stream.u32(creature.exp_highest);
    stream.u32(creature.exp);
    stream.u32(creature.exp_fraction);
    stream.u16(creature.level);
    stream.u8(creature.pos_y);
    stream.u8(creature.pos_x);
}

CreatureReadError hit_point_table(SaveStream& stream, creature_record& creature) {
    // Writing stores the full table size; reading takes the count from the file. A file with 10
    // entries fills `hp_table[0]` to `hp_table[9]` and leaves the later entries as they were.
    const std::uint32_t count = stream.constant(max_creature_level, 2);
    // A larger count is refused before the loop, which would otherwise run past the table.
    if (count > max_creature_level) {
        note_load_progress(format_text("Too many (%u) hitpoint entries!", count));
        return CreatureReadError::hit_point_table;
    }
    for (std::uint32_t entry = 0; entry < count; ++entry) stream.u16(creature.hp_table[entry]);
    return CreatureReadError::none;
}

void skill_fields(SaveStream& stream, creature_record& creature) {
    each_u32(stream, creature.authority_bits);
    each_u16(stream, creature.spell_proficiency);
    for (auto& group : creature.weapon_proficiency) each_u16(stream, group);
    each_u16(stream, creature.skill_proficiency);
    each_u32(stream, creature.class_ints);
    for (std::uint8_t& byte : creature.class_bytes) stream.u8(byte);
    stream.u16(creature.birth_race1);
    stream.u16(creature.birth_race2);
    each_u32(stream, creature.former_races);
    each_u32(stream, creature.reserved_pair3);
    stream.u16(creature.former_realms);
    // Each power is followed by its level, so the two arrays are interleaved in the file and
    // cannot be moved as two separate ranges.
    for (int entry = 0; entry < max_imitated_powers; ++entry) {
        stream.u16(creature.imitated_powers[entry]);
        stream.u16(creature.imitated_power_levels[entry]);
    }
    stream.u16(creature.imitation_count);
    stream.u8(creature.arena_exit_open);
    stream.u16(creature.surface_x);
    stream.u16(creature.surface_y);
}

void vital_fields(SaveStream& stream, creature_record& creature) {
    stream.u32(creature.max_hp);
    stream.u32(creature.base_max_hp);
    stream.u32(creature.hp);
    stream.u32(creature.hp_fraction);
    stream.u32(creature.max_mana);
    stream.u32(creature.mana);
    stream.u32(creature.mana_fraction);
    stream.u16(creature.level_highest);
    // Repairs the value on reading only: a record with level 30 and highest level 25 comes in with
    // 30. Writing leaves the copy untouched.
    if (stream.reading() && creature.level_highest < creature.level) creature.level_highest = creature.level;
    stream.u16(creature.social_class);
    stream.u16(creature.concentration);
}

// The order inside these lists is the order in the file. A new timer put in the middle would shift
// every later field of saves already written, and the lists are split where a value of another
// kind or width stands between the timers.
void timed_fields(SaveStream& stream, creature_record& c) {
    for (std::int16_t* timed : {&c.timed_blind, &c.timed_paralyzed, &c.timed_confused}) stream.u16(*timed);
    stream.u16(c.food);
    stream.u16(c.energy_to_act);
    for (std::int16_t* timed :
         {&c.timed_fast, &c.timed_slow, &c.timed_afraid, &c.timed_cut, &c.timed_stun, &c.timed_poisoned,
          &c.timed_hallucinating, &c.timed_protection_from_evil, &c.timed_invulnerable, &c.timed_resist_all,
          &c.timed_hero, &c.timed_berserk, &c.timed_stone_skin, &c.timed_blessed, &c.timed_see_invisible}) {
        stream.u16(*timed);
    }
    stream.u16(c.recall_countdown);
    stream.u8(c.recall_target_dungeon);
    stream.u16(c.alter_reality_countdown);
    stream.u16(c.infravision);
    for (std::int16_t* timed : {&c.timed_infravision, &c.timed_resist_fire, &c.timed_resist_cold, &c.timed_resist_acid,
                                &c.timed_resist_elec, &c.timed_resist_poison, &c.timed_joke_strength}) {
        stream.u16(*timed);
    }
    for (std::int16_t* timed :
         {&c.timed_telepathy, &c.timed_wraith_form, &c.timed_magic_resistance, &c.timed_regeneration,
          &c.timed_pass_wall, &c.timed_stealth, &c.timed_levitation, &c.timed_force_aura, &c.timed_lightspeed,
          &c.timed_stretched, &c.timed_magic_defence, &c.timed_resist_nether, &c.timed_resist_time}) {
        stream.u16(*timed);
    }
    stream.u8(c.shape_kind);
    stream.u16(c.timed_shape);
    for (std::int16_t* timed : {&c.timed_fire_aura, &c.timed_holy_aura, &c.timed_eye_for_eye, &c.timed_reflection,
                                &c.timed_multi_shadow, &c.timed_mirror_aura}) {
        stream.u16(*timed);
    }
}

void state_fields(SaveStream& stream, creature_record& creature) {
    stream.u16(creature.patron);
    each_u16(stream, creature.reserved_pair);
    each_u32(stream, creature.reserved_words);
    each_u32(stream, creature.mutation_words);
    each_u32(stream, creature.karma);
    stream.u16(creature.timed_element_brand);
    stream.u32(creature.attack_bits);
    stream.u16(creature.timed_element_immunity);
    stream.u32(creature.defence_bits);
    stream.u8(creature.knowledge_bits);
    stream.u8(creature.autoregister_state);
    stream.u8(creature.action);
    stream.u8(creature.score_pending);
    stream.u8(creature.is_dead);
    stream.u8(creature.level_feeling);
    stream.u32(creature.floor_entry_turn);
    stream.u16(creature.known_today_target);
    // `derive_values` sets this aside for a moment, so it has to be read before then.
    stream.u16(creature.mount_index);
    stream.u16(creature.standing_floor_id);
    stream.u32(creature.visited_towns);
    stream.u32(creature.reload_count);
    each_u32(stream, creature.spell_learned_bits);
    each_u32(stream, creature.spell_worked_bits);
    each_u32(stream, creature.spell_forgotten_bits);
    stream.u16(creature.spells_learned_count);
    stream.u16(creature.spells_bonus);
    stream.u16(creature.start_wilderness_x);
    stream.u16(creature.start_wilderness_y);
}

/// Everything after the inventory, up to the hit-point table, and everything after it.
void fields_after_inventory(SaveStream& stream, creature_record& creature) {
    skill_fields(stream, creature);
    vital_fields(stream, creature);
    timed_fields(stream, creature);
    state_fields(stream, creature);
}

bool is_real_or_none(int value, int count) {
    // With a count of 10, the values 0 to 9 pass and 10 fails, unless it equals
    // `species_value_none`, which stands for no choice.
    return (value >= 0 && value < count) || value == species_value_none;
}

/// The numbers that index the tables, as far as the record has been read.
bool identity_fits(const creature_record& creature) {
    // The two realms must be real entries from 0 to `realm_count` - 1; unlike race, class and
    // personality they may not be `species_value_none`.
    return species_info.contains(creature.species) && species_info.contains(creature.shown_species) &&
           is_real_or_none(index_of(creature.race1), race_count) &&
           is_real_or_none(index_of(creature.race2), race_count) &&
           is_real_or_none(index_of(creature.class_index), class_count) &&
           is_real_or_none(index_of(creature.personality), personality_count) &&
           re_info.contains(creature.monster_ego) && index_of(creature.first_realm) >= 0 &&
           index_of(creature.first_realm) < realm_count && index_of(creature.second_realm) >= 0 &&
           index_of(creature.second_realm) < realm_count;
}

// These fields arrive with the skill and state blocks, after `identity_fits` has run, so they need
// a check of their own.
bool history_fits(const creature_record& creature) {
    return is_real_or_none(index_of(creature.birth_race1), race_count) &&
           is_real_or_none(index_of(creature.birth_race2), race_count) &&
           (creature.patron == no_patron || species_info.contains(creature.patron));
}

/// The values that only the player's own blocks hold; the player's are read over them later.
void give_reset_values_of_player_blocks(creature_record& creature) {
    // A default-built record supplies the starting values. The shared field functions do not touch
    // these three members, so without this a reused record would keep those of its earlier
    // creature.
    const creature_record fresh;
    creature.spell_learn_order = fresh.spell_learn_order;
    creature.pet_keep_distance = fresh.pet_keep_distance;
    creature.pet_option_flags = fresh.pet_option_flags;
}

void derive_values(creature_record& creature) {
    // A record before birth, such as the previous character of a first game, has nothing to derive.
    if (!creature.player_flag && creature.species == 0) return;
    creature.regeneration_percent = static_cast<std::int16_t>(mutation_regen_percent(creature));
    // Both scoped values last until the function returns, so the two computations run quietly and
    // with no mount, and `mount_index` then gets back the number read from the file.
    const ScopedValue quietly(quiet_update, true);
    const ScopedValue no_mount(creature.mount_index, std::int16_t{0});
    // The level is settled before the bonuses are computed.
    recompute_level_quietly(creature);
    compute_creature_bonuses(creature, false);
}

} // namespace

void write_save_creature(SaveStream& stream, const creature_record& creature) {
    // The field functions take a changeable record because they also read into it; the copy lets
    // them serve a const creature.
    creature_record copy = creature;
    identity_fields(stream, copy);
    write_inventory(stream, copy);
    points_fields(stream, copy);
    hit_point_table(stream, copy);
    fields_after_inventory(stream, copy);
}

CreatureReadError read_save_inventory(SaveStream& stream, creature_record& creature) {
    // The record is not wiped before it is read, but nothing of an earlier inventory may stay in it.
    creature.inventory.fill({});
    // Weight and counts are built up again from the objects as they are read, so they must start
    // from zero.
    creature.carried_weight = 0;
    creature.pack_count = creature.equip_count = 0;
    // When reading, the 0 passed in has no effect on the result: the value comes from the stream,
    // and 0xFFFF ends the loop.
    for (std::uint32_t slot = stream.constant(0, 2); slot != end_of_inventory; slot = stream.constant(0, 2)) {
        object_record object;
        read_save_object(stream, object);
        if (!object.exists()) return CreatureReadError::empty_object;
        // Checked before the number is used as an index; the end mark has already been dealt with
        // by the loop.
        if (slot >= slot::count) return CreatureReadError::bad_value;
        if (slot >= slot::first_equipment) {
            // A slot named twice is damage: the second object would hide the first and leave the counts wrong.
            if (creature.inventory[slot].exists()) return CreatureReadError::bad_value;
            // Equipment keeps its stored slot, because the slot says where the object is worn.
            creature.inventory[slot] = object;
            ++creature.equip_count;
        } else if (creature.pack_count > slot::overflow) {
            // The pack may fill index `slot::overflow` itself, but nothing beyond it.
            note_load_progress("クリーチャーの持ち物の中のアイテムが多すぎる！");
            return CreatureReadError::pack_overflow;
        } else {
            // The stored number of a pack object is not used as its place: objects are packed from
            // the front, so stored slots 0, 2 and 5 end up at 0, 1 and 2.
            creature.inventory[creature.pack_count++] = object;
        }
        // `pack_count` has already moved past a new pack object, hence the minus one.
        object_record& placed =
            slot >= slot::first_equipment ? creature.inventory[slot] : creature.inventory[creature.pack_count - 1];
        placed.marks |= ObjectMark::carried;
        // Uses `total_weight`, and runs for pack and equipment alike.
        creature.carried_weight += placed.total_weight();
    }
    return CreatureReadError::none;
}

// The blocks must be read in the order in which `write_save_creature` writes them. On any error
// the record is left partly filled, so the caller must not use it as a creature.
CreatureReadError read_save_creature(SaveStream& stream, creature_record& creature) {
    give_reset_values_of_player_blocks(creature);
    identity_fields(stream, creature);
    if (!identity_fits(creature)) return CreatureReadError::bad_value;

    CreatureReadError result = read_save_inventory(stream, creature);
    if (result != CreatureReadError::none) {
        // This note comes on top of the one that a pack overflow has already logged.
        note_load_progress("持ち物情報を読み込むことができません");
        return result;
    }
    points_fields(stream, creature);
    result = hit_point_table(stream, creature);
    // `hit_point_table` logs its own failure, so no note is added here.
    if (result != CreatureReadError::none) return result;
    fields_after_inventory(stream, creature);
    if (!history_fits(creature)) return CreatureReadError::bad_value;
    // Runs only after both checks have passed, since the computations work from the loaded
    // numbers.
    derive_values(creature);
    return CreatureReadError::none;
}
