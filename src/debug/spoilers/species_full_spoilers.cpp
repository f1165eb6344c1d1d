/*
 * Writes two files about species: mon-info.spo with a block of text for each named species, and
 * mon-evol.spo with the chains by which species evolve. Both start with the same header, which
 * also hands the file to the wrapped writer; the blocks then go through that writer, while the
 * chains are printed straight to the file. The order of species and the colour names are shared
 * with the short species table, so the lists agree.
 */
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "creature/body.h"
#include "debug/monster_spoilers.h"
#include "debug/spoilers/species_spoiler_list.h"
#include "debug/spoilers/spoiler_file.h"
#include "debug/spoilers/wrapped_paragraphs.h"
#include "model/species.h"

namespace {

// A size of 999 is printed as it is; from 1000 on the block shows asterisks.
constexpr int largest_shown_size = 999;
/// The chains of evolution are cut here, which also ends a species that becomes itself.
constexpr int longest_chain = 64;

// Formats a piece of text and passes it to the wrapped writer. It takes no file, so
// start_wrapped_spoiler_text must have been called with one before.
template <typename... Arguments>
void wrapped(std::string_view format, const Arguments&... arguments) {
    spoiler_write_wrapped(format_text(format, arguments...));
}

// Has to come before the first species block, because it names the file that the wrapped text goes
// to.
void write_spoiler_header(File& file) {
    start_wrapped_spoiler_text(file);
    wrapped("Monster Spoilers for Quellmire Version %d.%d.%d\n", spoiler_version[0], spoiler_version[1],
            spoiler_version[2]);
    wrapped("------------------------------------------\n\n");
}

/// The mean of the two forms, in centimetres.
std::string mean_height_text(int sum) {
    // Takes the sum of the two heights and halves it within each division, so the limits are
    // doubled too. A sum of 1999 gives 999cm, and 2000 gives 2000 / 200, or 10m. Kilometres begin
    // at a sum of 2000000, shown as 10km.
    if (sum <= 1999) return format_text("%dcm  ", sum / 2);
    if (sum <= 1999999) return format_text("%dm   ", sum / 200);
    return format_text("%dkm  ", sum / 200000);
}

// Works like the height, from a sum in kilograms: 19999 gives 9999kg, 20000 gives 10t, and
// 20000000 gives 10Kt.
std::string mean_weight_text(int sum) {
    if (sum <= 19999) return format_text("%dkg  ", sum / 2);
    if (sum <= 19999999) return format_text("%dt   ", sum / 2000);
    return format_text("%dKt  ", sum / 2000000);
}

void write_species_block(int index) {
    const Species& species = species_info[index];
    wrapped("%s/%s  (", species.name, species.e_name);
    wrapped("%s", species_colour_name(species));
    wrapped(" '%c')\n", species.symbol);
    wrapped("=== ");
    wrapped("Num:%d  ", index);
    wrapped("Lev:%d  ", species.level);
    wrapped("Rar:%d  ", species.rarity);
    wrapped("Div:%d  ", species.divine_rank);
    // The sign is part of the format and the number is made positive, so -5 prints as Spd:-5 and 0
    // as Spd:+0.
    wrapped(species.speed_mod >= 0 ? "Spd:+%d  " : "Spd:-%d  ", std::abs(species.speed_mod));
    const BodySizes& sizes = species.sizes;
    wrapped("Height:");
    wrapped("%s", mean_height_text(sizes.male.height_base + sizes.female.height_base));
    wrapped("Weight:");
    wrapped("%s", mean_weight_text(sizes.male.weight_base + sizes.female.weight_base));
    const StatValues& stats = species.stats;
    // Stats are stored times ten, so 180 is shown as 18. These are the species' own stats; the
    // short table adds race, class and personality to them.
    wrapped("\n=== STR:%2d INT:%2d WIS:%2d DEX:%2d CON:%2d CHR:%2d\n=== ", stats[Stat::strength] / 10,
            stats[Stat::intelligence] / 10, stats[Stat::wisdom] / 10, stats[Stat::dexterity] / 10,
            stats[Stat::constitution] / 10, stats[Stat::charisma] / 10);
    const SpeciesHitInfo hits = species_hit_info(species);
    wrapped("Hp:%d (%dx%d%+d)  ", hits.hit_points, hits.dice, hits.sides, hits.constitution_bonus);
    wrapped("Ac:%d  ", species.ac);
    wrapped("Exp:%ld  ", static_cast<long>(species.exp));
    // The size is worked out from the mean height and mean weight, the same means as are printed
    // above, but before they are rounded to a larger unit.
    const int size = integer_fourth_root((sizes.male.height_base + sizes.female.height_base) / 2,
                                         (sizes.male.weight_base + sizes.female.weight_base) / 2);
    wrapped("Size:");
    wrapped(size > largest_shown_size ? std::string("***  ") : format_text("%d  ", size));
    wrapped("\n");
    if (!species.text.empty()) {
        spoiler_text_hook(species.text);
        wrapped("\n");
    }
    wrapped("\n");
    spoiler_write_wrapped(std::nullopt);
}

// Follows evolves_into until a species has no evolve_exp, the next number is not in the table, or
// the chain is full. The first species is put in at once, so a chain is never empty and front()
// can be used on it. A species that evolves into itself yields 64 copies of its own number.
std::vector<int> evolution_chain_from(int first) {
    std::vector<int> chain = {first};
    while (static_cast<int>(chain.size()) < longest_chain && species_info[chain.back()].evolve_exp != 0) {
        const int next = species_info[chain.back()].evolves_into;
        if (!species_info.contains(next)) break;
        chain.push_back(next);
    }
    return chain;
}

/// Whether `part` runs, whole and in order, somewhere inside `whole`.
bool evolution_chain_contained(const std::vector<int>& part, const std::vector<int>& whole) {
    if (part.size() > whole.size()) return false;
    return std::search(whole.begin(), whole.end(), part.begin(), part.end()) != whole.end();
}

// Compares the first members only. Each chain starts from a different species, so two chains never
// tie.
bool evolution_chain_before(const std::vector<int>& a, const std::vector<int>& b) {
    return species_spoiler_before(a.front(), b.front());
}

} // namespace

