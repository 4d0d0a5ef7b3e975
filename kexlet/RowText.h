// The row text of the list view: one row's cells in one text, split by a separator of one character.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct RowCells {
    std::string caption;
    // 23 texts for a row of 13 fields or fewer (the missing ones empty), none for 14 fields or more.
    std::vector<std::string> subItems;
};

// The most fields a row text holds, and the sub-items of a row that has few enough of them.
constexpr int kRowTextFields = 24;
constexpr int kRowSubItems = kRowTextFields - 1;

// The text is read with the separator appended, so its last field is closed like the others. A
// separator that is not exactly one character never matches: the whole line is the caption. Fields
// after the 24th are dropped.
RowCells SplitRowText(std::string_view rowText, std::string_view separator);

// 0 to 14 name an image of the list; every other value means no image (-1).
constexpr int32_t RowImageIndex(int32_t value) { return value >= 0 && value <= 14 ? value : -1; }
