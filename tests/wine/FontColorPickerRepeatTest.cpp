// Handle hygiene: the styling commands of the font list and the colour palette repeated past
// the size of Wine's GDI handle table, with the control painted between, still work afterwards.
#include "ChoiceHost.h"

namespace {

using KexletPickerRepeat = ChoiceHost;

constexpr int kRepeats = 70000;

TEST_F(KexletPickerRepeat, StylingCommandsLeakNoHandle)
{
    // Each round gives the command one of two arguments, or runs one of two commands, in turn.
    struct {
        const char* selector;
        const char* first;
        const char* firstArg;
        const char* second;
        const char* secondArg;
        int rounds;
    } cases[] = {
        {"FontComboBox", "FontComboFontSample", nullptr, "FontComboFontName", nullptr, 2 * kRepeats},
        {"ColorPicker", "ColorPickerShowCustom", "True", "ColorPickerShowCustom", "False", kRepeats},
    };
    ShowForm("FontComboBox", 320, 200);
    HWND fonts = Inner(idKXFontComboBox);
    for (const auto& c : cases) {
        lib.Command(c.selector);
        // The font list open, so the sample display paints a page of entries between the rounds.
        if (c.firstArg == nullptr) SendMessageA(fonts, CB_SHOWDROPDOWN, TRUE, 0);
        for (int i = 0; i < c.rounds; ++i) {
            const char* arg = i & 1 ? c.secondArg : c.firstArg;
            if (arg) lib.SetFile(arg);
            lib.Command(i & 1 ? c.second : c.first);
            if ((i & 255) == 0) HostWindows::Pump(0);
        }
        if (c.firstArg == nullptr) SendMessageA(fonts, CB_SHOWDROPDOWN, FALSE, 0);
        EXPECT_TRUE(lib.Problems().empty()) << c.first;
    }
    // Still working: a font can be made and shown, the pickers take and give values.
    lib.Command("FontComboBox");
    Cmd("FontComboFontSample");
    EXPECT_EQ(Cmd("FontComboSelItem", nullptr, 1), "Done");
    HostWindows::Pump(50);
    EXPECT_EQ(Cmd("SetDate", "4/1/2011"), "Done");
    EXPECT_EQ(Cmd("GetDate"), "4/1/2011");
    EXPECT_EQ(Cmd("SetTime", "5:06:07 PM"), "Done");
    EXPECT_EQ(Cmd("GetTime"), "5:06:07 PM");
    EXPECT_EQ(Cmd("ColorPickerShowCustom", "True"), "Done");
    // The form can still make a brush: a new background colour is painted.
    Cmd("Color", "0,128,255");
    lib.Command("GraphDraw");
    HostWindows::Pump(50);
    EXPECT_EQ(probe::PixelAt(form, 300, 150), RGB(0, 128, 255));
}

} // namespace
