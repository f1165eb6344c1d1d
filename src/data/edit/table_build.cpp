/*
 * Tracks which record the parsed lines belong to and checks each new number against the demanded
 * order and the table's size.
 */
#include "data/edit/table_build.h"

#include "data/scanner.h"

void TableBuild::start_record(int number, RecordOrder order) {
    if (order == RecordOrder::increasing) require(number > current_record_number, ParseError::out_of_order);
    if (order == RecordOrder::never_decreasing) require(number >= current_record_number, ParseError::out_of_order);
    require(number >= 0 && number < count_, ParseError::number_beyond_table);
    // Set only after the checks, so an error report names the last record that was accepted.
    current_record_number = number;
}

std::string_view TableBuild::start_named_record(std::string_view text, RecordOrder order) {
    Scanner scanner(text);
    const int number = Scanner(scanner.take_until(':')).number();
    require(!scanner.rest().empty());
    start_record(number, order);
    return scanner.rest();
}
