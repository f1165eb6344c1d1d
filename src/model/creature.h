#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/enum_array.h"
#include "core/flags.h"
#include "model/blow.h"
#include "model/character_class.h"
#include "model/creature_marks.h"
#include "model/damage_kind.h"
#include "model/flag_words.h"
#include "model/object.h"
#include "model/personality.h"
#include "model/pos.h"
#include "model/race.h"
#include "model/realm.h"
#include "model/sex.h"
#include "model/slot.h"
#include "model/song.h"
#include "model/stat.h"
#include "model/trait.h"

inline constexpr int max_creature_level = 60;
inline constexpr int normal_speed = 110;
inline constexpr int karma_count = 34;
inline constexpr int class_work_size = 108;
inline constexpr int max_imitated_powers = 16;
inline constexpr int history_line_count = 16;
inline constexpr int history_line_width = 74;

/// The spells of both realms in one numbering: the first realm's, then the second's.
inline constexpr int spell_slot_count = 2 * spells_per_realm;
/// An unused place in `spell_learn_order`.
inline constexpr std::uint8_t no_learned_spell = 99;

/// A patron is a species; this number is nobody.
inline constexpr std::int16_t no_patron = 30000;

/// Hand 0 fights with `slot::first_hand`, hand 1 with `slot::second_hand`.
inline constexpr int fighting_hand_count = 2;
template <typename Value>
using PerHand = std::array<Value, fighting_hand_count>;

template <typename Value, std::size_t Size>
constexpr std::array<Value, Size> filled_array(Value value) {
    std::array<Value, Size> values;
    values.fill(value);
    return values;
}

/// The player or a monster. A default record is the state before birth.
struct creature_record {
    // Identity and origin.
    std::int16_t list_index = 0; ///< Slot in the monster list; 0 outside it.
    std::string name;            ///< At most 127 bytes.
    bool player_flag = false;
    bool rune_brand_flag = false;
    std::int16_t surface_y = 0; ///< Where the creature reappears when the surface is built again.
    std::int16_t surface_x = 0;
    Race race1 = Race::none;
    Race race2 = Race::none;  ///< Equal to `race1` in a pure race.
    std::int16_t species = 0; ///< 0 is the player's own species, and marks a free slot of the monster list.
    std::int16_t shown_species = 0;
    std::int16_t monster_ego = 0;
    Flags<SummonMark> summon_marks;
    FlagSet<Race, 8> extra_race_bits;
    std::array<std::uint32_t, 8> authority_bits{}; ///< Word 0 has one bit per row of `authority_table`.
    Sex sex = Sex::unchosen;
    Class class_index = Class::none;
    Personality personality = Personality::none;
    std::int16_t patron = no_patron;
    Realm first_realm = Realm::none;
    Realm second_realm = Realm::none;
    std::int16_t hit_die = 0;
    std::int16_t exp_factor = 0; ///< Percent.
    std::int32_t age = 0;
    std::int32_t height = 0; ///< Centimetres.
    std::int32_t weight = 0; ///< Kilograms.
    std::int16_t social_class = 0;
    std::int16_t divine_rank = 0; ///< Negative for a mortal.
    std::int16_t body_size = 0;
    std::int16_t regeneration_percent = 100;

    // Inventory.
    std::int16_t pack_count = 0;
    std::int16_t equip_count = 0;
    std::array<object_record, slot::count> inventory{};
    std::array<std::int16_t, slot::count> slot_fit_percent{}; ///< The worn object's size against the body.
    std::int16_t hand_count = 0;
    std::int16_t head_count = 0;
    std::int16_t tail_count = 0;

    // Money, experience, hit points and mana.
    std::int32_t gold = 0;
    std::int32_t exp_highest = 0;
    std::int32_t exp_max = 0; ///< What drained experience is restored to.
    std::int32_t exp = 0;
    std::uint32_t exp_fraction = 0; ///< In units of 2^-32, like `mana_fraction`.
    std::int16_t level = 1;
    std::int16_t level_max = 0;     ///< The highest level that may be reached.
    std::int16_t level_highest = 1; ///< The highest level that was reached.
    std::int32_t hp = 0;
    std::uint32_t hp_fraction = 0;
    std::int32_t max_hp = 0;
    std::int32_t base_max_hp = 0; ///< Before temporary losses.
    std::int32_t max_mana = 0;
    std::int32_t mana = 0;
    std::uint32_t mana_fraction = 0;
    std::array<std::int16_t, max_creature_level> hp_table{}; ///< Entry n is the total at level n + 1.

