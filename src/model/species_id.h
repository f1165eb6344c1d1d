#pragma once

#include <array>
#include <cstddef>

/// The rows of the species table that the rules refer to, each named for the part it plays.
namespace species_id {

inline constexpr int none = 0;
inline constexpr int player_template = 0;

// Summoned by name or as a summon type of their own.
inline constexpr int louse = 69;
inline constexpr int piranha = 70;
inline constexpr int ancient_wraith = 128;
inline constexpr int phantom_warrior = 152;
inline constexpr int blue_fiend = 189;
inline constexpr int phantom_beast = 385;
inline constexpr int dawn_legionary = 693;
inline constexpr int roll_call_rider = 696;
inline constexpr int idol_attendant = 921;
inline constexpr int brood_spawn = 930;
inline constexpr int first_companion = 1001;
inline constexpr int second_companion = 1002;
inline constexpr int grenade = 1023;
inline constexpr int octopus = 1065;

// Summoners with a following of their own.
inline constexpr int brood_parent = 931;
inline constexpr int grenadier = 1013;
inline constexpr int idol = 1054; ///< Its statue is embarrassing to own.
inline constexpr int louse_king = 1063;
inline constexpr int mold_spreader = 879;
inline constexpr int guardian_caller = 883;
inline constexpr int flood_lord = 854; ///< While it can still appear, those who call guardians may flood the floor.
inline constexpr std::array<int, 3> eagle_callers = {384, 410, 468};

// Gods and great powers.
inline constexpr int patron_of_race_7 = 1142;
inline constexpr int amber_patron = 859; ///< The only patron of the pure race 8.
inline constexpr int chaos_patron = 862; ///< The only patron of the pure race 9; drops the crown and the great hammer.
inline constexpr int roll_call_captain = 825;
inline constexpr int roll_call_master = 858;
inline constexpr int roll_call_overlord = 861;
inline constexpr int relic_keeper = 864;
inline constexpr std::array<int, 3> roll_callers = {roll_call_captain, roll_call_master, roll_call_overlord};
inline constexpr std::array<int, 3> relic_droppers = {amber_patron, roll_call_overlord, relic_keeper};
inline constexpr int strongest_challenger = 871; ///< Never leads a horde and is nobody's kin.

// Creatures that change, split or pretend.
inline constexpr int joined_twins = 932;
inline constexpr int first_twin = 933;
inline constexpr int second_twin = 934;
inline constexpr int second_life = 945; ///< Rises where `first_life` falls.
inline constexpr int first_life = 949;
inline constexpr int disguise = 964; ///< What a disguised monster looks like.
inline constexpr int shape_changer = 1040;
inline constexpr int shape_changer_lord = 1041;
inline constexpr int decoy_figure = 485; ///< Whom the ninja's decoy statue shows.

// Creatures with lines or habits of their own.
inline constexpr std::array<int, 3> silent_retreaters = {53, 54, 55};
inline constexpr int born_wounded = 159;
inline constexpr int heavy_treader = 816;
inline constexpr int time_tyrant = 878;
inline constexpr int time_mage = 880;
inline constexpr int fist_master = 936;
inline constexpr int fist_rival = 1018;
inline constexpr int shard_shouter = 963;
inline constexpr int loud_singer = 967;
inline constexpr int great_insulter = 1032;
inline constexpr int rare_beast = 926;
inline constexpr int arrow_doomed_dragon = 697;
inline constexpr int blade_doomed_dragon = 712;

// Starting pets.
inline constexpr int beastmaster_pet = 955;
inline constexpr int cavalry_pet = 956;

// Special drops.
inline constexpr int rare_sword_dropper = 523;
inline constexpr int book_dropper = 557;
inline constexpr int swordless_blade = 698; ///< Has the symbol of a sword, yet leaves none.
inline constexpr int broken_sword_dropper = 953;
inline constexpr int golden_can_dropper = 1010;
inline constexpr int silver_can_dropper = 1011; ///< Leaves a can at every fifth kill.
inline constexpr std::array<int, 4> without_symbol_drop = {242, 815, dawn_legionary, grenadier};

// Themes of summons, nests and pits.
inline constexpr std::array<int, 6> knights = {97, 147, 699, 938, 1037, 1038};
inline constexpr std::array<int, 13> church_folk = {45, 97, 109, 147, 225, 370, 492, 699, 870, 938, 1037, 1038, 1047};
inline constexpr std::array<int, 10> dark_elves = {122, 178, 182, 226, 348, 375, 400, 564, 657, 886};

/// The opponents of the arena's ladder, weakest first.
inline constexpr std::array<int, 39> arena_ladder = {
    1059, 1060, 1097, 230, 241, 255, 270, 285, 293,  321,  348, 367, 395, 396, 403, 417, 436, 453, 464, 471,
    479,  490,  504,  539, 569, 593, 621, 623, 1061, 1062, 657, 666, 702, 720, 768, 786, 798, 988, 847};

/// Whether `species` is in one of the lists above.
template <std::size_t Size>
constexpr bool is_among(int species, const std::array<int, Size>& list) {
    for (const int member : list) {
        if (member == species) return true;
    }
    return false;
}

} // namespace species_id
