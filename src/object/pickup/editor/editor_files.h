#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct RuleFileLines {
    std::vector<std::string> lines;  ///< Never empty.
    std::vector<std::string> unread; ///< Lines beyond what the editor takes, kept to be written back.
};

/// The lines of a rule file of the user directory, or none when it cannot be read.
std::optional<RuleFileLines> read_rule_file_lines(std::string_view name);

/// The character's rule file, else the common one, which is first made from the shipped one when there is none.
/// `own_file` tells which was read.
RuleFileLines load_rule_file_lines(bool& own_file);

/// Makes the common rule file of the user directory from the shipped one, with a note at the top.
void read_default_rule_file();

/// Writes the lines to a file of the user directory; false when it cannot be created.
bool save_rule_file_lines(std::string_view name, const std::vector<std::string>& lines,
                          const std::vector<std::string>& unread);