    StatValues stat_undrained{};
    StatValues stat_cap{};   ///< Rolled at birth.
    StatValues stat_limit{}; ///< The cap as raised by divine rank.
    StatValues stat_current{};

    // Game turns left of each timed effect. Change them through creature/timed_effects.h.
    std::int16_t timed_fast = 0;
    std::int16_t timed_slow = 0;
    std::int16_t timed_blind = 0;
    std::int16_t timed_paralyzed = 0; ///< Also a monster's sleep.
    std::int16_t timed_confused = 0;
    std::int16_t timed_afraid = 0;
    std::int16_t timed_hallucinating = 0;
    std::int16_t timed_poisoned = 0;
    std::int16_t timed_cut = 0;
    std::int16_t timed_stun = 0;
    std::int16_t timed_protection_from_evil = 0;
    std::int16_t timed_invulnerable = 0;
    std::int16_t timed_resist_all = 0;
    std::int16_t timed_hero = 0;
    std::int16_t timed_berserk = 0;
    std::int16_t timed_stone_skin = 0;
    std::int16_t timed_blessed = 0;
    std::int16_t timed_see_invisible = 0;
    std::int16_t timed_infravision = 0;
    std::int16_t timed_joke_strength = 0;
    std::int16_t timed_element_brand = 0;
    std::int16_t timed_element_immunity = 0;
    std::int16_t timed_resist_acid = 0;
    std::int16_t timed_resist_elec = 0;
    std::int16_t timed_resist_fire = 0;
    std::int16_t timed_resist_cold = 0;
    std::int16_t timed_resist_poison = 0;
    std::int16_t timed_telepathy = 0;
    std::int16_t timed_wraith_form = 0;
    std::int16_t timed_magic_resistance = 0;
    std::int16_t timed_regeneration = 0;
    std::int16_t timed_pass_wall = 0;
    std::int16_t timed_stealth = 0;
    std::int16_t timed_levitation = 0;
    std::int16_t timed_force_aura = 0;
    std::int16_t timed_lightspeed = 0;
    std::int16_t timed_stretched = 0;
    std::int16_t timed_magic_defence = 0;
    std::int16_t timed_resist_nether = 0;
    std::int16_t timed_resist_time = 0;
    std::int16_t timed_shape = 0;
    std::int16_t timed_fire_aura = 0;
    std::int16_t timed_holy_aura = 0;
    std::int16_t timed_eye_for_eye = 0;
    std::int16_t timed_reflection = 0;
    std::int16_t timed_multi_shadow = 0;
    std::int16_t timed_mirror_aura = 0;
    Shape shape_kind = Shape::none;

    std::array<std::uint32_t, 3> mutation_words{};
    std::array<std::int32_t, karma_count> karma_points{};
    std::array<std::int32_t, karma_count> karma{};
    std::array<std::int16_t, karma_count> karma_levels{};
    std::int16_t recall_countdown = 0;
    std::int16_t alter_reality_countdown = 0;
    std::uint8_t recall_target_dungeon = 2;
    std::int16_t energy_to_act = 0; ///< Still needed before the creature may act.
    std::int16_t food = 9999;
    Flags<AttackBit> attack_bits;
    Flags<DefenceBit> defence_bits;
    Action action = Action::none;

