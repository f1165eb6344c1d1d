#pragma once

#include <string_view>

#include "data/edit/text_buffers.h"
#include "data/parse_error.h"
#include "model/info_table.h"

/// What a table demands of the numbers of its records.
enum class RecordOrder { increasing, never_decreasing, any };

/// A line of a text table: its letter, and what follows the colon.
struct EditLine {
    char letter = 0;
    std::string_view text;
};

/// The state of an edit file that is being compiled.
class TableBuild : public TableTexts {
public:
    explicit TableBuild(int count) : count_(count) {}

    int current_record_number = -1;
    int parser_line_number = 0;

    void start_record(int number, RecordOrder order);

    /// Starts the record of "number:name" and gives the name, which must not be empty.
    std::string_view start_named_record(std::string_view text, RecordOrder order);

    /// Adds a "D:" line to a description. Lines that begin with '$' are the English text, which is not kept.
    void describe(std::string& field, std::string_view text) {
        if (!text.starts_with('$')) texts.join(field, text);
    }

    template <typename Row>
    Row& current(InfoTable<Row>& table) const {
        require(current_record_number >= 0, ParseError::missing_record_header);
        return table[current_record_number];
    }

private:
    int count_;
};
