/*
 * Splits CSV records into fields and hands each to the reader of its column. A row starting with
 * "ID" sets `column_map_`, which the data rows after it follow, so the file may order its columns
 * freely. The fields are views into the record and are valid only as long as it is.
 */
#include "data/edit/csv_table.h"

#include <algorithm>

#include "core/format.h"
#include "data/edit/table_loader.h"

namespace {

/// The place of the first comma outside quotes, or the end of the text.
std::size_t find_field_end(std::string_view text) {
    bool quoted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A doubled quote flips the state twice and so leaves it unchanged.
        if (text[at] == '"') quoted = !quoted;
        if (text[at] == ',' && !quoted) return at;
    }
    return text.size();
}

// Text outside the quotes is dropped: `x"ab"y` gives `ab`. An opening quote without a closing one
// is an error.
std::string_view unquoted(std::string_view field) {
    const std::size_t opening = field.find('"');
    if (opening == std::string_view::npos) return field;
    const std::size_t closing = field.find('"', opening + 1);
    require(closing != std::string_view::npos);
    return field.substr(opening + 1, closing - opening - 1);
}

} // namespace

std::vector<std::string_view> split_csv_fields(std::string_view record, std::size_t limit) {
    if (record.ends_with('\n')) record.remove_suffix(1);
    std::vector<std::string_view> fields;
    while (fields.size() < limit) {
        const std::size_t end = find_field_end(record);
        fields.push_back(unquoted(record.substr(0, end)));
        // Checked after the push, so an empty record still gives one field, and "1,a," gives
        // three, the last one empty.
        if (end == record.size()) break;
        record.remove_prefix(end + 1);
    }
    return fields;
}

void CsvColumns::operator()(TableBuild& build, std::string_view record) {
    const std::vector<std::string_view> fields = split_csv_fields(record, columns_.size() + 1);
    if (fields[0] == "ID") {
        read_header_row(fields);
    } else {
        read_data_row(build, fields);
    }
}

void CsvColumns::read_header_row(const std::vector<std::string_view>& fields) {
    // A further header row replaces the earlier order. With known columns NAME and LEVEL,
    // "ID,LEVEL,NAME" maps to 1, 0.
    column_map_.clear();
    header_read_ = true;
    for (std::size_t i = 1; i < fields.size(); ++i) {
        const auto column = std::ranges::find(columns_, fields[i], &Column::name);
        require(column != columns_.end(), unknown_column_);
        column_map_.push_back(static_cast<int>(column - columns_.begin()));
    }
}

void CsvColumns::read_data_row(TableBuild& build, const std::vector<std::string_view>& fields) const {
    const int number = Scanner(fields[0]).number();
    // Set first, so that the message about a number outside the table names it.
    build.current_record_number = number;
    show_parser_status(format_text(progress_, number));
    // Before the header row no column has a meaning, whatever the row's number.
    require(header_read_);
    // Must come before the readers run, as they fill the build's current record.
    build.start_record(number, RecordOrder::any);

    // Strictly more, as the row's number takes a field too: two mapped columns need three fields.
    // Extra fields are ignored.
    require(fields.size() > column_map_.size());
    for (std::size_t i = 0; i < column_map_.size(); ++i) columns_[column_map_[i]].read(build, fields[i + 1]);
}