    // Spells, techniques and proficiencies. The bit words hold one realm each.
    std::int16_t spells_learned_count = 0;
    std::int16_t spells_bonus = 0;
    std::array<std::uint32_t, 2> spell_learned_bits{};
    std::array<std::uint32_t, 2> spell_worked_bits{};
    std::array<std::uint32_t, 2> spell_forgotten_bits{};
    std::array<std::uint8_t, spell_slot_count> spell_learn_order =
        filled_array<std::uint8_t, spell_slot_count>(no_learned_spell);
    std::array<std::int16_t, spell_slot_count> spell_proficiency{};
    std::array<std::array<std::int16_t, 64>, 5> weapon_proficiency{}; ///< See `proficiency_with`.
    EnumArray<Proficiency, std::int16_t, 10> skill_proficiency{};
    std::array<std::int32_t, class_work_size> class_ints{}; ///< Meaning by class; see the views below.
    std::array<std::uint8_t, class_work_size> class_bytes{};
    std::array<std::int16_t, max_imitated_powers> imitated_powers = filled_array<std::int16_t, max_imitated_powers>(-1);
    std::array<std::int16_t, max_imitated_powers> imitated_power_levels{}; ///< The damage that each was seen to do.
    std::int16_t imitation_count = 0;
    std::int16_t concentration = 0;

    std::string death_cause;     ///< At most 79 bytes.
    std::string parting_message; ///< Last words or the winner's message; at most 1023 bytes.
    std::array<std::string, history_line_count> history;

    // State of play, mostly the player's.
    bool score_pending = false;
    bool is_dead = false;
    std::uint32_t reload_count = 0;
    std::uint32_t cheated_death_count = 0;
    std::int16_t mount_index = 0;
    Flags<Knowledge> knowledge_bits;
    std::uint32_t visited_towns = 1; ///< Town t is bit t - 1.
    Race birth_race1 = Race::human;
    Race birth_race2 = Race::human;
    std::array<std::uint32_t, 2> former_races{};
    std::uint16_t former_realms = 0; ///< Realm r is bit r - 1.
    std::int16_t pet_keep_distance = 6;
    Flags<PetOption> pet_option_flags = PetOption::teleport | PetOption::attack_spells | PetOption::summon_spells;
    std::int16_t known_today_target = 0; ///< Today's bounty species, once the player has asked.
    bool in_trap_detected_area = false;
    std::int16_t standing_floor_id = 0;
    bool autoregister_state = false;
    std::uint8_t level_feeling = 0;
    std::int32_t floor_entry_turn = 0; ///< Start of the wait for the next level feeling.
    bool is_playing = false;
    bool leaving_floor = false;
    bool arena_exit_open = true;
    bool place_at_entrance = false;       ///< The next surface map starts on the dungeon's entrance.
    bool place_at_start_building = false; ///< The next town map starts on the teleport building.
    bool entered_dungeon_from_surface = false;
    std::int16_t start_wilderness_x = 0;
    std::int16_t start_wilderness_y = 0;
    std::int16_t recall_object_kind = 0;
    Flags<Notice> notice_word;
    Flags<Update> update_word;
    bool reckless_attack = false; ///< Damage taken is doubled until the next turn.
    bool counter_ready = false;
    std::int16_t run_direction = 0;
    std::int16_t run_previous_direction = 0;
    std::int16_t run_start_y = 0;
    std::int16_t run_start_x = 0;

    // Derived values. A field ending in `_before` keeps the previous value, so that a change is reported once.
    std::int16_t spells_to_learn = 0;
    std::int16_t spells_to_learn_before = 0;
    std::int16_t light_radius = 0;
    std::int16_t light_radius_before = 0;
    bool armour_encumbered = false;
    bool armour_encumbered_before = false;
    bool glove_encumbered = false;
    bool glove_encumbered_before = false;
    bool heavy_bow = false;
    bool heavy_bow_before = false;
    bool reins_busy = false;
    bool reins_busy_before = false;
    bool in_monster_light = false;
    bool in_monster_light_before = false;
    bool heavy_armour_now = false;
    bool heavy_armour_before = false;
    PerHand<bool> heavy_weapon{};
    PerHand<bool> heavy_weapon_before{};
    PerHand<bool> unsuited_weapon{};
    PerHand<bool> unsuited_weapon_before{};
    PerHand<bool> riding_weapon_penalty{};
    PerHand<bool> riding_weapon_penalty_before{};
    StatValues stat_in_use{};      ///< Current values with every bonus.
    StatValues stat_in_use_peak{}; ///< Undrained values with every bonus.
    StatValues stat_bonus{};
    StatValues stat_index{}; ///< 0 to 57: the row of the tables that depend on a stat.
    EnumArray<Alignment, std::int32_t, alignment_count> alignment_totals{};
    EnumArray<Alignment, std::int16_t, alignment_count> alignment_axes{};
    std::int32_t carried_weight = 0; ///< Tenths of a pound.
    std::uint32_t race_value_copy = 0;
    Blows species_flag_copy{}; ///< The species' natural attacks.

