/*
 * Writes report pages on species, bounties, pets and home stock. Each page passes show_report a
 * function that fills a File from global data such as species_info and store_list. The two species
 * pages collect their numbers with species_by_level, which takes a filter and sorts by level; the
 * living uniques are also counted into a census printed above the names. A unique counts as dead
 * when its max_alive is 0, and the kill page takes that as one kill.
 */
#include "ui/knowledge/list_pages.h"

#include <array>
#include <string>
#include <vector>

#include "core/file.h"
#include "core/file_viewer.h"
#include "core/partition_sort.h"
#include "game/command/symbol_query.h"
#include "game/target/look.h"
#include "model/options.h"
#include "model/species.h"
#include "model/store.h"
#include "monster/describe.h"
#include "monster/monster_list.h"
#include "monster/pet/pets.h"
#include "object/describe/describe_object.h"
#include "town/bounty.h"

namespace {

constexpr int band_width = 10;
// Must be a multiple of band_width, as it sizes the array of bands: 100 / 10 gives ten bands.
constexpr int deepest_banded_level = 100;
constexpr int rarest_listed = 100;
constexpr std::string_view rule_line = "----------------------------------------------\n";

bool is_dead_unique(const Species& species) {
    return species.is_unique() && species.max_alive == 0;
}

/// A unique that is listed among the living: seen, met at random and not yet killed.
bool is_listed_living_unique(const Species& species) {
    if (!species.is_unique() || species.name.empty() || species.max_alive == 0) return false;
    if (species.lore.sightings == 0 && !cheat_know) return false;
    // Rarity 0 bars even a quest monster; above 100, only a quest monster is still listed.
    if (species.rarity == 0) return false;
    return species.rarity <= rarest_listed || species.has(Trait::quest_monster);
}

// Starts at number 1, so species 0 is never offered to the filter.
std::vector<int> species_by_level(bool (*listed)(const Species&)) {
    std::vector<int> list;
    for (int number = 1; number < species_info.count(); ++number) {
        if (listed(species_info[number])) list.push_back(number);
    }
    sort_with_hooks(list, [](int a, int b) { return species_list_compare_hook(SpeciesSortKey::level, a, b); });
    return list;
}

/// The living uniques counted on the surface, in bands of ten levels, and below level 100.
struct UniqueCensus {
    int surface = 0;
    std::array<int, deepest_banded_level / band_width> bands{};
    int deeper = 0;
    int total = 0;
};

UniqueCensus count_by_level(const std::vector<int>& uniques) {
    UniqueCensus census;
    for (const int number : uniques) {
        const int level = species_info[number].level;
        if (level == 0) {
            ++census.surface;
        } else if (level <= deepest_banded_level) {
            // Level 10 gives 9 / 10 = 0, level 11 gives 1 and level 100 gives 9, the last band.
            // Level 0 must be taken out earlier, as -1 / 10 is also 0 and would count it in the
            // first band.
            ++census.bands[(level - 1) / band_width];
        } else {
            ++census.deeper;
        }
        ++census.total;
    }
    return census;
}

void write_census(File& file, const UniqueCensus& census) {
    if (census.surface > 0) file.print("     地上  生存: %3d体\n", census.surface);
    // Bands are printed up to the last occupied one, empty ones between included: uniques at
    // levels 5 and 35 give four lines with 1, 0, 0 and 1.
    int last_band = -1;
    for (int band = 0; band < static_cast<int>(census.bands.size()); ++band) {
        if (census.bands[band] > 0) last_band = band;
    }
    for (int band = 0; band <= last_band; ++band) {
        file.print("%3d-%3d階  生存: %3d体\n", band * band_width + 1, (band + 1) * band_width, census.bands[band]);
    }
    if (census.deeper > 0) file.print("101-   階  生存: %3d体\n", census.deeper);
    if (census.total > 0) {
        file.write("---------  -----------\n");
        file.print("     合計  生存: %3d体\n\n", census.total);
    } else {
        file.write("現在は既知の生存ユニークはいません。\n");
    }
}

bool is_named(const Species& species) {
    return !species.name.empty();
}

// A dead unique adds 1 whatever its lore.kills says, other species add their lore.kills, and a
// living unique adds nothing. write_kill_line applies the same rule to a single species, so change
// both together.
long total_kills() {
    long total = 0;
    for (int number = 1; number < species_info.count(); ++number) {
        const Species& species = species_info[number];
        if (is_dead_unique(species)) {
            ++total;
        } else if (!species.is_unique() && species.lore.kills > 0) {
            total += species.lore.kills;
        }
    }
    return species_info.count() < 2 ? 0 : total;
}

/// One kill line for a species; the number of kills it stands for, 0 when it writes none.
long write_kill_line(File& file, const Species& species) {
    if (is_dead_unique(species)) {
        file.print("     %s\n", species.name);
        return 1;
    }
    if (species.is_unique() || species.lore.kills <= 0) return 0;
    // Symbols 'p' and 't' are counted with 人, the others with 体.
    const bool human = species.symbol == 'p' || species.symbol == 't';
    file.print(human ? "     %3d 人の %s\n" : "     %3d 体の %s\n", species.lore.kills, species.name);
    return species.lore.kills;
}

} // namespace

