#pragma once

#include <string>
#include <vector>

// The checks of the shipped data that go beyond what start-up itself refuses. Each adds a line for every fault.

using DataFaults = std::vector<std::string>;

/// Reads what start-up leaves for later, every quest's header and the wilderness, so that the checks see it all.
void read_all_data();

/// Numbers in one table that name a row of another that is not there.
void check_data_references(DataFaults& faults);

/// Rows that the rules know by number, and object kinds that they ask for by class and subtype.
void check_fixed_records(DataFaults& faults);

/// Summon types, kin symbols, nest and pit themes, and the depths of every dungeon, each with someone to draw.
void check_species_pools(DataFaults& faults);

/// Every blow method and effect and every monster power occurs in some species.
void check_rule_coverage(DataFaults& faults);

/// Links and anchors of the help files, and the anchors that the game opens itself.
void check_help_links(DataFaults& faults);

/// Every town and quest map: what a player must get to can be walked to from where the map puts the player.
/// Gives the number of maps.
int check_map_reach(DataFaults& faults);
