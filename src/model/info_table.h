#pragma once

#include <type_traits>
#include <vector>

/// The rows of a table of game data, indexed by row number or by an enumerator that stands for one.
template <typename Row>
class InfoTable {
public:
    int count() const { return static_cast<int>(rows_.size()); }
    bool contains(int number) const { return number >= 0 && number < count(); }

    Row& operator[](int number) { return rows_[number]; }
    const Row& operator[](int number) const { return rows_[number]; }

    template <typename Enum>
    requires std::is_enum_v<Enum> Row& operator[](Enum id) { return rows_[static_cast<int>(id)]; }
    template <typename Enum>
    requires std::is_enum_v<Enum>
    const Row& operator[](Enum id) const { return rows_[static_cast<int>(id)]; }

    auto begin() { return rows_.begin(); }
    auto end() { return rows_.end(); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

    /// Replaces the table by `count` empty rows.
    void reset(int count) { rows_.assign(count, Row{}); }

private:
    std::vector<Row> rows_;
};