void write_species_full_spoilers() {
    File file = open_spoiler_file("mon-info.spo");
    if (!file) return;
    write_spoiler_header(file);
    for (const int index : species_in_spoiler_order()) write_species_block(index);
    close_spoiler_file(file);
}

void write_species_evolution_spoilers() {
    File file = open_spoiler_file("mon-evol.spo");
    if (!file) return;
    write_spoiler_header(file);
    std::vector<std::vector<int>> chains;
    // Each species that can evolve starts a chain, so a line from A to B to C gives both {A, B, C}
    // and {B, C}. The second lies inside the first and is dropped below.
    for (int index = 1; index < species_info.count(); ++index) {
        if (species_info[index].evolve_exp != 0) chains.push_back(evolution_chain_from(index));
    }
    std::vector<bool> dropped(chains.size(), false);
    for (std::size_t i = 0; i < chains.size(); ++i) {
        for (std::size_t j = 0; j < chains.size() && !dropped[i]; ++j) {
            // Chains already dropped need not be compared with: whatever contains one of them also
            // contains its parts. Chains that merely meet, such as {A, C} and {B, C}, are both
            // kept.
            if (j != i && !dropped[j] && evolution_chain_contained(chains[i], chains[j])) dropped[i] = true;
        }
    }
    std::vector<std::vector<int>> kept;
    for (std::size_t i = 0; i < chains.size(); ++i) {
        if (!dropped[i]) kept.push_back(chains[i]);
    }
    std::stable_sort(kept.begin(), kept.end(), evolution_chain_before);
    for (const std::vector<int>& chain : kept) {
        const Species& first = species_info[chain.front()];
        file.print("[%d]: %s (レベル%d, '%c')\n", chain.front(), first.name, first.level, first.symbol);
        for (std::size_t k = 1; k < chain.size(); ++k) {
            const Species& species = species_info[chain[k]];
            // The indent grows by two spaces a step. The experience shown is that of the member
            // before, which is what it needs to become this one.
            file.print("%*s-(%ld)-> ", static_cast<int>(2 * k), "",
                       static_cast<long>(species_info[chain[k - 1]].evolve_exp));
            file.print("[%d]: ", chain[k]);
            file.print("%s (レベル%d, '%c')\n", species.name, species.level, species.symbol);
        }
        file.write("\n");
    }
    close_spoiler_file(file);
}
