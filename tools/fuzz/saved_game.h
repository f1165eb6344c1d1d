#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct saved_floor_record;

// A game saved with a kept floor beside it, for the readers of the savefile, its floors and the reload record.

/// Makes and saves the game; gives the record of the floor underfoot, which the savefile holds.
saved_floor_record& set_up_saved_game();

/// Gives the floor files of this sitting the stamp that the fuzzed game's have; a load of a savefile begins a sitting
/// of its own, whose floor files a target would refuse at their stamp.
void stamp_floor_files_alike();

/// Takes the kept floors' files and the reload record away, as before the first load.
void clear_beside_savefile();

/// Puts back the savefile as it was saved, and clears what lies beside it.
void put_back_saved_game();

/// Empties the floor, as in a process that has loaded none yet. A target calls it before the first input when each
/// input loads or builds a floor: that wipes the floor first, and wiping one that is full would copy every page of
/// its monsters and grid from the fork server, which is most of an input's time.
void forget_the_floor();

/// Lets go of the unique records, as in a process that has loaded none yet: a savefile's read writes all of them
/// again, and writing over the fork server's would copy each of their pages from it, where fresh memory comes in a
/// few huge pages.
void forget_the_uniques();

/// Loads the savefile as a process that has just started does. False when it was refused; a refusal must say why.
bool load_as_at_start();
/// The same, for a savefile that holds these bytes.
bool load_as_at_start(const std::string& savefile_bytes);

/// A fault when the lists, the grid and the player's place disagree.
void check_the_loaded_game();

/// The savefile's bytes before its chained stretch, and a saved-floor file's.
inline constexpr std::size_t savefile_clear_bytes = 4;
inline constexpr std::size_t floor_file_clear_bytes = 1;

/// The same file with the two sums at the end of its chained stretch made right, so that damage behind them
/// reaches the checks of the values. A file too short to hold sums is given back as it is.
std::string with_sums_made_right(const std::string& bytes, std::size_t clear_bytes);

/// Whether the target's arguments ask for the sums to be made right: "sums", or nothing.
bool wants_sums_made_right(const std::vector<std::string>& arguments);
