/*
 * Gives monster tests made-up species and a check of the monster lists' bookkeeping. While the
 * fixture is built it places one ordinary monster, copies its species as a template and clears the
 * list again; define_species then stamps that template over a row and adds traits. Rows are
 * global, so a row must be defined before a monster of it is placed.
 */
#pragma once

#include <initializer_list>

#include "model/location.h"
#include "monster/monster_list.h"
#include "monster/species_rules.h"
#include "monster/turn/timed_lists.h"
#include "object/object_list.h"
#include "support/game_test.h"

/// A game in which a test can make up the species that it needs.
class MonsterTest : public GameTest {
protected:
    /// Fills a row with a plain beast that has just these traits and is never drawn at random.
    Species& define_species(int number, std::initializer_list<Trait> traits = {}, int level = 5) {
        // The whole row is overwritten, so nothing from an earlier definition of it survives.
        Species& species = species_info[number] = plain_beast_;
        species.index = number;
        species.name = "試し獣";
        species.level = level;
        species.trait_levels = {};
        for (const Trait trait : traits) {
            // Gained at level 1 and lost only above the highest level, so the trait holds at every
            // level a creature can have.
            species.trait_levels.gain[index_of(trait)] = 1;
            species.trait_levels.lose[index_of(trait)] = max_creature_level + 1;
        }
        // Asked after the traits are set, because they decide whether the species is unique.
        species.max_alive = species.is_unique() ? 1 : 100;
        return species;
    }

    // Recounts the living monsters from the list and compares the result with the running
    // counters, which births, deaths and taming must keep in step.
    static void expect_true_books() {
        int alive = 0;
        int pets = 0;
        int breeders = 0;
        std::map<int, int> by_species;
        for (const creature_record& monster : living_monsters()) {
            EXPECT_EQ(&monster_list[monster.list_index], &monster);
            EXPECT_EQ(monster_at(monster.pos()), &monster);
            for (const object_record& object : objects_held_by(monster)) EXPECT_EQ(object.holder, monster.list_index);
            ++alive;
            ++by_species[true_species_of(monster)];
            pets += monster.is_pet();
            breeders += species_info[monster.species].trait_levels.grants(Trait::breeds, monster.level);
        }
        EXPECT_EQ(live_monster_count, alive);
        EXPECT_EQ(pet_count, pets);
        EXPECT_EQ(breeder_count, breeders);
        for (int species = 1; species < species_info.count(); ++species) {
            // A species without living monsters reads as 0 from the map, so a count left over from
            // a dead one is caught too.
            EXPECT_EQ(species_info[species].alive_count, by_species[species]) << "species " << species;
        }
        for (const auto& list : monster_timed_lists) {
            for (const creature_record* monster : list) EXPECT_TRUE(monster_exists(*monster));
        }
    }

    /// Rows that no rule knows by number.
    static constexpr int first_row = 1;
    static constexpr int second_row = 2;

private:
    Species first_monster_species() {
        creature_record& monster = add_monster({1, 1});
        const int species = monster.species;
        clear_monster_list();
        return species_info[species];
    }

    // Copied during construction, before a test can redefine a row, so later changes to the table
    // do not reach the template.
    const Species plain_beast_ = first_monster_species();
};
