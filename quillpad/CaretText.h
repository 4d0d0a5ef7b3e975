// The caret position text of SetCaretPos: a line number from 1, a comma, a column from 0.
#pragma once

#include <cstdint>
#include <string>

namespace quill {

// Where the memo is asked to put the caret: its line index and column as the 16-bit values the edit
// control's messages take (line number 0 is line index 65535, column -1 is 65535).
struct CaretPlace {
    uint16_t lineIndex = 0;
    uint16_t column = 0;
    bool operator==(const CaretPlace& o) const { return lineIndex == o.lineIndex && column == o.column; }
};

// Reads the text and consumes it in place: once the line number reads, everything through the first
// comma is removed and the rest is the column. A part that does not read gives the start of the text.
CaretPlace ReadCaretText(std::string& text);

} // namespace quill
