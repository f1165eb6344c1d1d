/*
 * Writes the parts of the dump that tell the character's past: quests, kills, karma, former races
 * and realms, and mutations. Quests and slain uniques are handled as lists of table numbers,
 * sorted by hooks and then printed. The sections on races, realms and mutations write nothing when
 * there is nothing to tell, while the others always print their heading.
 */
#include <algorithm>
#include <numeric>
#include <vector>

#include "core/file.h"
#include "core/flags.h"
#include "core/partition_sort.h"
#include "creature/karma.h"
#include "creature/titles.h"
#include "data/realm_names.h"
#include "game/command/symbol_query.h"
#include "magic/power/mutation.h"
#include "model/creature.h"
#include "model/quest.h"
#include "model/species.h"
#include "save/dump_sections.h"
#include "town/quest_dump.h"

namespace {

constexpr int named_uniques = 10;
constexpr int realm_bit_count = 10;

} // namespace

void dump_quest_section(File& file) {
    file.write("\n\n  [クエスト情報]\n");
    // The count is held at zero or above because a negative one would turn into a huge vector
    // size. The list is sorted once, and both quest dumps use that order.
    std::vector<int> quests(std::max(quest_list.count(), 0));
    std::iota(quests.begin(), quests.end(), 0);
    sort_with_hooks(quests, quest_compare_hook);
    file.write("\n");
    dump_completed_quests(file, quests);
    file.write("\n");
    dump_failed_quests(file, quests);
    file.write("\n");
}

void dump_kills(File& file) {
    file.write("\n  [倒したモンスター]\n\n");
    std::vector<int> uniques;
    long total = 0;
    for (int number = 1; number < species_info.count(); ++number) {
        const Species& species = species_info[number];
        if (species.name.empty()) continue;
        // A unique that can no longer appear counts as one kill, whatever its kill counter says;
        // everything else adds its counter. Two such uniques and 15 other kills give a total of
        // 17.
        if (species.is_unique() && species.max_alive == 0) {
            ++total;
            uniques.push_back(number);
        } else if (species.lore.kills > 0) {
            total += species.lore.kills;
        }
    }

    if (total < 1) {
        file.write("まだ敵を倒していません。\n");
        return;
    }
    if (uniques.empty()) {
        file.print("%ld体の敵を倒しています。\n", total);
        return;
    }
    const long unique_count = static_cast<long>(uniques.size());
    file.print("%ld体のユニーク・モンスターを含む、合計%ld体の敵を倒しています。\n", unique_count, total);
    sort_with_hooks(uniques, [](int a, int b) { return species_list_compare_hook(SpeciesSortKey::level, a, b); });
    file.print("\n《上位%ld体のユニーク・モンスター》\n", std::min<long>(named_uniques, unique_count));
    for (int shown = 0; shown < named_uniques && shown < unique_count; ++shown) {
        // Reads the sorted list from its end. With 12 uniques it takes entries 11 down to 2, ten
        // in all.
        const Species& species = species_info[uniques[uniques.size() - 1 - shown]];
        file.print("  %-40s (レベル%3d)\n", species.name, species.level);
    }
}

void dump_karma(File& file, const creature_record& creature) {
    const auto& axes = creature.alignment_axes;
    file.write("\n\n  [プレイヤーの業]\n\n");
    file.print("属性 : %s\n",
               format_text("善[%d]/悪[%d]/秩序[%d]/混沌[%d]/天秤[%d]", axes[Alignment::good], axes[Alignment::evil],
                           axes[Alignment::order], axes[Alignment::chaos], axes[Alignment::balance]));
    file.write("\n");
    write_karma_lines(file);
}

void dump_former_races(File& file, const creature_record& creature) {
    if (creature.former_races[0] == 0 && creature.former_races[1] == 0) return;
    // The title is composed from a copy that carries the birth races, so the real creature keeps
    // its present ones.
    creature_record as_born = creature;
    as_born.race1 = creature.birth_race1;
    as_born.race2 = creature.birth_race2;
    file.print("\n\n あなたは%sとして生まれた。", compose_race_form_title(as_born));
    for (int number = 0; number < race_count; ++number) {
        const auto race = static_cast<Race>(number);
        // The birth race is skipped, as the opening sentence has already told it.
        if (race == creature.birth_race1 || !creature.had_former_race(race)) continue;
        file.print("\n あなたはかつて%sだった。", race_name(race));
    }
    file.write("\n");
}

void dump_former_realms(File& file, const creature_record& creature) {
    if (creature.former_realms == 0) return;
    file.write("\n");
    for (int bit = 0; bit < realm_bit_count; ++bit) {
        // Realm numbers begin at 1 and bits at 0, so bit 0 asks for realm 1 and bit 9 for realm
        // 10.
        const auto realm = static_cast<Realm>(bit + 1);
        if (creature.had_former_realm(realm)) file.print("\n あなたはかつて%s魔法を使えた。", realm_name(realm));
    }
    file.write("\n");
}

void dump_mutations(File& file, const creature_record& creature) {
    if (std::ranges::all_of(creature.mutation_words, [](std::uint32_t word) { return word == 0; })) return;
    file.write("\n\n  [突然変異]\n\n");
    write_mutation_text(file, creature);
}