void living_uniques_page() {
    const std::vector<int> uniques = species_by_level(is_listed_living_unique);
    // The list is captured by reference, so the writer has to run before this function returns.
    show_report("まだ生きているユニーク・モンスター", [&uniques](File& file) {
        write_census(file, count_by_level(uniques));
        for (const int number : uniques) {
            file.print("     %s (レベル%d)\n", species_info[number].name, species_info[number].level);
        }
    });
}

void kill_count_page() {
    show_report("倒した敵の数", [](File& file) {
        const long total = total_kills();
        if (total == 0) {
            file.write("あなたはまだ敵を倒していない。\n\n");
        } else {
            file.print("あなたは%ld体の敵を倒している。\n\n", total);
        }
        unsigned long listed = 0;
        // The foot sums the counts returned for the lines written, in a pass separate from
        // total_kills.
        for (const int number : species_by_level(is_named)) listed += write_kill_line(file, species_info[number]);
        file.write(rule_line);
        file.print("    合計: %lu 体を倒した。\n", listed);
    });
}

void wanted_list_page() {
    show_report("賞金首の一覧", [](File& file) {
        const bool has_target = today_target_species > 0 && species_info.contains(today_target_species);
        file.print("今日のターゲット : %s\n",
                   has_target ? species_info[today_target_species].name : std::string("不明"));
        file.write("\n");
        file.write("賞金首リスト\n");
        file.write(rule_line);
        bool any = false;
        for (const int species : wanted_species) {
            // Entries of 0 or less, entries from bounty_paid_offset up and numbers unknown to
            // species_info are passed over. When that leaves none, the page says so.
            if (species <= 0 || species >= bounty_paid_offset || !species_info.contains(species)) continue;
            file.print("%s\n", species_info[species].name);
            any = true;
        }
        if (!any) file.print("\n%s\n", "賞金首はもう残っていません。");
    });
}

void current_pets_page() {
    show_report("現在のペット", [](File& file) {
        int count = 0;
        for (const creature_record& monster : living_monsters_last_first()) {
            if (!monster.is_pet()) continue;
            file.print("%s (%s)\n", describe_creature(monster, Describe::indefinite | Describe::assume_visible),
                       describe_monster_health(monster, false));
            // Counts just the pets, so the total can be 0; the foot and the upkeep are written
            // even then.
            ++count;
        }
        file.write(rule_line);
        file.print("    合計: %d 体のペット\n", count);
        file.print(" 維持コスト: %d%% MP\n", pet_upkeep());
    });
}

void home_items_page() {
    show_report("我が家のアイテム", [](File& file) {
        for (const store_record& store : store_list) {
            // Every home in store_list is listed, one after another with no heading; a home
            // without stock writes nothing.
            if (!store.is_home()) continue;
            for (const object_record& object : store.stock) file.print("%s\n", describe_object(object));
        }
    });
}