    // Derived abilities.
    EnumArray<Resist, std::int16_t, resist_count> resist_counts{};
    PerStat<bool> sustains{};
    EnumArray<Sense, bool, sense_count> senses_kinds{};
    Flags<Curse> curse_bits;
    bool immunity_trait308 = false; ///< Resists being teleported.
    bool resists_confusion = false;
    bool resists_blindness = false;
    bool fearless = false;
    bool immune_all = false;
    bool immune_acid = false;
    bool immune_elec = false;
    bool immune_fire = false;
    bool immune_cold = false;
    bool reflects_missiles = false;
    bool fire_aura = false;
    bool electric_aura = false;
    bool cold_aura = false;
    bool anti_magic = false;
    bool no_teleport = false;
    bool can_swim = false;
    bool can_fly = false;
    bool glows = false;
    bool free_action = false;
    bool see_invisible = false;
    bool regenerates = false;
    bool hold_life = false;
    bool telepathy = false;
    bool slow_digestion = false;
    bool blessed_blade = false;
    bool extra_might = false;
    bool can_pass_walls = false;
    bool destroys_walls = false;
    bool low_cost_spells = false;
    bool low_fail_spells = false;
    bool high_fail_spells = false;
    bool warning = false;
    bool mighty_throw = false;
    bool sees_in_dark = false;
    bool wall_walker = false; ///< Can go where monsters cannot follow the flow.

    // Derived combat values. The shown forms count only what the player knows of the equipment.
    bool two_handed_grip = false;
    PerHand<bool> hand_fights{};
    PerHand<bool> impact_blows{};
    PerHand<std::int16_t> blows{};
    PerHand<std::int16_t> blow_dice_bonus{};
    PerHand<std::int16_t> blow_sides_bonus{};
    PerHand<std::int16_t> attack_percent{};
    PerHand<std::int16_t> hand_to_hit{};
    PerHand<std::int16_t> hand_to_hit_shown{};
    PerHand<std::int16_t> hand_to_dam{};
    PerHand<std::int16_t> hand_to_dam_shown{};
    std::int16_t missile_to_hit = 0;
    std::int16_t missile_to_hit_shown = 0;
    std::int16_t melee_to_hit = 0;
    std::int16_t melee_to_dam = 0;
    std::int16_t armour_class = 0;
    std::int16_t armour_class_shown = 0;
    std::int16_t armour_bonus = 0;
    std::int16_t armour_bonus_shown = 0;
    std::int16_t casting_penalty = 0;
    std::int16_t shots = 0; ///< Hundredths of a shot per turn.
    Tval ammo_kind = Tval::none;
    std::uint8_t speed = 0;
    std::int16_t infravision = 0; ///< In units of ten feet.
    std::int16_t skill_disarm = 0;
    std::int16_t skill_device = 0;
    std::int16_t skill_toughness = 0;
    std::int16_t skill_evasion = 0;
    std::int16_t skill_willpower = 0;
    std::int16_t skill_stealth = 0;
    std::int16_t skill_perception = 0;
    std::int16_t skill_searching = 0;
    std::int16_t skill_melee = 0;
    std::int16_t skill_shooting = 0;
    std::int16_t skill_throwing = 0;
    std::int16_t skill_digging = 0;

