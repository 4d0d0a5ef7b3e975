// Handle hygiene: quillpad's styling commands repeated past the size of Wine's GDI handle table still work.
#include "QuillEditProbe.h"

#include <functional>
#include <string>

namespace {

class QuillStylingRepeat : public QuillEdits {};

constexpr int kRepeats = 70000;

TEST_F(QuillStylingRepeat, ColourCommandsLeakNoHandle)
{
    // The font colour commands make no object at all (checked below); these two make a brush each time.
    const char* commands[] = {"SetColor", "PassBoxColor"};
    // Hidden, the boxes skip painting (a visible memo repaints in about 2 ms); the brushes are made all
    // the same.
    Run("Hide");
    for (const char* command : commands) {
        for (int i = 0; i < kRepeats; ++i) {
            lib.SetFile(i & 1 ? "10,20,30" : "30,20,10");
            lib.Command(command);
            if ((i & 4095) == 0) HostWindows::Pump(0);
        }
        EXPECT_TRUE(lib.Problems().empty()) << command;
    }
    // Still working: new colours reach both boxes and the screen.
    Run("Show");
    Cmd("SetColor", "0,128,255");
    Cmd("PassBoxColor", "255,128,0");
    HostWindows::Pump(50);
    EXPECT_EQ(quillprobe::CornerPixel(Memo1()), RGB(0, 128, 255));
    EXPECT_EQ(quillprobe::ColorsOf(MaskEdit1()).back, RGB(255, 128, 0));
    HFONT font = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Tahoma");
    EXPECT_NE(font, nullptr) << "the process still has GDI handles to spare";
    DeleteObject(font);
}

// A font costs Wine about 0.7 ms to make and set, too slow for 70,000 rounds of each command: each font
// and colour command is checked to free the object it replaces, and the fonts are made 70,000 times in all.
TEST_F(QuillStylingRepeat, EachStylingCommandFreesTheObjectItReplaces)
{
    auto memoFont = [this] { return reinterpret_cast<HGDIOBJ>(SendMessageA(Memo1(), WM_GETFONT, 0, 0)); };
    auto passFont = [this] { return reinterpret_cast<HGDIOBJ>(SendMessageA(MaskEdit1(), WM_GETFONT, 0, 0)); };
    auto memoBrush = [this] { return reinterpret_cast<HGDIOBJ>(quillprobe::ColorsOf(Memo1()).brushHandle); };
    auto passBrush = [this] { return reinterpret_cast<HGDIOBJ>(quillprobe::ColorsOf(MaskEdit1()).brushHandle); };
    struct {
        const char* command;
        const char* text[2];
        int32_t number[2];
        std::function<HGDIOBJ()> object;
    } cases[] = {
        {"SetColor", {"10,20,30", "30,20,10"}, {0, 0}, memoBrush},
        {"PassBoxColor", {"10,20,30", "30,20,10"}, {0, 0}, passBrush},
        {"SetFontColor", {"10,20,30", "30,20,10"}, {0, 0}, memoFont},
        {"PassFontColor", {"10,20,30", "30,20,10"}, {0, 0}, passFont},
        {"SetFont", {"Liberation Sans", "Tahoma"}, {0, 0}, memoFont},
        {"SetFontSize", {"", ""}, {9, 11}, memoFont},
        {"PassFont", {"Liberation Sans", "Tahoma"}, {0, 0}, passFont},
        {"PassFontSize", {"", ""}, {9, 11}, passFont},
    };
    Run("Hide");
    for (const auto& c : cases) {
        for (int i = 0; i < 20; ++i) {
            HGDIOBJ before = c.object();
            lib.SetFile(c.text[i & 1]);
            lib.SetData(c.number[i & 1]);
            lib.Command(c.command);
            HGDIOBJ after = c.object();
            ASSERT_NE(after, nullptr) << c.command;
            bool makesObject = std::string(c.command).find("FontColor") == std::string::npos;
            if (!makesObject) {
                EXPECT_EQ(after, before) << c.command << " keeps the font object";
            } else if (i > 0) {
                ASSERT_NE(after, before) << c.command;
                EXPECT_EQ(GetObjectType(before), 0u) << c.command << " leaves the old object behind";
            }
        }
    }
    // The font commands in turn, 70,000 fonts in all.
    const char* fontCommands[] = {"SetFontSize", "PassFontSize", "SetFont", "PassFont"};
    for (int i = 0; i < kRepeats; ++i) {
        lib.SetFile(i & 4 ? "Liberation Sans" : "Tahoma");
        lib.SetData(i & 4 ? 9 : 11);
        lib.Command(fontCommands[i & 3]);
        if ((i & 4095) == 0) HostWindows::Pump(0);
    }
    EXPECT_TRUE(lib.Problems().empty());
    Run("Show");
    CmdN("SetFontSize", 20);
    CmdN("PassFontSize", 18);
    EXPECT_EQ(quillprobe::FontOf(Memo1()).lfHeight, quillprobe::HeightOfPoints(20));
    EXPECT_EQ(quillprobe::FontOf(MaskEdit1()).lfHeight, quillprobe::HeightOfPoints(18));
}

} // namespace
