/*
 * Checks the game data as a whole: it starts the game without a window on a scratch library,
 * begins a quick game and reads all data, then prints how many named records the tables hold. The
 * checks add what they find to one shared list, so a fault found by one does not keep the next
 * from running. That list is printed at the end and decides the exit code.
 */
#include <iostream>
#include <string>

#include "core/encoding.h"
#include "core/random.h"
#include "headless/verbs.h"
#include "model/artifact.h"
#include "model/dungeon.h"
#include "model/ego.h"
#include "model/game_run.h"
#include "model/object_kind.h"
#include "model/quest.h"
#include "model/race_info.h"
#include "model/species.h"
#include "model/town.h"
#include "model/vault.h"
#include "support/data_checks.h"
#include "support/quick_game.h"
#include "support/scripted_terminal.h"
#include "support/windowless_start.h"

namespace {

/// The rows that hold a record, leaving out the empty rows and the first row where it stands for "none".
template <typename Row>
int named_rows(const InfoTable<Row>& table, int first_row) {
    int count = 0;
    // With first_row 1 and five rows, of which row 3 has no name, the count is 3; row 0 is not
    // looked at.
    for (int number = first_row; number < table.count(); ++number) count += !table[number].name.empty();
    return count;
}

void print_counts() {
    int quests = 0;
    for (const quest_record& quest : quest_list) quests += quest.type != QuestType::none;
    std::cout << "species=" << named_rows(species_info, 1) << " kinds=" << named_rows(k_info, 1)
              << " artifacts=" << named_rows(a_info, 1) << " egos=" << named_rows(e_info, 1)
              << " races=" << named_rows(race_info, 0) << " vaults=" << named_rows(v_info, 0)
              << " towns=" << named_rows(town_list, 1) << " dungeons=" << named_rows(d_info, 1) << " quests=" << quests
              << '\n';
}

} // namespace

int check_data_verb(Arguments& arguments) {
    const int seed = arguments.take_number("--seed", 1);
    const auto folder = arguments.take_text("--dir");
    // A stray word ends the verb here, before the library is made or the game started.
    arguments.take_rest(0);

    // Start-up itself refuses a table that cannot be read, and a fixed feature that is missing.
    const ScratchLibrary library(folder);
    ScriptedTerminal screen;
    // A space is added whenever the keys run out, as nobody is there to press one.
    screen.on_keys_exhausted = [&screen] { screen.add_keys(" "); };
    start_up_without_window(library);
    seed_random(seed);
    begin_quick_game();
    character_ready = true;
    read_all_data();
    print_counts();

    DataFaults faults;
    check_data_references(faults);
    check_fixed_records(faults);
    check_species_pools(faults);
    check_rule_coverage(faults);
    check_help_links(faults);
    const int maps = check_map_reach(faults);
    for (const std::string& fault : faults) std::cout << cp932_to_utf8(fault) << '\n';
    std::cout << "maps=" << maps << " faults=" << faults.size() << '\n';
    return faults.empty() ? 0 : 1;
}
