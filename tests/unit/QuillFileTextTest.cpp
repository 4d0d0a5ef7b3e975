// The memo text of a file's bytes, and the caret position text of SetCaretPos.
#include "CaretText.h"
#include "LineBreaks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A break is CR LF, a lone CR or a lone LF, taken left to right: "\r\r\n\n" reads as CR, CR LF, LF
// and gives three breaks. The text ends at the first NUL.
TEST(QuillFileText, LineBreaksBecomeCrLfInOnePass)
{
    struct Case {
        std::string file, memo;
    } cases[] = {
        {"", ""},
        {"a\nb", "a\r\nb"},
        {"a\rb", "a\r\nb"},
        {"a\r\nb", "a\r\nb"},
        {"a\n", "a\r\n"},
        {"a\r", "a\r\n"},
        {"\n\n", "\r\n\r\n"},
        {"\r\r\n\n", "\r\n\r\n\r\n"},
        {"\n\r", "\r\n\r\n"},
        {"a\r\nb\nc\rd\r\n\r", "a\r\nb\r\nc\r\nd\r\n\r\n"},
        {std::string("ab\0c\nd", 6), "ab"},
        {std::string("\0a", 2), ""},
        {std::string("a\r\0\n", 4), "a\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(quill::MemoTextOfFile(c.file.data(), c.file.size()), c.memo) << testing::PrintToString(c.file);
}

TEST(QuillFileText, CaretTextIsReadAndConsumedInPlace)
{
    struct Case {
        const char* text;
        // The line part counts from 1 and the index from 0, cut to 16 bits: "0,5" gives -1, so
        // 65535, and "65537,0" gives 65536, so 0. If either part fails to read, both fields are 0.
        uint16_t lineIndex, column;
        // A line part that reads as a number is removed with its comma even if the column then
        // fails, so "3,x" leaves "x"; a bad line part leaves the text whole.
        const char* left;
    } cases[] = {
        {"3,4", 2, 4, "4"},
        {"1,0", 0, 0, "0"},
        {"3", 0, 0, "3"},
        {"x,4", 0, 0, "x,4"},
        {"3,x", 0, 0, "x"},
        {",4", 0, 0, ",4"},
        {"3,", 0, 0, ""},
        {"0,5", 65535, 5, "5"},
        {"65537,0", 0, 0, "0"},
        {"65536,2", 65535, 2, "2"},
        {"2,-1", 1, 65535, "-1"},
        {" 2, 3", 1, 3, " 3"},
        {"$10,0x10", 15, 16, "0x10"},
        {"2,3,4", 0, 0, "3,4"},
        {"-2147483648,0", 65535, 0, "0"},
        {"2147483648,0", 0, 0, "2147483648,0"},
        {"", 0, 0, ""},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        quill::CaretPlace place = quill::ReadCaretText(text);
        EXPECT_EQ(place.lineIndex, c.lineIndex) << c.text;
        EXPECT_EQ(place.column, c.column) << c.text;
        EXPECT_EQ(text, c.left) << c.text;
    }
}

} // namespace
