/*
 * Picks the activation number that a random artifact carries in `xtra2`. The theme's own list is
 * tried once: its candidates are rolled in order, the winner may give way to a partner, and the
 * result must then pass the theme's acceptance roll. When the theme has no list or that roll
 * fails, numbers are drawn evenly from the full range until one passes the acceptance chance of
 * its rarity row.
 */
#include "object/artifact/activation_choice.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/random.h"
#include "object/artifact/activation_id.h"

namespace {

using namespace activation_id;
using Theme = ArtifactTheme;

/// An acceptance chance must exceed a roll of 1 to 100.
constexpr int certain = 101;
// This lies above the highest number named in activation_id, which is 126; draws beyond that find
// no rarity row and are rolled again.
constexpr int highest_activation_number = 255;

/// Taken with `chances` in `out_of`. A candidate with a partner then draws again between the two: its own
/// activation with `own_chances` in `own_out_of`, else the partner's.
struct Candidate {
    int activation;
    int chances = 1;
    int out_of = 1;
    int partner = 0;
    int own_chances = 1;
    int own_out_of = 1;

    // For the priestly cure_wounds, once taken, 5 in 6 keep it and 1 in 6 turn to
    // restore_experience. Without a partner no second roll is made.
    int pick() const {
        if (partner == 0 || random_below(own_out_of) < own_chances) return activation;
        return partner;
    }
};

struct ThemeActivations {
    Theme theme;
    std::vector<Candidate> candidates; ///< Tried in turn; the last is certain.
    int acceptance = certain;
};

// A chance applies only to what the candidates before it left over. Electricity gives the bolt 2
// in 3, the ball 4 in 5 of the remaining third, or 4 in 15, and the great ball the last 1 in 15.
const ThemeActivations theme_activations[] = {
    {Theme::electricity, {{lightning_bolt, 2, 3}, {lightning_ball, 4, 5}, {great_lightning_ball}}},
    {Theme::poison, {{stinking_cloud}}},
    {Theme::fire, {{fire_bolt, 2, 3}, {small_fire_ball, 4, 5}, {great_fire_ball}}},
    {Theme::cold, {{cold_bolt, 2, 3}, {small_cold_ball, 2, 3}, {cold_ball, 2, 3}, {great_cold_ball}}},
    {Theme::chaos, {{call_chaos, 5, 6}, {summon_demon}}, 50},
    {Theme::priestly,
     {{control_undead, 1, 13},
      {banish_evil, 1, 12},
      {dispel_evil, 1, 11},
      {protection_from_evil, 1, 10},
      {great_healing, 1, 9},
      {healing, 1, 8},
      {cure_wounds, 6, 7, restore_experience, 5, 6},
      {restore_all}}},
    {Theme::necromantic,
     {{wraith_form, 1, 66},
      {dispel_good, 1, 13},
      {mass_genocide, 1, 9},
      {genocide, 1, 8},
      {summon_undead, 1, 13},
      {vampiric_drain, 8, 9, control_undead, 5, 6},
      {great_vampiric_drain}}},
    {Theme::law, {{banish_evil, 1, 8}, {protection_from_evil, 3, 4}, {dispel_evil}}},
    {Theme::rogue, {{haste, 1, 50}, {sleep_adjacent, 1, 4}, {identify, 2, 3, full_identify, 7, 8}, {detect_all}}},
    {Theme::mage, {{summon_elemental, 1, 20}, {telepathy, 9, 10, explosive_rune, 4, 5}, {summon_phantom}}, 66},
    {Theme::warrior, {{heroism, 99, 100}, {invulnerability}}, 80},
    {Theme::ranger,
     {{charm_animals, 1, 20},
      {summon_animal, 1, 7},
      {charm_animal, 1, 6},
      {resist_elements, 1, 4},
      {cure_poison, 2, 3},
      {satisfy_hunger}}},
};

struct Rarity {
    int acceptance;
    std::vector<int> activations;
};

const Rarity rarities[] = {
    {101,
     {sunlight, magic_missile, stinking_cloud, lightning_bolt, acid_bolt, cold_bolt, fire_bolt, confuse_monster,
      sleep_adjacent, earthquake, cure_light_wounds, cure_wounds, cure_poison, heroism, light, light_and_map,
      destroy_doors, stone_to_mud, teleport}},
    {85,
     {small_cold_ball, small_fire_ball, drain_life, teleport_away, telepathy, resist_elements, detect_all,
      satisfy_hunger, recharge, recall}},
    {66, {great_drain_life, vampiric_drain, arrow, great_fire_ball, restore_experience}},
    {50, {great_cold_ball, great_lightning_ball, whirlwind, great_vampiric_drain, charm_animal}},
    {25,
     {call_chaos, rocket, charm_animals, charm_monsters, summon_elemental, healing, haste, full_identify,
      warding_glyph}},
    {33,
     {dispel_evil, element_breath, dispel_good, banish_evil, genocide, mass_genocide, control_undead, charm_monster,
      summon_phantom, restore_all, explosive_rune}},
    {75, {terror, protection_from_evil, identify}},
    {40, {summon_animal}},
    {5, {summon_demon, summon_undead, wraith_form, invulnerability, alchemy}},
    {10, {great_healing, long_haste, detect_and_identify, dimension_door}},
};

bool is_accepted(int acceptance) {
    // The comparison is strict: 50 passes on rolls 1 to 49, 101 on every roll, and 0 on none.
    return roll_die(100) < acceptance;
}

std::optional<int> roll_theme_activation(Theme theme) {
    const auto* row = std::ranges::find(theme_activations, theme, &ThemeActivations::theme);
    if (row == std::end(theme_activations)) return std::nullopt;

    const auto chosen = std::ranges::find_if(
        row->candidates, [](const Candidate& candidate) { return random_below(candidate.out_of) < candidate.chances; });
    // The search surely hits because the last candidate has the default 1 in 1, so `chosen` can be
    // read without a check for the end.
    const int activation = chosen->pick();
    if (!is_accepted(row->acceptance)) return std::nullopt;
    return activation;
}

int acceptance_of(int activation) {
    for (const Rarity& rarity : rarities) {
        if (std::ranges::count(rarity.activations, activation) != 0) return rarity.acceptance;
    }
    // Zero can never be accepted, so gaps in the numbering, and numbers without a row, stay out of
    // the free draw.
    return 0;
}

int roll_any_activation() {
    // The loop ends because rows with 101 exist: a draw of sunlight, for one, is taken at once.
    while (true) {
        const int activation = roll_die(highest_activation_number);
        if (is_accepted(acceptance_of(activation))) return activation;
    }
}

} // namespace

void choose_artifact_activation(ArtifactTheme theme, object_record& object) {
    const auto themed = roll_theme_activation(theme);
    object.xtra2 = themed ? *themed : roll_any_activation();
    object.extra_flags.set(ObjectFlag::activate);
    object.timeout = 0;
}
