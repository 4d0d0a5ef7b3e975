// The row text of the list view: one row's cells in one text, split by a separator of one character.
#include "RowText.h"

#include <array>

RowCells SplitRowText(std::string_view rowText, std::string_view separator)
{
    std::array<std::string, kRowTextFields> fields;
    // Counts every separator, also those past the last field that is kept.
    size_t field = 0;
    auto take = [&](char c) {
        if (separator.size() == 1 && c == separator[0]) {
            ++field;
        } else if (field < fields.size()) {
            fields[field] += c;
        }
    };
    for (char c : rowText) take(c);
    for (char c : separator) take(c);

    RowCells row;
    row.caption = std::move(fields[0]);
    // The final field number (from 1) is field + 1: up to 14 gives every sub-item, from 15 none.
    if (field + 1 <= 14) row.subItems.assign(std::make_move_iterator(fields.begin() + 1),
                                             std::make_move_iterator(fields.end()));
    return row;
}
