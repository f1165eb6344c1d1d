#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "data/edit/table_build.h"
#include "data/scanner.h"
#include "model/body_sizes.h"

/// The first `limit` fields of a record, or as many as it has. A quoted value ends at its first inner quote.
std::vector<std::string_view> split_csv_fields(std::string_view record, std::size_t limit);

/// The row parser of a CSV table: the columns that it knows, and the order in which the header row named them.
class CsvColumns {
public:
    /// `progress` is the format of the note shown with each row's number.
    CsvColumns(const char* progress, ParseError unknown_column)
        : progress_(progress), unknown_column_(unknown_column) {}

    void operator()(TableBuild& build, std::string_view record);

protected:
    using Reader = std::function<void(TableBuild&, std::string_view field)>;
    void add_column(std::string_view name, Reader read) { columns_.push_back({name, std::move(read)}); }

private:
    struct Column {
        std::string_view name;
        Reader read;
    };

    void read_header_row(const std::vector<std::string_view>& fields);
    void read_data_row(TableBuild& build, const std::vector<std::string_view>& fields) const;

    const char* progress_;
    ParseError unknown_column_;
    std::vector<Column> columns_; ///< All but "ID".
    std::vector<int> column_map_; ///< For each field after the first, its entry of `columns_`.
    bool header_read_ = false;
};

/// Says which field of a row each column fills.
template <typename Row>
class CsvTable : public CsvColumns {
public:
    using Names = std::initializer_list<std::string_view>;

    CsvTable(InfoTable<Row>& table, const char* progress, ParseError unknown_column)
        : CsvColumns(progress, unknown_column), table_(table) {}

    /// `read` takes the row and the text of the field.
    template <typename Read>
    void column(std::string_view name, Read read) {
        add_column(name, [&table = table_, read](TableBuild& build, std::string_view field) {
            read(build.current(table), field);
        });
    }

    template <typename Number>
    void number(std::string_view name, Number Row::*member) {
        column(name, [member](Row& row, std::string_view field) { row.*member = Scanner(field).number(); });
    }

    /// One column for each element of an array.
    template <typename Array>
    void numbers(Names names, Array Row::*member) {
        for (std::size_t i = 0; const std::string_view name : names) {
            column(name, [member, i](Row& row, std::string_view field) { (row.*member)[i] = Scanner(field).number(); });
            ++i;
        }
    }

    /// The columns of the row's `name` and `e_name`.
    void names() {
        buffered("NAME", &Row::name, &TableTexts::names);
        buffered("E_NAME", &Row::e_name, &TableTexts::names);
    }

    /// The columns of the row's `text` and `e_text`.
    void descriptions() {
        buffered("DESCRIPTION", &Row::text, &TableTexts::texts);
        buffered("E_DESCRIPTION", &Row::e_text, &TableTexts::texts);
    }

    /// The eight columns of the row's `sizes`.
    void body_sizes() {
        measures({"M_HB", "M_HM", "M_WB", "M_WM"}, &BodySizes::male);
        measures({"F_HB", "F_HM", "F_WB", "F_WM"}, &BodySizes::female);
    }

    void ignored(Names names) {
        for (const std::string_view name : names) add_column(name, [](TableBuild&, std::string_view) {});
    }

private:
    void buffered(std::string_view name, std::string Row::*member, TextBuffer TableTexts::*buffer) {
        add_column(name, [&table = table_, member, buffer](TableBuild& build, std::string_view field) {
            (build.*buffer).start(build.current(table).*member, field);
        });
    }

    void measures(Names names, BodyMeasures BodySizes::*sex) {
        const std::string_view* name = names.begin();
        for (const auto measure : {&BodyMeasures::height_base, &BodyMeasures::height_mod, &BodyMeasures::weight_base,
                                   &BodyMeasures::weight_mod}) {
            column(*name++, [sex, measure](Row& row, std::string_view field) {
                row.sizes.*sex.*measure = Scanner(field).number();
            });
        }
    }

    InfoTable<Row>& table_;
};
