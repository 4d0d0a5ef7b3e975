// Handle hygiene: LVBColor and LVFont repeated past the size of Wine's GDI handle table still work.
#include "ListViewHost.h"

namespace {

class KexletListViewRepeat : public ListViewHost {};

constexpr int kRepeats = 70000;

TEST_F(KexletListViewRepeat, ColourAndFontLeakNoHandle)
{
    // The list view is filled but not shown, so the rounds measure handles, not painting.
    ShowForm("ComboBox");
    lib.SetFile("Name");
    lib.SetData(100);
    lib.Command("LVAddCol");
    AddRow("row");
    for (int i = 0; i < kRepeats; ++i) {
        lib.SetFile(i & 1 ? "10,20,30" : "30,20,10");
        lib.Command("LVBColor");
        lib.SetFile("Tahoma");
        lib.SetFile(i & 1 ? "BOLD" : "ITALIC");
        lib.SetFile("0,0,128");
        lib.SetData(8 + (i & 3));
        lib.Command("LVFont");
        if ((i & 1023) == 0) {
            HostWindows::Pump(0);
            ASSERT_EQ(lib.GetFile(), "Done") << i;
        }
    }
    EXPECT_TRUE(lib.Problems().empty());
    // Still working, shown: the new colour paints and a new font is taken.
    lib.Command("ListView");
    EXPECT_EQ(Cmd("LVBColor", "0,128,255"), "Done");
    lib.SetFile("Courier New");
    lib.SetFile("REGULAR");
    lib.SetFile("0,0,0");
    lib.SetData(12);
    EXPECT_EQ(Run("LVFont"), "Done");
    HostWindows::Pump(50);
    RECT client{};
    GetClientRect(View(), &client);
    EXPECT_EQ(probe::PixelAt(View(), client.right - 5, client.bottom - 5), RGB(0, 128, 255));
    LOGFONTA lf{};
    GetObjectA(reinterpret_cast<HFONT>(SendMessageA(View(), WM_GETFONT, 0, 0)), sizeof lf, &lf);
    EXPECT_STREQ(lf.lfFaceName, "Courier New");
}

} // namespace