    // Position, and what matters for monsters only.
    std::uint8_t pos_y = 0;
    std::uint8_t pos_x = 0;
    std::uint8_t player_distance = 0;
    Flags<MonsterFlag> monster_flags;
    Flags<MonsterFlag2> monster_flags2;
    bool is_visible = false;
    std::int16_t held_objects = 0; ///< First object of the chain that it carries.
    std::int16_t target_y = 0;
    std::int16_t target_x = 0;
    std::int16_t pet_name_index = 0; ///< In the string pool.
    Flags<Relation> relation_flags;
    std::int16_t parent_index = 0; ///< The monster that summoned it.

    // Saved and loaded, but without a meaning.
    std::int16_t reserved_word = 0;
    std::array<std::int16_t, 2> reserved_pair{};
    std::array<std::int16_t, 2> reserved_pair2{};
    std::array<std::uint32_t, 2> reserved_pair3{};
    std::array<std::uint32_t, 11> reserved_words{};

    Pos pos() const { return {pos_y, pos_x}; }
    void set_pos(Pos to) {
        pos_y = to.y;
        pos_x = to.x;
    }
    Pos target() const { return {target_y, target_x}; }
    void set_target(Pos to) {
        target_y = to.y;
        target_x = to.x;
    }
    Pos surface_pos() const { return {surface_y, surface_x}; }
    void set_surface_pos(Pos to) {
        surface_y = to.y;
        surface_x = to.x;
    }

    bool has_race(Race race) const { return race1 == race || race2 == race; }
    bool is_pure_race() const { return race1 == race2; }
    bool had_former_race(Race race) const {
        return (former_races[former_race_word(race)] >> index_of(race) % bits_per_word & 1) != 0;
    }
    void remember_former_race(Race race) {
        former_races[former_race_word(race)] |= 1U << index_of(race) % bits_per_word;
    }
    /// Only two words of former races are stored, so the races from 32 on share the bits of the second.
    static int former_race_word(Race race) { return index_of(race) < bits_per_word ? 0 : 1; }
    bool has_realm(Realm realm) const { return first_realm == realm || second_realm == realm; }
    bool had_former_realm(Realm realm) const { return (former_realms >> (index_of(realm) - 1) & 1) != 0; }
    void remember_former_realm(Realm realm) { former_realms |= 1U << (index_of(realm) - 1); }
    bool has_visited_town(int town) const { return (visited_towns & 1U << (town - 1)) != 0; }
    void remember_visited_town(int town) { visited_towns |= 1U << (town - 1); }
    bool resists(Resist element) const { return resist_counts[element] > 0; }
    bool is_riding() const { return mount_index != 0; }
    bool is_pet() const { return relation_flags.has(Relation::pet); }
    bool is_friendly() const { return relation_flags.has(Relation::friendly); }
    bool is_hostile() const { return !relation_flags.has(Relation::pet | Relation::friendly); }
    bool is_clone() const { return relation_flags.has(Relation::clone); }

    /// Experience with a launcher or weapon of this kind.
    std::int16_t& proficiency_with(Tval tval, int sval) {
        return weapon_proficiency[index_of(tval) - index_of(Tval::launcher)][sval];
    }
    std::int16_t proficiency_with(Tval tval, int sval) const {
        return weapon_proficiency[index_of(tval) - index_of(Tval::launcher)][sval];
    }

    // The class work arrays as a Bard uses them.
    Song song_in_play() const { return class_index == Class::bard ? Song{class_ints[0]} : Song::none; }
    Song song_interrupted() const { return class_index == Class::bard ? Song{class_ints[1]} : Song::none; }
    bool sings(Song song) const { return song_in_play() == song; }
    void set_song_in_play(Song song) { class_ints[0] = index_of(song); }
    void set_song_interrupted(Song song) { class_ints[1] = index_of(song); }
    std::int32_t& detection_song_stage() { return class_ints[2]; }
    std::uint8_t& song_spell() { return class_bytes[0]; }

