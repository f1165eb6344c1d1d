#include "object/describe/random_name.h"

#include "core/format.h"
#include "core/japanese.h"
#include "core/random_line.h"

namespace {

/// Section 1 of a name file holds first halves, and section 2 second halves.
std::string join_random_halves(std::string_view file) {
    const std::string first = random_line_from_file(file, 1).value_or("");
    return first + random_line_from_file(file, 2).value_or("");
}

} // namespace

std::string random_scroll_title() {
    return romaji_to_kana(join_random_halves("sname.txt"));
}

std::string build_two_part_artifact_name() {
    return join_random_halves("aname_j.txt");
}

std::string quoted_random_artifact_name() {
    return format_text("『%s』", build_two_part_artifact_name());
}
