/*
 * Delivers the effective lines of a file while keeping a list of the files in progress. Each
 * object adds its path on construction and removes it on destruction, so `is_being_read` can
 * recognise a circular include.
 */
#include "data/conditional_file.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "data/fields.h"

namespace {

/// The files being read, outermost first.
std::vector<std::string> files_being_read;

std::string identity_of(const std::string& path) {
    // With an error code the call does not throw; on failure the path is used as it was given.
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    return error ? path : canonical.string();
}

} // namespace

ConditionalFile::ConditionalFile(const std::string& path, Evaluate evaluate)
    : identity_(identity_of(path)), file_(open_file_by_name(path, "r")), evaluate_(evaluate) {
    files_being_read.push_back(identity_);
}

ConditionalFile::~ConditionalFile() {
    const auto entry = std::ranges::find(files_being_read.rbegin(), files_being_read.rend(), identity_);
    // The search runs from the back to drop the innermost entry. `erase` needs a forward iterator,
    // and the base of a reverse one lies one element further on, hence `std::next`.
    if (entry != files_being_read.rend()) files_being_read.erase(std::next(entry).base());
}

bool ConditionalFile::is_being_read(const std::string& path) {
    return std::ranges::find(files_being_read, identity_of(path)) != files_being_read.end();
}

std::optional<std::string> ConditionalFile::next_line() {
    while (auto line = read_text_line(file_)) {
        ++line_number_;
        if (is_blank_or_comment(*line)) continue;
        if (line->starts_with("?:")) {
            // Evaluated even while skipping, so a later condition such as "?:1" switches the lines
            // on again.
            skipping_ = evaluate_(line->substr(2)) == "0";
        } else if (!skipping_) {
            return line;
        }
    }
    return std::nullopt;
}
