/*
 * Chooses what kind of monsters fill a nest or a pit. pick_room_theme draws a row from a table by
 * level and mask; the row's function makes a ThemeChoice, a test on species numbers with a suffix.
 * Some themes test fixed properties, others first draw a model species and accept what matches it.
 */
#include "world/generate/room/room_themes.h"

#include <algorithm>
#include <vector>

#include "core/format.h"
#include "core/random.h"
#include "core/text.h"
#include "creature/kinds.h"
#include "model/location.h"
#include "model/species.h"
#include "model/species_id.h"
#include "world/generate/room/nests_and_pits.h"

namespace {

/// It would kill its neighbours.
bool is_predator(const Species& species) {
    return species.has(Trait::attacks_weaker) && !species.has(Trait::makes_no_melee);
}

bool is_living_of_race(const Species& species, Race common, Race greater) {
    // Either race will do, and the undead are shut out even when the race fits.
    return (is_one_of(species.race1, common, greater) || is_one_of(species.race2, common, greater)) &&
           !is_undead_species(species);
}

bool suits_jellies(const Species& species) {
    return !is_predator(species) && contains_char("ijm,", species.symbol);
}

bool suits_mimics(const Species& species) {
    return contains_char("!$&(/=?[\\|", species.symbol);
}

bool suits_madness(const Species& species) {
    return !is_predator(species) && species.has(Trait::horrifying);
}

bool suits_kennel(const Species& species) {
    return is_one_of(species.symbol, 'C', 'Z');
}

bool suits_church(const Species& species) {
    // These two are refused first, or the symbol test and the list below could let them in.
    if (is_one_of(species.index, species_id::golden_can_dropper, species_id::silver_can_dropper)) return false;
    return species.symbol == 'A' || species_id::is_among(species.index, species_id::church_folk);
}

bool suits_orcs(const Species& species) {
    return is_living_of_race(species, Race::orc, Race::uruk);
}

bool suits_trolls(const Species& species) {
    return is_living_of_race(species, Race::troll, Race::olog);
}

bool suits_giants(const Species& species) {
    return is_giant_species(species) && !is_undead_species(species);
}

bool suits_dragons(const Species& species) {
    return is_dragon_species(species) && !is_undead_species(species);
}

bool suits_demons(const Species& species) {
    return !is_predator(species) && is_demon_species(species);
}

bool suits_dark_elves(const Species& species) {
    return species_id::is_among(species.index, species_id::dark_elves);
}

template <typename Test>
ThemeChoice choice_of(Test suits, std::string suffix = {}) {
    // Suitability is tested first, for every theme built here. `suits` is copied into the closure,
    // which outlives this call.
    return {[suits](int number) { return is_vault_suitable_species(number) && suits(species_info[number]); },
            std::move(suffix)};
}

// The test is a template argument so that a table row can hold a plain function that needs no
// arguments.
template <bool (*Suits)(const Species&)>
ThemeChoice fixed_choice() {
    return choice_of(Suits);
}

const Species& draw_model_species() {
    // The filter has to stay alive until the species is drawn. Asking for 10 levels below the
    // present one allows stronger models.
    const ScopedSpeciesFilter filter({}, is_vault_suitable_species);
    return species_info[choose_species_by_level(current_level + 10)];
}

ThemeChoice choose_clones() {
    const Species& model = draw_model_species();
    // The closure refers to the entry in species_info, not to a local copy, and comparing
    // addresses accepts just that one species.
    return choice_of([&model](const Species& species) { return &species == &model; }, format_text("(%s)", model.name));
}

ThemeChoice choose_symbol() {
    const char symbol = draw_model_species().symbol;
    return choice_of([symbol](const Species& species) { return !is_predator(species) && species.symbol == symbol; },
                     format_text("(%c)", symbol));
}

/// The breath colours of a dragon pit, by their element bits.
struct BreathColour {
    std::uint16_t elements;
    const char* name;
};

// 0x1F00 is the five single bits together.
constexpr BreathColour breath_colours[] = {{0x100, "(酸)"},   {0x200, "(稲妻)"}, {0x400, "(火炎)"},
                                           {0x800, "(冷気)"}, {0x1000, "(毒)"},  {0x1F00, "(万色)"}};

const char* breath_colour_name(std::uint16_t elements) {
    const auto found = std::ranges::find(breath_colours, elements, &BreathColour::elements);
    // Only exact values have a name: 0x300, two colours at once, gets the fallback.
    return found == std::end(breath_colours) ? "(未定義)" : found->name;
}

/// The colour only names the pit.
ThemeChoice choose_dragons() {
    return choice_of(suits_dragons, breath_colour_name(random_choice(breath_colours).elements));
}

// A row's position is its bit in the mask of pick_room_theme, so inserting a row shifts the bits
// of those after it.
constexpr RoomTheme nest_themes[] = {
    {"クローン", 5, 3, choose_clones},
    {"ゼリー", 5, 6, fixed_choice<suits_jellies>},
    {"シンボル(善)", 25, 2, choose_symbol},
    {"シンボル(悪)", 25, 2, choose_symbol},
    {"ミミック", 30, 4, fixed_choice<suits_mimics>},
    {"狂気", 70, 2, fixed_choice<suits_madness>},
    {"犬小屋", 45, 4, fixed_choice<suits_kennel>},
    {"動物園", 35, 5, fixed_choice<is_animal_species>},
    {"教会", 75, 4, fixed_choice<suits_church>},
    {"アンデッド", 75, 5, fixed_choice<is_undead_species>},
};

constexpr RoomTheme pit_themes[] = {
    {"オーク", 5, 6, fixed_choice<suits_orcs>},
    {"トロル", 20, 6, fixed_choice<suits_trolls>},
    {"ジャイアント", 50, 6, fixed_choice<suits_giants>},
    {"狂気", 80, 2, fixed_choice<suits_madness>},
    {"シンボル(善)", 70, 1, choose_symbol},
    {"シンボル(悪)", 70, 1, choose_symbol},
    {"教会", 65, 2, fixed_choice<suits_church>},
    {"ドラゴン", 70, 6, choose_dragons},
    {"デーモン", 80, 6, fixed_choice<suits_demons>},
    {"ダークエルフ", 45, 4, fixed_choice<suits_dark_elves>},
};

int weight_of(const RoomTheme& theme) {
    if (theme.min_level > current_level) return 0;
    // The weight shrinks as the level passes the minimum: chance 6 and minimum 5 give 768 / 5 =
    // 153 on level 5 and 768 / 25 = 30 on level 25. The added 5 keeps the divisor above zero at
    // the minimum itself.
    return theme.chance * 128 / (std::min<int>(current_level, 127) - theme.min_level + 5);
}

} // namespace

const std::span<const RoomTheme> nest_theme_table = nest_themes;
const std::span<const RoomTheme> pit_theme_table = pit_themes;

const RoomTheme* pick_room_theme(std::span<const RoomTheme> table, std::uint16_t mask) {
    std::vector<int> running_weights;
    int total = 0;
    for (std::size_t row = 0; row < table.size(); ++row) {
        if ((mask >> row & 1) != 0) total += weight_of(table[row]);
        running_weights.push_back(total);
    }
    // The mask or the level can rule out every row, and then there is nothing to draw from.
    if (total == 0) return nullptr;
    // Weights 10, 0 and 20 give totals 10, 10 and 30: a roll of 9 picks row 0, a roll of 10 picks
    // row 2. A row of weight 0 repeats the total before it and is never the first above the roll.
    return &table[std::ranges::upper_bound(running_weights, random_below(total)) - running_weights.begin()];
}
