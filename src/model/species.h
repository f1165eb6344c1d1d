#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/colour.h"
#include "core/flags.h"
#include "model/blow.h"
#include "model/body_sizes.h"
#include "model/character_class.h"
#include "model/info_table.h"
#include "model/personality.h"
#include "model/race.h"
#include "model/realm.h"
#include "model/sex.h"
#include "model/stat.h"
#include "model/trait_levels.h"

/// In a species' identity columns: nothing, and chosen when a member is born.
inline constexpr std::int16_t species_value_none = 30000;
inline constexpr std::int16_t species_value_variable = 30001;

/// Whether a species leaves this race, class, personality, realm, sex or patron to be chosen at birth.
template <typename Value>
constexpr bool is_chosen_at_birth(Value value) {
    return static_cast<int>(value) == species_value_variable;
}

/// The quality of an item that a species is born with.
enum class DropKind : std::int32_t { given = 0, good = 2, great = 4, normal = 32 };

/// What the player has learnt about a species.
struct SpeciesLore {
    static constexpr std::int16_t max_count = 32767;
    static constexpr std::uint8_t fully_known = 255;

    std::int16_t sightings = 0;
    std::int16_t player_deaths = 0;
    std::int16_t deaths = 0; ///< Of its members in this game, seen or not.
    std::int16_t kills = 0;  ///< The deaths that the player witnessed in this game.
    std::int16_t total_kills = 0;
    std::uint8_t wake = 0;
    std::uint8_t ignore = 0;
    std::array<std::uint8_t, max_blows> blows{};
    std::array<std::uint8_t, 2> drops{};
    std::uint8_t power_uses = 0;
    bool probed = false;
    /// One bit for each monster power that was seen cast, counted from the first power trait.
    std::array<std::uint32_t, 3> seen_powers{};

    friend bool operator==(const SpeciesLore&, const SpeciesLore&) = default;
};

struct Species {
    static constexpr int max_escorts = 12;
    static constexpr int max_drops = 47;

    std::string name; ///< Empty in an unused row.
    std::string e_name;
    std::string text;
    std::string e_text;
    std::int16_t index = 0;
    std::int16_t base_index = 0;
    Race race1{};
    Race race2{};
    Sex sex{};
    Class class_idx{};
    std::int16_t patron = 0; ///< A species number, as are the parents.
    std::int16_t father = 0;
    std::int16_t mother = 0;
    Personality personality{};
    Realm realm1{};
    Realm realm2{};
    std::uint32_t authority = 0;
    std::int32_t age = 0;
    std::int16_t social_class = 0;
    StatValues stats{}; ///< Ten times the stat.
    StatValues stat_maxima{};
    BodySizes sizes;
    std::int16_t divine_rank = 0;
    std::int16_t ac = 0;
    std::int16_t sleep = 0;
    std::uint8_t detection_range = 0;
    std::int16_t speed_mod = 0; ///< Relative to normal speed.

    std::array<std::int16_t, max_escorts> escort_species{};
    std::array<std::int16_t, max_escorts> escort_dice_num{};
    std::array<std::int16_t, max_escorts> escort_dice_sides{};

    // The items that a member is born with. A chance of 0 ends the list.
    std::array<std::int16_t, max_drops> drop_a{}; ///< Artifact number.
    std::array<std::int16_t, max_drops> drop_b{}; ///< Tval.
    std::array<std::int16_t, max_drops> drop_c{}; ///< Sval.
    std::array<std::int16_t, max_drops> drop_chance{};
    std::array<DropKind, max_drops> drop_kind{};
    std::array<std::int16_t, max_drops> drop_ego{};

    std::int32_t exp = 0;
    std::uint8_t spell_freq = 0; ///< Percent.
    trait_level_table trait_levels;
    Blows blows{};
    std::int16_t evolves_into = 0;
    std::int32_t evolve_exp = 0;
    std::uint8_t level = 0;
    std::uint8_t rarity = 0;
    Colour colour{};
    char symbol = 0;

    // Changed in play.
    Colour current_colour{};
    char current_symbol = 0;
    std::uint8_t max_alive = 0;
    std::uint8_t alive_count = 0;
    std::int16_t floor_id = 0; ///< Where a member of a species of limited number was last placed.
    SpeciesLore lore;

    /// Whether the species lists the trait, at whatever level.
    bool has(Trait trait) const { return trait_levels.has(trait); }
    bool is_unique() const { return has(Trait::one_of_a_kind); }
};

inline InfoTable<Species> species_info;