    // As a caster of hexes uses them.
    std::uint32_t chant_word() const { return first_realm == Realm::hex ? class_ints[0] : 0; }
    std::uint32_t paused_chant_word() const { return first_realm == Realm::hex ? class_ints[1] : 0; }
    bool chants(Hex hex) const { return (chant_word() >> index_of(hex) & 1) != 0; }
    void set_chant_word(std::uint32_t word) { class_ints[0] = word; }
    void set_paused_chant_word(std::uint32_t word) { class_ints[1] = word; }
    void set_chant(Hex hex, bool on) {
        const std::uint32_t bit = 1U << index_of(hex);
        set_chant_word(on ? chant_word() | bit : chant_word() & ~bit);
    }
    std::int32_t& revenge_damage() { return class_ints[2]; }
    int revenge_damage() const { return class_ints[2]; }
    std::uint8_t& chant_count() { return class_bytes[0]; }
    int chant_count() const { return class_bytes[0]; }
    DelayedHex delayed_hex_kind() const { return DelayedHex{class_bytes[1]}; }
    void set_delayed_hex_kind(DelayedHex kind) { class_bytes[1] = index_of(kind); }
    std::uint8_t& delayed_hex_turns() { return class_bytes[2]; }
    int delayed_hex_turns() const { return class_bytes[2]; }

    // As the ForceTrainer, the Blue-Mage, the Weaponsmith and the Magic-Eater use them.
    std::int32_t& force_charge() { return class_ints[0]; }
    int force_charge() const { return class_ints[0]; }
    bool has_learned_power(int power) const { return class_bytes[power] != 0; }
    void learn_power(int power) { class_bytes[power] = 1; }
    std::int32_t& essence_amount(int essence) { return class_ints[essence]; }
    int essence_amount(int essence) const { return class_ints[essence]; }
    std::uint8_t& absorbed_device_count(int entry) { return class_bytes[entry]; }
    int absorbed_device_count(int entry) const { return class_bytes[entry]; }
    std::int32_t& absorbed_device_value(int entry) { return class_ints[entry]; }
    int absorbed_device_value(int entry) const { return class_ints[entry]; }

    // Effects that a song, a chant or a form gives as well as their counter.
    bool is_hasted() const { return timed_fast != 0 || sings(Song::speed) || sings(Song::great_heroism); }
    bool is_heroic() const { return timed_hero != 0 || sings(Song::heroism) || sings(Song::great_heroism); }
    bool is_blessed() const { return timed_blessed != 0 || sings(Song::blessing) || chants(Hex::unholy_blessing); }
    bool is_invulnerable() const { return timed_invulnerable != 0 || sings(Song::invulnerability); }
    bool is_stealthy() const { return timed_stealth != 0 || sings(Song::stealth); }
    bool has_timed_telepathy() const { return timed_telepathy != 0 || sings(Song::telepathy) || concentration >= 5; }
    bool opposes_elements() const { return sings(Song::resistance) || defence_bits.has(DefenceBit::form_empty_mind); }
    bool opposes_acid() const { return timed_resist_acid != 0 || opposes_elements(); }
    bool opposes_elec() const { return timed_resist_elec != 0 || opposes_elements(); }
    bool opposes_fire() const { return timed_resist_fire != 0 || opposes_elements(); }
    bool opposes_cold() const { return timed_resist_cold != 0 || opposes_elements(); }
    bool opposes_poison() const { return timed_resist_poison != 0 || opposes_elements(); }
};

inline creature_record player_creature;

/// False for copies of the player's record, and for that record before the birth.
inline bool is_player_creature(const creature_record& creature) {
    return &creature == &player_creature && creature.player_flag;
}
inline bool is_player_creature(const creature_record* creature) {
    return creature != nullptr && is_player_creature(*creature);
}

/// Resets a record to the state before birth.
inline void wipe_creature(creature_record& creature) {
    creature = creature_record{};
}

/// Whether the body has the hand, head or tail that an inventory slot needs.
inline bool creature_has_body_slot(int which, const creature_record& creature) {
    if (slot::is_hand(which)) return creature.hand_count > which - slot::first_hand;
    if (which >= slot::first_head && which <= slot::third_head) return creature.head_count > which - slot::first_head;
    if (which >= slot::first_arms && which <= slot::third_arms) {
        return creature.hand_count > 2 * (which - slot::first_arms);
    }
    if (which == slot::legs) return creature.hand_count > 0;
    return which != slot::tail || creature.tail_count > 0;
}
