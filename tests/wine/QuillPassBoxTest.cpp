// quillpad's password box through the stand-in host: swapping it with the memo, its mask, text, font
// and length limit, and real typing that shows only mask characters and is never captured.
#include "KeyRecorder.h"
#include "QuillEditProbe.h"
#include "ShortcutBinding.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using quillprobe::FontOf;

class QuillPassBox : public QuillEdits {
protected:
    bool Showing(HWND hwnd) const { return GetWindowLongA(hwnd, GWL_STYLE) & WS_VISIBLE; }
    // Which box shows: "memo", "pass", or "both"/"none" when the swap went wrong.
    std::string Shown() const
    {
        bool memo = Showing(Memo1()), pass = Showing(MaskEdit1());
        return memo && pass ? "both" : memo ? "memo" : pass ? "pass" : "none";
    }
    // The password box focused as after a click.
    void ClickPassBox()
    {
        input::Activate(windows.Top());
        input::ClickCenter(MaskEdit1());
        ASSERT_EQ(GetFocus(), MaskEdit1());
    }
};

TEST_F(QuillPassBox, PassBoxAndPassBoxHideSwapBothBoxesEveryTime)
{
    Cmd("SetContent", "memo text");
    Cmd("SetPass", "secret");
    EXPECT_EQ(Shown(), "memo");
    struct {
        const char* command;
        const char* shown;
    } steps[] = {{"PassBox", "pass"}, {"PassBox", "pass"}, {"PassBoxHide", "memo"},
                 {"PassBoxHide", "memo"}, {"PassBox", "pass"}, {"Hide", "pass"},
                 {"Show", "pass"}, {"PassBoxHide", "memo"}};
    for (const auto& s : steps) {
        Run(s.command);
        EXPECT_EQ(Shown(), s.shown) << "after " << s.command;
    }
    // Someone showing the memo behind the plug-in's back: the next PassBox still hides it.
    ShowWindow(Memo1(), SW_SHOW);
    ShowWindow(MaskEdit1(), SW_SHOW);
    Run("PassBox");
    EXPECT_EQ(Shown(), "pass");
    RECT memo = PlaceIn(Memo1(), Form()), pass = PlaceIn(MaskEdit1(), Form());
    EXPECT_TRUE(EqualRect(&memo, &pass)) << "the password box lies where the memo was";
    EXPECT_EQ(Cmd("GetContent", ""), "memo text");
    Run("PassBoxHide");
    EXPECT_EQ(Cmd("GetPass", ""), "secret");
    EXPECT_EQ(TextOf(Memo1()), "memo text");
}

TEST_F(QuillPassBox, TextMaskFontCommands)
{
    lib.SetData(-4);
    EXPECT_EQ(Cmd("SetPass", "pa ss"), "pa ss");
    EXPECT_EQ(Cmd("GetPass", "x"), "pa ss");
    EXPECT_EQ(lib.GetData(), -4);
    Run("ClearPass");
    EXPECT_EQ(Cmd("GetPass", "x"), "");

    // A password holding a macro arrives expanded from SetFile and leaves expanded through GetFile.
    lib.SetPath("C:\\proj");
    Cmd("SetPass", "<SrcDir>\\key");
    EXPECT_EQ(TextOf(MaskEdit1()), "C:\\proj\\key");
    EXPECT_EQ(Cmd("GetPass", ""), "C:\\proj\\key");

    struct {
        const char* text;
        char mask;
    } masks[] = {{"#", '#'}, {"xyz", 'x'}, {" ", ' '}, {"", ' '}, {"*", '*'}};
    for (const auto& m : masks) {
        EXPECT_EQ(Cmd("SetMaskChar", m.text), m.text);
        EXPECT_EQ(SendMessageA(MaskEdit1(), EM_GETPASSWORDCHAR, 0, 0), static_cast<unsigned char>(m.mask))
            << '"' << m.text << '"';
    }

    const LOGFONTA start = FontOf(MaskEdit1());
    Cmd("PassFont", "Courier New");
    EXPECT_STREQ(FontOf(MaskEdit1()).lfFaceName, "Courier New");
    Cmd("PassFont", "");
    EXPECT_STREQ(FontOf(MaskEdit1()).lfFaceName, "Courier New");
    CmdN("PassFontSize", 14);
    EXPECT_EQ(FontOf(MaskEdit1()).lfHeight, quillprobe::HeightOfPoints(14));
    for (int32_t ignored : {0, -3}) {
        CmdN("PassFontSize", ignored);
        EXPECT_EQ(FontOf(MaskEdit1()).lfHeight, quillprobe::HeightOfPoints(14)) << ignored << " is ignored";
    }
    EXPECT_STREQ(FontOf(Memo1()).lfFaceName, start.lfFaceName) << "the memo keeps its own font";
}

TEST_F(QuillPassBox, TypingShowsOnlyMaskCharactersAndIsNeverCaptured)
{
    KeyRecorder recorder;
    ASSERT_TRUE(recorder.Running());
    std::vector<std::string> scriptRead;
    ShortcutBinding binding(windows.Top(), Shortcut{true, true, true, 'D'}, [&] { scriptRead.push_back(lib.GetFile()); });
    Cmd("SetHandler", "SHIFT,CTRL,ALT,D");
    Run("KeyCaptureOn");
    CmdN("CharLimit", 8);
    Run("PassBox");
    ClickPassBox();
    recorder.Clear();
    lib.SetFile("untouched");

    input::Type("s3cret");
    HostWindows::Pump(100);
    std::vector<RecordedKey> keys = recorder.Keys();
    ASSERT_EQ(keys.size(), 12u) << "only the typed keys, nothing synthesised";
    for (const RecordedKey& k : keys)
        EXPECT_TRUE(k.vk != VK_CONTROL && k.vk != VK_MENU && k.vk != VK_LCONTROL && k.vk != VK_LMENU) << k.vk;
    EXPECT_TRUE(scriptRead.empty());
    EXPECT_EQ(lib.GetFile(), "untouched");
    EXPECT_EQ(GetFocus(), MaskEdit1());
    EXPECT_EQ(Cmd("GetPass", ""), "s3cret");

    // On the screen the typed text looks exactly like any other text of that length.
    SetFocus(Form());
    HostWindows::Pump(50);
    std::vector<COLORREF> typed = quillprobe::PixelsOf(MaskEdit1());
    Cmd("SetPass", "wwwwww");
    HostWindows::Pump(50);
    EXPECT_TRUE(quillprobe::PixelsOf(MaskEdit1()) == typed) << "the box shows only mask characters";
    Cmd("SetPass", "wwwwwww");
    HostWindows::Pump(50);
    EXPECT_FALSE(quillprobe::PixelsOf(MaskEdit1()) == typed) << "the picture does show the characters' count";

    // The length limit binds the password box as well.
    Run("ClearPass");
    ClickPassBox();
    input::Type("123456789x");
    HostWindows::Pump(100);
    EXPECT_EQ(Cmd("GetPass", ""), "12345678");
    EXPECT_TRUE(scriptRead.empty());
}

} // namespace
