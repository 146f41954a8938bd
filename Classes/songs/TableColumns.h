// Reading table rows. A table is described by one Column for each of its file's columns, in order.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "app/ValueRange.h"
#include "core/Ref.h"
#include "core/Text.h"
#include "songs/GCCsvHelper.h"

/// Puts a cell into a row: through a setter, converted to the setter's type and, for a number from a table that an
/// update may bring, into its range; through a function; or, `{}`, not at all.
template <class Row>
struct Column {
    Column() = default;
    Column(void (*function)(Row&, std::string_view)) : apply(function) {}
    template <class Owner, class Value>
    Column(void (Owner::*setter)(Value))
        : apply([setter](Row& row, std::string_view cell) { (row.*setter)(convert<std::decay_t<Value>>(cell)); }) {}
    template <class Owner, class Value>
    Column(void (Owner::*setter)(Value), ValueRange range)
        : apply([setter, range](Row& row, std::string_view cell) {
              (row.*setter)(range.bring(convert<std::decay_t<Value>>(cell)));
          }) {}

    std::function<void(Row&, std::string_view)> apply;

private:
    template <class Value>
    static Value convert(std::string_view cell) {
        if constexpr (std::is_same_v<Value, std::string>) {
            return std::string(cell);
        } else if constexpr (std::is_floating_point_v<Value>) {
            return static_cast<Value>(Text::toDouble(cell));
        } else {
            return static_cast<Value>(Text::toInt(cell));
        }
    }
};

template <class Row>
using Columns = std::vector<Column<Row>>;

/// An empty cell leaves the row's default, and an unknown column is ignored.
template <class Row>
void applyCell(Row& row, const Columns<Row>& columns, std::size_t column, std::string_view cell) {
    if (!cell.empty() && column < columns.size() && columns[column].apply) columns[column].apply(row, cell);
}

/// The rows below the header, at most `capacity` of them.
template <class Row>
std::vector<RefPtr<Row>> readRows(const GCCsvHelper& csv, const Columns<Row>& columns, std::size_t capacity) {
    std::vector<RefPtr<Row>> rows;
    for (std::size_t line = 1; line < csv.tableRows.size() && rows.size() < capacity; ++line) {
        Row& row = *rows.emplace_back(makeRef<Row>());
        const std::vector<std::string>& cells = csv.tableRows[line];
        for (std::size_t column = 0; column < cells.size(); ++column) applyCell(row, columns, column, cells[column]);
    }
    return rows;
}
