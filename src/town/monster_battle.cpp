/*
 * Runs the betting on battles between four monsters. A lineup is drawn for a level tied to the
 * player's deepest descent, each contestant gets an estimated power, and the odds follow from its
 * share of the total. Lineup and odds live in shared variables and last 2500 turns, so coming back
 * soon shows the same field. Placing a bet records the stake and possible payout there, takes the
 * gold, and sets the flags that move the player from the building to the battle.
 */
#include "town/monster_battle.h"

#include <algorithm>
#include <limits>
#include <span>

#include "core/format.h"
#include "core/key_input.h"
#include "core/keys.h"
#include "core/message.h"
#include "core/random.h"
#include "core/saved_screen.h"
#include "core/scoped_value.h"
#include "core/screen_text.h"
#include "creature/timed_effects.h"
#include "creature/traits.h"
#include "model/creature.h"
#include "model/dungeon.h"
#include "model/floor_change_mode.h"
#include "model/game_time.h"
#include "model/location.h"
#include "model/species.h"
#include "monster/placement/species_choice.h"
#include "town/building.h"
#include "town/indoors.h"
#include "town/purse.h"
#include "town/wager.h"

namespace {

creature_record& player = player_creature;

constexpr int lowest_battle_level = 6;
constexpr int deepest_battle_reach = 122;
constexpr int weak_field_level = 45;
constexpr int lineup_lifetime = 2500;
constexpr int lowest_odds = 101;

// A fraction applied to the estimated power of the listed species numbers.
struct PowerFactor {
    int numerator;
    int denominator;
    std::span<const int> species;
};

constexpr int quartered[] = {100, 975, 1003};
constexpr int halved[] = {133, 477};
constexpr int three_quarters[] = {138, 518, 558, 577, 658, 690, 742, 774, 776, 789, 794, 799, 890, 916, 917, 948};
constexpr int three_fifths[] = {664, 733, 781, 808, 809, 810};
constexpr int four_thirds[] = {205, 314, 315, 498, 517, 540, 600, 640, 648, 682, 744,
                               768, 769, 786, 793, 807, 857, 874, 896, 929, 988, 989};
constexpr int three_halves[] = {283, 354, 355, 358, 359, 441, 555, 587, 588, 589,  598, 616,
                                660, 698, 725, 726, 739, 751, 752, 811, 830, 832,  838, 855,
                                861, 862, 872, 886, 887, 897, 932, 963, 967, 1000, 1031};
constexpr int five_thirds[] = {816, 843, 859, 1013};
constexpr int doubled[] = {357, 385, 847};
constexpr int tripled[] = {849, 867};
constexpr int ninefold[] = {873};
constexpr int overwhelming[] = {871};

/// The bookmaker's opinion of particular species, beyond what their traits tell.
constexpr PowerFactor species_factors[] = {
    {1, 4, quartered},   {1, 2, halved},       {3, 4, three_quarters},    {3, 5, three_fifths},
    {4, 3, four_thirds}, {3, 2, three_halves}, {5, 3, five_thirds},       {2, 1, doubled},
    {3, 1, tripled},     {9, 1, ninefold},     {100000, 1, overwhelming},
};

int base_power(const Species& species) {
    const int speed = species.speed_mod;
    if (speed == 0) return 3;
    return speed > 0 ? speed * 6 / 100 : (speed - 20) * 3 / 100;
}

int count_brand_proofs(const Species& species) {
    int count = 0;
    for (const Trait trait : {Trait::proof_acid_brand, Trait::proof_elec_brand, Trait::proof_fire_brand,
                              Trait::proof_cold_brand, Trait::proof_poison_brand}) {
        count += species.has(trait) ? 1 : 0;
    }
    return count;
}

// Estimates strength for the odds alone, in whole numbers, multiplying before dividing at each
// step. More than two brand proofs take the place of the spell bonuses: three give 11/10 and five
// give 15/10. The two erratic traits can both apply, each taking a tenth.
int contestant_power(int number) {
    const Species& species = species_info[number];
    // Wide enough for the factor of 100000; the result is narrowed after clamping.
    long long power = base_power(species);
    const int proofs = count_brand_proofs(species);
    if (proofs > 2) {
        power = power * (2 * proofs + 5) / 10;
    } else if (species.has(Trait::cast_invulnerability) || species.has(Trait::cast_heal_self)) {
        power = power * 4 / 3;
    } else if (species.has(Trait::cast_mana_drain)) {
        power = power * 11 / 10;
    }
    if (species.has(Trait::erratic_quarter)) power = power * 9 / 10;
    if (species.has(Trait::erratic_half)) power = power * 9 / 10;
    for (const PowerFactor& factor : species_factors) {
        if (std::ranges::find(factor.species, number) == factor.species.end()) continue;
        power = power * factor.numerator / factor.denominator;
        // At most one factor applies, the first whose list holds the number.
        break;
    }
    // The lower bound of 1 matters to set_odds, which divides by this value.
    return static_cast<int>(std::clamp<long long>(power, 1, std::numeric_limits<int>::max()));
}

// Draws from 6 up to 5 + reach, so a reach of 20 gives 6 to 25. A second draw happens with a 60%
// chance and another with 30%, and the highest is kept, which favours deeper levels.
int draw_battle_level() {
    int deepest = 0;
    for (const std::int16_t depth : deepest_level) deepest = std::max<int>(deepest, depth);
    const int reach = std::min(deepest, deepest_battle_reach);
    int level = lowest_battle_level + random_below(reach);
    for (const int chance : {60, 30}) {
        if (random_below(100) >= chance) continue;
        level = std::max(level, lowest_battle_level + random_below(reach));
    }
    return level;
}

bool is_fit_contestant(int number, int level, std::span<const std::int16_t> picked) {
    // Species 0 is no monster, so the draw is repeated.
    if (number == 0) return false;
    const Species& species = species_info[number];
    // One-of-a-kind monsters must be at least 10 levels below the battle: at level 40 one of level
    // 30 may enter, but one of level 31 may not.
    if ((species.is_unique() || species.has(Trait::one_alive_at_a_time)) && species.level + 10 > level) return false;
    return std::ranges::find(picked, number) == picked.end();
}

/// True when the field is weak: some contestant is below level 45.
bool pick_contestants(int level) {
    bool weak = false;
    for (int i = 0; i < battle_contestant_count; ++i) {
        // Covers the places already filled in this round, so leftovers from the previous lineup do
        // not count as duplicates.
        const std::span<const std::int16_t> earlier(battle_species.data(), i);
        int number = 0;
        do {
            // The battle flag is raised just for the choice of species and put back at the end of
            // each pass.
            const ScopedValue watching(in_monster_battle, true);
            number = choose_species_by_level(level);
        } while (!is_fit_contestant(number, level, earlier));
        battle_species[i] = static_cast<std::int16_t>(number);
        weak |= species_info[number].level < weak_field_level;
    }
    return weak;
}

/// False when the picks must be drawn again.
bool set_odds(bool weak_field) {
    std::array<int, battle_contestant_count> powers{};
    long long total = 0;
    for (int i = 0; i < battle_contestant_count; ++i) {
        powers[i] = contestant_power(battle_species[i]);
        total += powers[i];
    }
    for (int i = 0; i < battle_contestant_count; ++i) {
        // Odds are hundredths of the stake. Four equal powers give 4 * 60 = 240, or 2.40 times,
        // where an even return would be 400.
        long long odds = total * 60 / powers[i];
        // A weak field must have all its odds between 1.60 and 15.00. With powers 10, 10, 10 and
        // 30 the strongest gets 60 * 60 / 30 = 120, so the lineup is redrawn.
        if (weak_field && (odds < 160 || odds > 1500)) return false;
        // In a stronger field, a favourite below 1.60 is let through one time in twenty.
        if (odds < 160 && random_below(20) != 0) return false;
        // Odds under 1.01 become 1.01 to 1.05, so a win pays more than the stake.
        if (odds < lowest_odds) odds = lowest_odds + random_below(5);
        battle_odds[i] = static_cast<std::int32_t>(std::min<long long>(odds, std::numeric_limits<std::int32_t>::max()));
    }
    return true;
}

void show_contestants() {
    clear_building_rows(4, 10);
    put_text_at_default(4, 4, "モンスター                                                     倍率");
    for (int i = 0; i < battle_contestant_count; ++i) {
        const Species& species = species_info[battle_species[i]];
        // The spaces take as many columns as the suffix given to unique monsters.
        const std::string name = species.name + (species.is_unique() ? "もどき" : "      ");
        put_text_at_default(
            1, 5 + i, format_text("%d) %-58s  %4ld.%02ld倍", i + 1, name, battle_odds[i] / 100, battle_odds[i] % 100));
    }
    clear_line_and_put_text(0, 0, "どれに賭けますか:");
}

/// The contestant bet on, or nothing for ESC.
std::optional<int> choose_contestant() {
    while (true) {
        const int key = read_key();
        if (key == key::escape) return std::nullopt;
        if (key >= '1' && key < '1' + battle_contestant_count) return key - '1';
        beep_and_discard_keys();
    }
}

void place_bet(int chosen, int stake) {
    discard_keys_pending = true;
    const long long payout = static_cast<long long>(stake) * battle_odds[chosen] / 100;
    battle_chosen = chosen;
    // Small stakes can round down to no gain: 1 gold at 1.50 gives 1, which is raised to 2. The
    // sum is done in 64 bits before being capped.
    battle_payout = capped_gold(std::max<long long>(payout, stake + 1LL));
    pay_gold(stake);
    battle_stake = stake;
    clear_player_timed_effects();
    floor_change_mode |= FloorChange::keep;
    in_monster_battle = true;
    player.leaving_floor = true;
    // The battle runs only while the spectator waits for its turn.
    player.energy_to_act = std::max<std::int16_t>(player.energy_to_act, 1);
    leave_building = true;
}

} // namespace

