/*
 * Runs the consistency checks over the game data, first as shipped and then with one kind of
 * damage after another. The tables are global, so each test breaks rows in place, runs a check and
 * looks for the matching fault among those returned. The damage does not reach the next test,
 * because the fixture loads all data again for each one.
 */
#include "support/data_checks.h"

#include <fstream>

#include <gmock/gmock.h>

#include "core/directories.h"
#include "core/encoding.h"
#include "core/format.h"
#include "data/allocation.h"
#include "model/artifact.h"
#include "model/artifact_id.h"
#include "model/quest.h"
#include "model/quest_id.h"
#include "model/species.h"
#include "model/species_id.h"
#include "model/store_preset.h"
#include "support/game_test.h"
#include "support/quick_game.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

class DataChecks : public LibraryTest {
protected:
    // The test framework builds a new fixture for every test, so this reload also repairs whatever
    // the test before it broke.
    DataChecks() {
        begin_quick_game();
        read_all_data();
    }

    static DataFaults run(void (*check)(DataFaults&)) {
        DataFaults faults;
        check(faults);
        // Faults may quote names in the game's own encoding, so they are converted before being
        // compared with or printed as UTF-8.
        for (std::string& fault : faults) fault = cp932_to_utf8(fault);
        return faults;
    }
};

TEST_F(DataChecks, TheShippedDataPassesEveryCheck) {
    EXPECT_THAT(run(check_data_references), IsEmpty());
    EXPECT_THAT(run(check_fixed_records), IsEmpty());
    EXPECT_THAT(run(check_species_pools), IsEmpty());
    EXPECT_THAT(run(check_rule_coverage), IsEmpty());
    EXPECT_THAT(run(check_help_links), IsEmpty());
    DataFaults faults;
    // This check also returns a count. Requiring it to be above zero keeps an empty fault list
    // from passing merely because nothing was looked at.
    EXPECT_GT(check_map_reach(faults), 0);
    EXPECT_THAT(faults, IsEmpty());
}

TEST_F(DataChecks, ReferencesToMissingRowsAreFound) {
    // A number past the end of the table, so that no row can answer to it whatever the data holds.
    const int missing_species = species_info.count() + 5;
    species_info[species_id::louse_king].escort_species[0] = static_cast<std::int16_t>(missing_species);
    a_info[artifact_id::light_phial].sval = 250;
    quest_list[quest_id::winning].species = static_cast<std::int16_t>(missing_species);
    store_pre_info[2].owner = 0;

    const DataFaults faults = run(check_data_references);
    EXPECT_THAT(faults, Contains(HasSubstr("species 1063: its underling")));
    EXPECT_THAT(faults, Contains(HasSubstr("artifact 1: its kind")));
    EXPECT_THAT(faults, Contains(HasSubstr("quest 18: its species")));
    EXPECT_THAT(faults, Contains(HasSubstr("store preset 2: its owner 0")));
}

TEST_F(DataChecks, MissingFixedRowsAndEmptyPoolsAreFound) {
    // An empty name is what makes a row count as missing here; its other fields stay filled.
    species_info[species_id::piranha].name.clear();
    a_info[artifact_id::rocket_launcher].name.clear();
    EXPECT_THAT(run(check_fixed_records), Contains(HasSubstr("species 70 is known to the rules")));
    EXPECT_THAT(run(check_fixed_records), Contains(HasSubstr("artifact 16 is known to the rules")));

    // Once piranhas and humans are never drawn, nobody answers a call for piranhas, nor for human kin.
    for (alloc_entry& entry : species_alloc_table) {
        // Setting the weight to zero keeps the entry in the table but out of every draw, so the
        // species still exists while its pool is empty.
        if (species_info[entry.index].symbol == 'p' || entry.index == species_id::piranha) entry.weight_a = 0;
    }
    const DataFaults faults = run(check_species_pools);
    EXPECT_THAT(faults, Contains(HasSubstr("summon type 65")));
    EXPECT_THAT(faults, Contains(HasSubstr("no kin of symbol p")));
}

TEST_F(DataChecks, ABlowOrPowerThatNobodyHasIsFound) {
    for (Species& species : species_info) {
        for (Blow& blow : species.blows) {
            // Spore blows become ordinary hits, which leaves that method without a user. The
            // traits are wiped for the same purpose, so no species has a power to cast.
            if (blow.method == BlowMethod::spore) blow.method = BlowMethod::hit;
        }
        species.trait_levels = {};
    }
    const DataFaults faults = run(check_rule_coverage);
    EXPECT_THAT(faults, Contains(HasSubstr(format_text("blow method %d", index_of(BlowMethod::spore)))));
    EXPECT_THAT(faults, Contains(HasSubstr("casts the power of trait")));
}

TEST_F(DataChecks, ALinkOrAnchorThatLeadsNowhereIsFound) {
    // The stream is a temporary and closes at the end of this statement, so the text is on disk
    // before the check reads it. The second link names a real help file, so only its anchor is at
    // fault.
    std::ofstream(help_dir + "/jstray.txt") << "***** [a] jnowhere.txt\n***** [b] joption.txt#NoSuchAnchor\n";
    const DataFaults faults = run(check_help_links);
    EXPECT_THAT(faults, Contains(HasSubstr("jnowhere.txt, which is not a help file")));
    EXPECT_THAT(faults, Contains(HasSubstr("joption.txt#NoSuchAnchor, which has no such anchor")));
}

} // namespace
