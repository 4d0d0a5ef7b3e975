// quillpad's two edit boxes start without a length limit: a long paste goes in whole.
#include "QuillHost.h"

namespace {

TEST_F(QuillHost, BothEditBoxesTakeALongPasteWhole)
{
    OpenForm();
    // Past the 30,000 characters at which a Wine edit control stops by default; the memo's text in
    // lines, since wrapping one long word is slow.
    std::string lines;
    while (lines.size() < 31000) lines += std::string(60, 'm') + "\r\n";
    const std::string flat(31000, 'p');
    const struct {
        const char* name;
        HWND edit;
        const std::string& pasted;
    } rows[] = {{"Memo1", Memo1(), lines}, {"MaskEdit1", MaskEdit1(), flat}};
    for (const auto& row : rows) {
        SendMessageA(row.edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(row.pasted.c_str()));
        EXPECT_EQ(GetWindowTextLengthA(row.edit), static_cast<int>(row.pasted.size())) << row.name;
    }
}

} // namespace
