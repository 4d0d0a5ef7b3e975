// Handle hygiene: quillpad's styling commands repeated past the size of Wine's GDI handle table still work.
#include "QuillEditProbe.h"

namespace {

class QuillStylingRepeat : public QuillEdits {};

constexpr int kRepeats = 70000;

TEST_F(QuillStylingRepeat, StylingCommandsLeakNoHandle)
{
    struct {
        const char* command;
        const char* text[2];
        int32_t number[2];
    } cases[] = {
        {"SetColor", {"10,20,30", "30,20,10"}, {0, 0}},
        {"SetFontColor", {"10,20,30", "30,20,10"}, {0, 0}},
        {"SetFont", {"Courier New", "Tahoma"}, {0, 0}},
        {"SetFontSize", {"", ""}, {9, 11}},
        {"PassBoxColor", {"10,20,30", "30,20,10"}, {0, 0}},
        {"PassFontColor", {"10,20,30", "30,20,10"}, {0, 0}},
        {"PassFont", {"Courier New", "Tahoma"}, {0, 0}},
        {"PassFontSize", {"", ""}, {9, 11}},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < kRepeats; ++i) {
            lib.SetFile(c.text[i & 1]);
            lib.SetData(c.number[i & 1]);
            lib.Command(c.command);
            if ((i & 4095) == 0) HostWindows::Pump(0);
        }
        EXPECT_TRUE(lib.Problems().empty()) << c.command;
    }
    // Still working: new fonts and colours reach both boxes and the screen.
    Cmd("SetColor", "0,128,255");
    Cmd("SetFont", "Courier New");
    CmdN("SetFontSize", 20);
    Cmd("PassBoxColor", "255,128,0");
    CmdN("PassFontSize", 18);
    EXPECT_STREQ(quillprobe::FontOf(Memo1()).lfFaceName, "Courier New");
    EXPECT_EQ(quillprobe::FontOf(Memo1()).lfHeight, quillprobe::HeightOfPoints(20));
    EXPECT_EQ(quillprobe::FontOf(MaskEdit1()).lfHeight, quillprobe::HeightOfPoints(18));
    HostWindows::Pump(50);
    RECT client{};
    GetClientRect(Memo1(), &client);
    POINT corner{client.right - 3, client.bottom - 3};
    ClientToScreen(Memo1(), &corner);
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetPixel(screen, corner.x, corner.y), RGB(0, 128, 255));
    ReleaseDC(nullptr, screen);
    Run("PassBox");
    HostWindows::Pump(50);
    EXPECT_EQ(quillprobe::ColorsOf(MaskEdit1()).back, RGB(255, 128, 0));
    HFONT font = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Tahoma");
    EXPECT_NE(font, nullptr) << "the process still has GDI handles to spare";
    DeleteObject(font);
}

} // namespace
