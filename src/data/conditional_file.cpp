#include "data/conditional_file.h"

#include "data/fields.h"

std::optional<std::string> ConditionalFile::next_line() {
    while (auto line = read_text_line(file_)) {
        ++line_number_;
        if (is_blank_or_comment(*line)) continue;
        if (line->starts_with("?:")) {
            skipping_ = evaluate_(line->substr(2)) == "0";
        } else if (!skipping_) {
            return line;
        }
    }
    return std::nullopt;
}
