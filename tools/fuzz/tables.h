#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The tables that the start-up fills from an edit file and its cache, by the edit file's name without its
// extension ("k_info", "species_info").

/// The path of the table's edit file, of the kind that the table is read from.
std::string edit_file_of(std::string_view table);
/// The path of its cache.
std::string cache_file_of(std::string_view table);

/// Loads the table as the start-up does, from its cache when that is current, else from the edit file. A fault
/// for an unknown table.
void load_table(std::string_view table);

/// Replaces the table's edit file by its first rows, with the comments and the names of the columns before them.
void cut_edit_file(std::string_view table, int rows);

/// A target over the one table that its arguments name, as the start-up reads it.
struct TableTarget {
    /// Gets the table's name, the input's path and the bytes to read.
    std::function<void(const std::string& table, const std::string& path, const std::string& bytes)> read;
    std::vector<std::string_view> faulty_endings;
    /// Runs once before the first input.
    std::function<void(const std::string& table)> set_up;
    bool reads_input_after_input = false;
};

int run_table_target(int argc, char** argv, TableTarget target);
