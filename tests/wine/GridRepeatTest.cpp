// Handle hygiene: the grid's font and colour commands repeated past the size of Wine's GDI handle table
// still work, and each frees what it replaces.
#include "GridHost.h"

namespace {

class KexletGridRepeat : public GridHost {};

constexpr int kRepeats = 70000;

TEST_F(KexletGridRepeat, FontAndColourCommandsLeakNoHandle)
{
    ShowGrid(200, 120);
    SetCell(1, 1, "text");
    // Hidden, each round costs the font and colour work but no paint; the handles are the same.
    lib.Command("Hide");
    for (int i = 0; i < kRepeats; ++i) {
        lib.SetFile(i & 1 ? "Arial" : "Tahoma");
        lib.SetFile(i & 1 ? "BOLD" : "ITALIC");
        lib.SetFile(i & 1 ? "10,20,30" : "30,20,10");
        lib.SetData(8 + (i & 3));
        lib.Command("SGFont");
        lib.Command("SGBColor");
        lib.Command("SGSetFixColor");
        if ((i & 1023) == 0) {
            HostWindows::Pump(0);
            ASSERT_EQ(lib.GetFile(), "Done") << i;
        }
    }
    EXPECT_TRUE(lib.Problems().empty());
    lib.SetFile("Arial");
    lib.SetFile("REGULAR");
    lib.SetFile("0,0,0");
    lib.SetData(9);
    EXPECT_EQ(Run("SGFont"), "Done");
    EXPECT_EQ(Cmd("SGBColor", "0,128,255"), "Done");
    EXPECT_EQ(Cmd("SGSetFixColor", "255,128,0"), "Done");
    lib.Command("Show");
    HostWindows::Pump(50);
    EXPECT_EQ(probe::PixelAt(grid, 150, 60), RGB(0, 128, 255));
    EXPECT_EQ(probe::PixelAt(grid, 30, 60), RGB(255, 128, 0));
}

} // namespace
