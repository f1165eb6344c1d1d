/*
 * Reads the help folder once into a table of anchors and links, then looks up in it each link
 * found there and each place that the game opens by itself. A target fails when its file is
 * missing or when it names an anchor that the file lacks. Failures are added to the caller's list
 * and do not stop the check.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "core/directories.h"
#include "core/format.h"
#include "model/option_table.h"
#include "support/data_checks.h"

namespace {

constexpr std::string_view control_mark = "***** ";

// Repeated anchors collapse in the set, while repeated links stay, so a broken link written twice
// is reported twice.
struct HelpFile {
    std::set<std::string> anchors;
    /// Each link as written, such as "joption.txt#Window".
    std::vector<std::string> links;
};

/// The help files by name. They are read as bytes: the marks are ASCII in every encoding.
std::map<std::string, HelpFile> read_help_files() {
    std::map<std::string, HelpFile> files;
    for (const auto& entry : std::filesystem::directory_iterator(help_dir)) {
        // This makes an entry even for a file without any marks, so that a link to it by name
        // alone is found.
        HelpFile& file = files[entry.path().filename().string()];
        std::ifstream stream(entry.path());
        for (std::string line; std::getline(stream, line);) {
            if (!line.starts_with(control_mark)) continue;
            const std::string control = line.substr(control_mark.size());
            // The line "***** <Window>" gives the anchor "Window"; an empty "<>" gives none.
            if (control.size() > 2 && control.front() == '<' && control.back() == '>') {
                file.anchors.insert(control.substr(1, control.size() - 2));
            } else if (control.size() > 4 && control.front() == '[' && control.substr(2, 2) == "] ") {
                // In "***** [a] joption.txt#Window" the key is one character, so the target starts
                // at offset 4.
                file.links.push_back(control.substr(4));
            }
        }
    }
    return files;
}

/// The places that the game itself opens, as "file" or "file#anchor".
std::vector<std::string> places_the_game_opens() {
    std::vector<std::string> places = {
        "jhelp.hlp",
        "jhelpinfo.txt",
        "jbirth.txt#AutoRoller",
        "jbirth.txt#QuickStart",
        "joption.txt#Window",
        "joption.txt#Autosave",
        "joption.txt#BaseDelay",
        "joption.txt#Hitpoint",
        "joption.txt#Manapoint",
        "jeditor.txt",
        "jbldg.txt",
        "arena_j.txt",
        "jgambling.txt",
    };
    for (const auto& table : {option_table, cheat_option_table}) {
        for (const option_record& option : table) {
            // Option names double as anchors, so renaming an option calls for the same change in
            // the help text.
            if (option.name != nullptr) places.push_back(format_text("joption.txt#%s", option.name));
        }
    }
    return places;
}

void check_place(const std::map<std::string, HelpFile>& files, const std::string& place, const std::string& from,
                 DataFaults& faults) {
    // Without a '#' the position is npos, and the whole string becomes the file name. A '#' at the
    // very end asks for an empty anchor, which is never stored, and so is reported.
    const std::size_t hash = place.find('#');
    const std::string name = place.substr(0, hash);
    const auto file = files.find(name);
    if (file == files.end()) {
        faults.push_back(format_text("%s leads to %s, which is not a help file", from, place));
    } else if (hash != std::string::npos && !file->second.anchors.contains(place.substr(hash + 1))) {
        faults.push_back(format_text("%s leads to %s, which has no such anchor", from, place));
    }
}

} // namespace

void check_help_links(DataFaults& faults) {
    const std::map<std::string, HelpFile> files = read_help_files();
    for (const auto& [name, file] : files) {
        for (const std::string& link : file.links) check_place(files, link, format_text("a link in %s", name), faults);
    }
    for (const std::string& place : places_the_game_opens()) check_place(files, place, "the game", faults);
}
