// quillpad's memo commands through the stand-in host: whole-text commands with CR LF, AddLine, case
// and length reports, the length limit of both boxes, fonts, and colour texts read in place.
#include "QuillEditProbe.h"

#include <string>
#include <vector>

namespace {

using quillprobe::ColorsOf;
using quillprobe::FontOf;

// Same fixture as QuillEdits under its own suite name. Cmd puts a text into the string cell, runs
// the command and returns what the cell holds afterwards, so a command that reports nothing gives
// its own argument back. The memo and the password box themselves are then asked with window
// messages, which shows a wrong report and a wrong box apart.
class QuillMemo : public QuillEdits {};

TEST_F(QuillMemo, WholeTextCommandsAndReports)
{
    // A number that none of the commands below would produce: it must still stand in the number
    // cell after the reports and after Clear.
    lib.SetData(-7);
    EXPECT_EQ(Cmd("SetContent", "ab\r\nc"), "ab\r\nc") << "SetContent writes no result";
    EXPECT_EQ(TextOf(Memo1()), "ab\r\nc");
    EXPECT_EQ(SendMessageA(Memo1(), EM_GETLINECOUNT, 0, 0), 2) << "CR LF is a line break";
    EXPECT_EQ(Cmd("GetContent", "old"), "ab\r\nc");
    // Two letters, CR LF and one letter: 2 + 2 + 1 = 5.
    EXPECT_EQ(Cmd("GetLength", "old"), "5") << "each line break counts two";
    EXPECT_EQ(lib.GetData(), -7) << "the count goes into the string cell only";

    // The ANSI code page (1252 here) maps accented letters as well.
    Cmd("SetContent", "Stra\xDF" "e \xE9t\xC9 Ab1");
    // The literal is split behind \xDF because a hex escape swallows each hex digit that follows,
    // and E is one. The sharp s itself stays, as code page 1252 has no single capital for it.
    EXPECT_EQ(Cmd("GetUpperCase", ""), "STRA\xDF" "E \xC9T\xC9 AB1");
    EXPECT_EQ(Cmd("GetLowerCase", ""), "stra\xDF" "e \xE9t\xE9 ab1");
    EXPECT_EQ(TextOf(Memo1()), "Stra\xDF" "e \xE9t\xC9 Ab1") << "the memo keeps its text";

    EXPECT_EQ(Cmd("Clear", "kept"), "kept");
    EXPECT_EQ(TextOf(Memo1()), "");
    EXPECT_EQ(Cmd("GetLength", "x"), "0");
    EXPECT_EQ(Cmd("GetContent", "x"), "");
    EXPECT_EQ(lib.GetData(), -7);
}

TEST_F(QuillMemo, AddLineAppendsAsANewLastLine)
{
    // The text before decides where the line break goes. An empty memo, or one ending in CR LF,
    // takes the line and a CR LF behind it: "" and "d" give "d\r\n". Any other text gets the CR LF
    // in front and none behind: "abc" and "d" give "abc\r\nd". An empty line follows the same
    // rule, so "abc" becomes "abc\r\n".
    struct Case {
        const char* before;
        std::vector<const char*> lines;
        const char* after;
    } cases[] = {
        {"", {"d"}, "d\r\n"},
        {"", {"a", "b"}, "a\r\nb\r\n"},
        {"abc", {"d"}, "abc\r\nd"},
        {"abc", {"d", "e"}, "abc\r\nd\r\ne"},
        {"abc\r\n", {"d"}, "abc\r\nd\r\n"},
        {"a\r\n\r\n", {"d"}, "a\r\n\r\nd\r\n"},
        {"", {"x\r\ny"}, "x\r\ny\r\n"},
        {"abc", {""}, "abc\r\n"},
        {"", {""}, "\r\n"},
    };
    for (const Case& c : cases) {
        Cmd("SetContent", c.before);
        // The lines go in one after the other, so what one AddLine leaves decides the form of the
        // next: "a\r\n" ends in a break, hence "b" gets its break behind it.
        for (const char* line : c.lines) EXPECT_EQ(Cmd("AddLine", line), line);
        EXPECT_EQ(TextOf(Memo1()), c.after) << "before: " << c.before;
        DWORD start = 0, end = 0;
        // The positions are fetched through the two pointers because the message's return value
        // has only 16 bits for each.
        SendMessageA(Memo1(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, std::string(c.after).size()) << "the caret stands behind the added text";
        EXPECT_EQ(end, start);
    }
}

TEST_F(QuillMemo, ReadOnlyMemoStillTakesTheTextCommands)
{
    Cmd("SetContent", "one");
    Run("ReadOnly");
    // Stops here if the style is missing, since the checks below would then say nothing about a
    // read-only memo.
    ASSERT_TRUE(GetWindowLongA(Memo1(), GWL_STYLE) & ES_READONLY);

    // The user can no longer change the text.
    TypeInto(Memo1(), "zz");
    EXPECT_EQ(TextOf(Memo1()), "one");

    Cmd("AddLine", "two");
    EXPECT_EQ(TextOf(Memo1()), "one\r\ntwo");
    EXPECT_TRUE(GetWindowLongA(Memo1(), GWL_STYLE) & ES_READONLY) << "read-only again after AddLine";
    Cmd("SetContent", "three");
    EXPECT_EQ(TextOf(Memo1()), "three");
    Run("Clear");
    EXPECT_EQ(TextOf(Memo1()), "");
    EXPECT_TRUE(GetWindowLongA(Memo1(), GWL_STYLE) & ES_READONLY);
}

TEST_F(QuillMemo, CharLimitSetsBothBoxesAndRefusesZeroAndLess)
{
    // Both boxes are read together because the one command has to set both.
    auto limits = [this] {
        return std::make_pair(SendMessageA(Memo1(), EM_GETLIMITTEXT, 0, 0), SendMessageA(MaskEdit1(), EM_GETLIMITTEXT, 0, 0));
    };
    // Taken from the fresh boxes instead of written as a number, so the test doesn't depend on the
    // control's default limit.
    auto unlimited = limits();
    CmdN("CharLimit", 0);
    EXPECT_EQ(limits(), unlimited);
    CmdN("CharLimit", -5);
    EXPECT_EQ(limits(), unlimited);
    CmdN("CharLimit", 10);
    EXPECT_EQ(limits(), std::make_pair(LRESULT{10}, LRESULT{10}));
    CmdN("CharLimit", 0);
    EXPECT_EQ(limits(), std::make_pair(LRESULT{10}, LRESULT{10})) << "0 would mean no limit; it is refused";

    // The limit binds what the user types, not the text the commands give.
    Cmd("SetContent", "0123456789");
    // The new limit lies below the ten characters already held, which must not be cut.
    CmdN("CharLimit", 3);
    EXPECT_EQ(TextOf(Memo1()), "0123456789");
    Cmd("AddLine", "abc");
    EXPECT_EQ(TextOf(Memo1()), "0123456789\r\nabc") << "AddLine is not cut by the limit";
    Cmd("SetContent", "0123456789");
    Cmd("SetPass", "0123456789");
    EXPECT_EQ(TextOf(Memo1()), "0123456789") << "nor SetContent";
    EXPECT_EQ(TextOf(MaskEdit1()), "0123456789") << "nor SetPass";
    // Emptied first: a memo already at or over its limit takes no typed character, and the cut
    // after the third would not show.
    Run("Clear");
    TypeInto(Memo1(), "abcdef");
    EXPECT_EQ(TextOf(Memo1()), "abc");
    // A rebuild of the memo's window keeps the limit.
    Cmd("ScrollStyle", "both");
    EXPECT_EQ(SendMessageA(Memo1(), EM_GETLIMITTEXT, 0, 0), 3);
}

TEST_F(QuillMemo, FaceAndSizeInPoints)
{
    // A copy from before any command. It is compared with the memo after the face changes and with
    // the password box at the end.
    const LOGFONTA start = FontOf(Memo1());
    ASSERT_STREQ(start.lfFaceName, "Tahoma");

    Cmd("SetFont", "Courier New");
    EXPECT_STREQ(FontOf(Memo1()).lfFaceName, "Courier New");
    EXPECT_EQ(FontOf(Memo1()).lfHeight, start.lfHeight) << "only the face changes";
    Cmd("SetFont", "");
    EXPECT_STREQ(FontOf(Memo1()).lfFaceName, "Courier New") << "an empty face keeps the face";
    Cmd("SetFont", std::string(40, 'F'));
    // LOGFONTA holds 32 characters with the closing zero, so 31 of the 40 remain.
    EXPECT_EQ(std::string(FontOf(Memo1()).lfFaceName), std::string(31, 'F'));

    // A negative size is passed on as a cell height, as any size is, but not under 8 pixels (fonts of a few
    // pixels made the edit control divide by zero).
    struct {
        // The sizes run in this order on the same memo. In lfHeight a negative value is a
        // character height and a positive one a cell height, so -3 points turn into a small
        // positive height and are raised to 8. Zero is not raised: it asks the font mapper for its
        // default height.
        int32_t points;
        LONG height;
    } sizes[] = {{12, quillprobe::HeightOfPoints(12)}, {6, quillprobe::HeightOfPoints(6)},
                 {72, quillprobe::HeightOfPoints(72)}, {0, 0}, {-3, 8}, {-12, quillprobe::HeightOfPoints(-12)}};
    for (auto s : sizes) {
        CmdN("SetFontSize", s.points);
        EXPECT_EQ(FontOf(Memo1()).lfHeight, s.height) << s.points << " is passed on";
    }
    // The password box has its own font.
    EXPECT_EQ(FontOf(MaskEdit1()).lfHeight, start.lfHeight);
    EXPECT_STREQ(FontOf(MaskEdit1()).lfFaceName, "Tahoma");
}

// The four commands that read a colour text in place, each with its box and the colour it sets.
struct ColourCommand {
    const char* command;
    bool passBox;
    // Picks the half of ColorsOf to compare: the background with its brush, or the text colour.
    bool background;
};
const ColourCommand kColourCommands[] = {
    {"SetColor", false, true},
    {"SetFontColor", false, false},
    {"PassBoxColor", true, true},
    {"PassFontColor", true, false},
};

TEST_F(QuillMemo, ColourTextsAreReadInPlace)
{
    struct Case {
        const char* text;
        COLORREF color; // kUnchanged: the join failed and nothing was set
        // What the string cell holds afterwards: the last part read, or the part at which reading
        // stopped. "255,128,0" leaves "0", and "1,x,3" leaves "x,3".
        const char* left;
    };
    // No RGB value can equal this, as RGB leaves the top byte zero.
    constexpr COLORREF kUnchanged = 0xFFFFFFFF;
    // The parts are joined without being cut to a byte: 256 is 0x100, so as red it carries into
    // green and gives RGB(0, 1, 0). A text without three readable numbers gives black as a whole,
    // not the parts read so far: "1,2,3,4" fails at "3,4" and sets RGB(0, 0, 0). A negative green
    // or blue sets nothing.
    const Case cases[] = {
        {"255,128,0", RGB(255, 128, 0), "0"},
        {" 10, 20, 30", RGB(10, 20, 30), " 30"},
        {"$FF,0x80,x10", RGB(255, 128, 16), "x10"},
        {"256,0,0", RGB(0, 1, 0), "0"},
        {"10,20", RGB(0, 0, 0), "20"},
        {"abc", RGB(0, 0, 0), "abc"},
        {"", RGB(0, 0, 0), ""},
        {"1,x,3", RGB(0, 0, 0), "x,3"},
        {"1,2,3,4", RGB(0, 0, 0), "3,4"},
        {"0,0,-1", kUnchanged, "-1"},
        {"0,-1,0", kUnchanged, "0"},
    };
    const COLORREF kBefore = RGB(1, 2, 3);
    for (const ColourCommand& command : kColourCommands) {
        HWND edit = command.passBox ? MaskEdit1() : Memo1();
        for (const Case& c : cases) {
            // Each case starts from a colour that no row expects, so a command that did nothing
            // can't pass for one that set black.
            Cmd(command.command, "1,2,3");
            ASSERT_EQ(command.background ? ColorsOf(edit).back : ColorsOf(edit).text, kBefore);
            lib.SetData(99);
            EXPECT_EQ(Cmd(command.command, c.text), c.left) << command.command << " \"" << c.text << '"';
            quillprobe::EditColors colors = ColorsOf(edit);
            COLORREF expected = c.color == kUnchanged ? kBefore : c.color;
            EXPECT_EQ(command.background ? colors.back : colors.text, expected) << command.command << " \"" << c.text << '"';
            // Only a background has a brush; a text colour command leaves it alone, so there is
            // nothing to compare.
            if (command.background) {
                EXPECT_EQ(colors.brush, expected) << "the brush paints the same colour";
            }
            EXPECT_EQ(lib.GetData(), 99);
        }
    }
}

TEST_F(QuillMemo, EachBoxKeepsOneBrushAndReadOnlyDrawsTheSameColours)
{
    Cmd("SetColor", "0,128,255");
    Cmd("SetFontColor", "200,10,10");
    quillprobe::EditColors first = ColorsOf(Memo1());
    // Asked twice with no command in between, as two paints would ask.
    quillprobe::EditColors again = ColorsOf(Memo1());
    EXPECT_EQ(first.brushHandle, again.brushHandle) << "no brush is made per paint";
    EXPECT_NE(ColorsOf(MaskEdit1()).brushHandle, first.brushHandle) << "each box has its own";

    Run("ReadOnly");
    quillprobe::EditColors readOnly = ColorsOf(Memo1()); // asked as WM_CTLCOLORSTATIC now
    EXPECT_EQ(readOnly.back, RGB(0, 128, 255));
    EXPECT_EQ(readOnly.text, RGB(200, 10, 10));
    EXPECT_EQ(readOnly.brushHandle, first.brushHandle);

    Cmd("SetContent", "coloured");
    // Gives the memo time to paint before its pixel is read from the screen.
    HostWindows::Pump(50);
    EXPECT_EQ(quillprobe::CornerPixel(Memo1()), RGB(0, 128, 255)) << "the read-only memo paints its colour";
}

TEST_F(QuillMemo, CommandsWithoutAFormDoNothing)
{
    // Both boxes go with the top window, so each command below runs with no window to work on.
    windows.DestroyTop();
    HostWindows::Pump(0);
    const char* commands[] = {"GetContent", "SetContent", "AddLine", "Clear", "ReadOnly", "GetLength",
                              "GetLowerCase", "GetUpperCase", "CharLimit", "SetFont", "SetFontSize", "FontBox",
                              "ShowFontBox", "SetColor", "SetFontColor", "BColorBox", "FColorBox", "ShowColorBox",
                              "PassBox", "PassBoxHide", "SetMaskChar", "GetPass", "SetPass", "ClearPass",
                              "PassFont", "PassFontSize", "PassFontBox", "PassFontColor", "PassBoxColor",
                              "BColorPassBox", "FColorPassBox"};
    for (const char* command : commands) {
        // A valid colour text and a positive number, so the arguments themselves give no command a
        // reason to do nothing. A colour command that read the text would leave "3" in the cell.
        lib.SetFile("1,2,3");
        lib.SetData(5);
        lib.Command(command);
        EXPECT_EQ(lib.GetFile(), "1,2,3") << command;
        EXPECT_EQ(lib.GetData(), 5) << command;
    }
    // ColorOutput needs no form.
    lib.SetData(1);
    lib.Command("ColorOutput");
}

} // namespace
