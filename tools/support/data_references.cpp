/*
 * Reports each number in one data table that points to a row of another table that is absent or
 * has no name. check_data_references goes through the named species one by one, then hands over to
 * a helper for each other table. The helpers append to the same fault list and carry on after a
 * fault, so one run shows them all. read_all_data belongs before it, because a quest whose header
 * is still unread has type none and is passed over.
 */
#include "core/format.h"
#include "data/map_file.h"
#include "model/artifact.h"
#include "model/character_class.h"
#include "model/dungeon.h"
#include "model/ego.h"
#include "model/object_kind.h"
#include "model/personality.h"
#include "model/quest.h"
#include "model/race.h"
#include "model/race_info.h"
#include "model/realm.h"
#include "model/species.h"
#include "model/store_preset.h"
#include "monster/class_outfits.h"
#include "object/make/kind_choice.h"
#include "support/data_checks.h"
#include "world/wilderness/wilderness_map.h"

namespace {

// The table is asked whether it holds the number before it is indexed. A row without a name counts
// as missing, so pointing into a gap of the numbering is a fault too.
bool has_species(int number) {
    return species_info.contains(number) && !species_info[number].name.empty();
}

bool has_artifact(int number) {
    return a_info.contains(number) && !a_info[number].name.empty();
}

bool has_ego(int number) {
    return e_info.contains(number) && !e_info[number].name.empty();
}

/// A species' race, class, personality or realm: a row of its table, none, or chosen at birth.
template <typename Value>
bool is_identity(Value value, int table_size) {
    // The cast lets one test serve enums and plain numbers alike. Zero passes as an ordinary row.
    // With a table of 5 rows, 0 to 4 pass, while 5 passes only if it is the mark for none or for a
    // choice at birth.
    const int number = static_cast<int>(value);
    return (number >= 0 && number < table_size) || number == species_value_none || is_chosen_at_birth(value);
}

/// A species that a column names: none (0), one chosen at birth, or a species that exists.
bool is_species_column(int number) {
    return number == 0 || number == species_value_none || is_chosen_at_birth(number) || has_species(number);
}

// The six identity columns are measured against the size of their table, the three kin columns
// against the species that really exist.
void check_species_identity(const Species& species, DataFaults& faults) {
    // The message leaves out the bad value, so the column's label is what tells two faults of one
    // species apart.
    const auto complain = [&](const char* column) {
        faults.push_back(format_text("species %d: its %s names nothing", species.index, column));
    };
    if (!is_identity(species.race1, race_count)) complain("RACE1");
    if (!is_identity(species.race2, race_count)) complain("RACE2");
    if (!is_identity(species.class_idx, class_count)) complain("CLASS");
    if (!is_identity(species.personality, personality_count)) complain("CHARA");
    if (!is_identity(species.realm1, realm_count)) complain("RELM1");
    if (!is_identity(species.realm2, realm_count)) complain("RELM2");
    if (!is_species_column(species.patron)) complain("PATRON");
    if (!is_species_column(species.father)) complain("FATHER");
    if (!is_species_column(species.mother)) complain("MOTHER");
}

void check_species_lists(const Species& species, DataFaults& faults) {
    // A zero here is an empty slot and does not end the list, so escorts after it are still
    // checked.
    for (const std::int16_t escort : species.escort_species) {
        if (escort != 0 && !has_species(escort)) {
            faults.push_back(format_text("species %d: its underling %d does not exist", species.index, escort));
        }
    }
    // Unlike the escorts, the drops end at the first line with a chance of zero, and whatever
    // stands after it is not looked at. The bound is tested before the index.
    for (int line = 0; line < Species::max_drops && species.drop_chance[line] != 0; ++line) {
        const int artifact = species.drop_a[line];
        if (artifact != 0 && !has_artifact(artifact)) {
            faults.push_back(format_text("species %d: its artifact %d does not exist", species.index, artifact));
        }
        const int tval = species.drop_b[line];
        const int sval = species.drop_c[line];
        // Class and subtype count only when the line names no artifact. With artifact 0 and the
        // pair 23/4 the kind is looked up; with artifact 12 the same pair is ignored. A lookup
        // that gives 0 means that there is no such kind.
        if (artifact == 0 && tval != 0 && lookup_object_kind(static_cast<Tval>(tval), sval) == 0) {
            faults.push_back(
                format_text("species %d: it carries the kind %d/%d, which does not exist", species.index, tval, sval));
        }
        // The ego is judged apart from the rest of the line, so one line can give two faults, such
        // as a missing artifact and a missing ego.
        const int ego = species.drop_ego[line];
        if (ego != 0 && !has_ego(ego)) {
            faults.push_back(format_text("species %d: its ego %d does not exist", species.index, ego));
        }
    }
}

void check_artifacts(DataFaults& faults) {
    for (int number = 1; number < a_info.count(); ++number) {
        const Artifact& artifact = a_info[number];
        if (artifact.name.empty()) continue;
        if (lookup_object_kind(artifact.tval, artifact.sval) == 0) {
            faults.push_back(format_text("artifact %d: its kind %d/%d does not exist", number,
                                         static_cast<int>(artifact.tval), artifact.sval));
        }
        // Both conditions share one message, so a fault here means that either value, or both,
        // must be looked at. A negative cost is refused like a zero one.
        if (artifact.rarity == 0 || artifact.cost <= 0) {
            faults.push_back(format_text("artifact %d: it needs a rarity and a cost", number));
        }
    }
}

/// Figurines, statues and remains carry a species.
void check_kinds(DataFaults& faults) {
    for (int number = 1; number < k_info.count(); ++number) {
        const ObjectKind& kind = k_info[number];
        // Only for these classes is pval read as a species number. Zero is let through as no
        // particular species.
        const bool shows_species = is_one_of(kind.tval, Tval::figurine, Tval::statue, Tval::corpse);
        if (!kind.name.empty() && shows_species && kind.pval != 0 && !has_species(kind.pval)) {
            faults.push_back(format_text("kind %d: its species %d does not exist", number, kind.pval));
        }
    }
}

void check_quests(DataFaults& faults) {
    for (int number = 1; number < quest_list.count(); ++number) {
        const quest_record& quest = quest_list[number];
        if (quest.type == QuestType::none) continue;
        if (quest.species != 0 && !has_species(quest.species)) {
            faults.push_back(format_text("quest %d: its species %d does not exist", number, quest.species));
        }
        if (quest.artifact != 0 && !has_artifact(quest.artifact)) {
            faults.push_back(format_text("quest %d: its artifact %d does not exist", number, quest.artifact));
        }
        // There is no exemption for zero here, unlike the species and the artifact above: a quest
        // in dungeon 0 needs a row 0.
        if (!d_info.contains(quest.dungeon)) {
            faults.push_back(format_text("quest %d: its dungeon %d does not exist", number, quest.dungeon));
        }
    }
}

// The count starts at row 0, and rows without a name are checked as well.
void check_dungeons(DataFaults& faults) {
    for (int number = 0; number < d_info.count(); ++number) {
        const Dungeon& dungeon = d_info[number];
        if (dungeon.final_guardian != 0 && !has_species(dungeon.final_guardian)) {
            faults.push_back(format_text("dungeon %d: its guardian %d does not exist", number, dungeon.final_guardian));
        }
        if (dungeon.final_artifact != 0 && !has_artifact(dungeon.final_artifact)) {
            faults.push_back(format_text("dungeon %d: its prize %d does not exist", number, dungeon.final_artifact));
        }
        // The prize is given by its row in the kind table, not by class and subtype, so the row is
        // tested directly.
        if (dungeon.final_object != 0 && !k_info.contains(dungeon.final_object)) {
            faults.push_back(format_text("dungeon %d: its prize kind %d does not exist", number, dungeon.final_object));
        }
    }
}

void check_store_owners(DataFaults& faults) {
    for (int number = 0; number < store_pre_info.count(); ++number) {
        const int owner = store_pre_info[number].owner;
        // Zero is a fault here, where other columns take it for none: a preset must have an owner.
        if (owner == 0 || !has_species(owner))
            faults.push_back(format_text("store preset %d: its owner %d does not exist", number, owner));
    }
}

void check_outfits(DataFaults& faults) {
    for (int number = 0; number < class_count; ++number) {
        for (const OutfitItem item : class_outfit(static_cast<Class>(number))) {
            if (lookup_object_kind(item.tval, item.sval) == 0) {
                faults.push_back(format_text("class %d: its outfit holds the kind %d/%d, which does not exist", number,
                                             static_cast<int>(item.tval), item.sval));
            }
        }
    }
}

} // namespace

void read_all_data() {
    // Start-up reads only the quests' headers that it needs; the rest come with their maps.
    for (int quest = 1; quest < quest_list.count(); ++quest) {
        // Type none marks a header not read yet, so those that start-up has loaded are not read
        // twice.
        if (quest_list[quest].type == QuestType::none) process_quest_file(quest, MapFileMode::quest_data);
    }
    read_wilderness_file();
}

void check_data_references(DataFaults& faults) {
    for (const Species& species : species_info) {
        if (species.name.empty()) continue;
        check_species_identity(species, faults);
        check_species_lists(species, faults);
    }
    check_artifacts(faults);
    check_kinds(faults);
    check_quests(faults);
    check_dungeons(faults);
    check_store_owners(faults);
    check_outfits(faults);
}