// Admits species that can fight a battle to its end: no exploding blows and none of the listed
// traits. Blows that drain mana add no dice, so a species without other dice needs ranged or magic
// traits.
bool battle_species_filter(int number) {
    const Species& species = species_info[number];
    for (const Trait trait : {Trait::one_of_a_kind, Trait::stationary, Trait::breeds, Trait::flickers_out,
                              Trait::water_bound, Trait::shape_changer}) {
        if (species.has(trait)) return false;
    }
    int dice = 0;
    for (const Blow& blow : species.blows) {
        if (blow.method == BlowMethod::explode) return false;
        if (blow.effect != BlowEffect::dr_mana) dice += blow.dice_num;
    }
    if (dice > 0) return true;
    return species_has_ranged_traits(species) || species.has(Trait::cast_psycho_spear) ||
           species_has_magic_or_ranged_traits(species) || species_has_magic_traits(species);
}

void choose_battle_monsters() {
    const int level = draw_battle_level();
    // Must outlive the loop, as every draw in it relies on the filter.
    const ScopedSpeciesFilter filter(battle_species_filter);
    while (true) {
        const bool weak_field = pick_contestants(level);
        if (set_odds(weak_field)) return;
    }
}

bool monster_battle_bets() {
    // The lineup is renewed before the purse is checked, so even a penniless visitor can bring
    // about a new one.
    if (turn_counter - battle_lineup_turn > lineup_lifetime) {
        choose_battle_monsters();
        battle_lineup_turn = turn_counter;
    }
    show_message();
    const SavedScreen saved;
    if (player.gold <= 0) {
        show_message(penniless_reply);
        discard_keys_pending = true;
        return false;
    }

    show_contestants();
    const std::optional<int> chosen = choose_contestant();
    if (!chosen) return false;
    erase_row(4);
    for (int i = 0; i < battle_contestant_count; ++i) {
        if (i != *chosen) erase_row(5 + i);
    }
    const std::optional<int> stake = ask_for_stake("ＯＫ、１ゴールドでいこう。");
    if (!stake) return false;
    place_bet(*chosen, *stake);
    return true;
}
