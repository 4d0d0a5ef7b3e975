// quillpad's font and colour dialogs, opened by their commands and driven for real from a host timer:
// the colour chosen and reported by ColorOutputMode, the font dialog's preset, Apply and target, and a
// host that ends the form while a dialog is open.
#include "ModalDriver.h"
#include "QuillEditProbe.h"

#include <commdlg.h>
#include <dlgs.h>

#include <cstdlib>
#include <memory>
#include <utility>
#include <string>
#include <vector>

namespace {

using quillprobe::ColorsOf;
using quillprobe::FontOf;

// Each test queues a step on a ModalDriver, then issues the command that opens a dialog. The step
// runs against the open dialog, reads its fields, makes a choice and presses a button, and the
// command returns once the dialog has closed. What the step saw comes back through variables
// captured by reference, so these must outlive the command. Results are then checked in two
// places: the string and data cells of the library, seeded beforehand with marker values, and the
// colours or fonts that the two edit boxes really use.
class QuillDialogs : public QuillEdits {
protected:
    // Two faces that the font dialog lists. Wine's dialog lists the system's fonts but not Wine's own
    // Tahoma and MS Sans Serif, so a dialog preset with those opens on its first face instead.
    std::pair<std::string, std::string> TwoListedFaces()
    {
        // Filled by the step while ShowFontBox is running, so it is complete when Command returns.
        // The cancelled dialog leaves the string cell empty and the data cell 0, so callers set
        // their own cell values after this call.
        std::vector<std::string> faces;
        ModalDriver driver;
        driver.Then([&faces](HWND dialog) {
            HWND list = GetDlgItem(dialog, cmb1);
            for (LRESULT i = 0, n = SendMessageA(list, CB_GETCOUNT, 0, 0); i < n; ++i) {
                char face[LF_FACESIZE] = {};
                SendMessageA(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(face));
                // A leading @ marks the vertical-writing variant of a face, which would only
                // repeat a face already listed.
                if (face[0] != '@') faces.push_back(face);
            }
            ModalDriver::Press(IDCANCEL)(dialog);
        });
        lib.Command("ShowFontBox");
        // With fewer than two faces both strings come back empty; callers assert on the first
        // before using either.
        if (faces.size() < 2) return {};
        return {faces.front(), faces.back()};
    }

    // The face and the size in points that the dialog shows in its fields.
    struct Shown {
        std::string face;
        int points = 0;
    };
    static Shown ShownIn(HWND dialog)
    {
        char text[LF_FACESIZE] = {};
        GetDlgItemTextA(dialog, cmb1, text, sizeof text);
        // The face is copied into the string here, because the next call writes the size into the
        // same buffer.
        Shown shown{text};
        GetDlgItemTextA(dialog, cmb3, text, sizeof text);
        shown.points = std::atoi(text);
        return shown;
    }
};

struct ColourDialogCommand {
    const char* command;
    bool passBox;    // target box
    bool background; // target colour
    bool applies;    // false for ShowColorBox
};
// ShowColorBox is listed as a memo background command so that its row seeds the memo's background
// and then proves that it did not change.
const ColourDialogCommand kColourDialogCommands[] = {
    {"BColorBox", false, true, true},     {"FColorBox", false, false, true},
    {"ShowColorBox", false, true, false}, {"BColorPassBox", true, true, true},
    {"FColorPassBox", true, false, true},
};

TEST_F(QuillDialogs, ColourDialogsSetTheirTargetAndReportByOutputMode)
{
    // The same choice of 255, 128, 0 is reported as FF, 80, 00 behind a # in mode 1, and as plain
    // decimals in the modes 0 and -1.
    struct Case {
        int32_t outputMode;
        int button;
        const char* report; // nullptr: FileValue keeps what the project set
    } cases[] = {
        {1, IDOK, "#FF8000"}, {0, IDOK, "255,128,0"}, {-1, IDOK, "255,128,0"}, {1, IDCANCEL, nullptr},
    };
    for (const ColourDialogCommand& command : kColourDialogCommands) {
        for (const Case& c : cases) {
            HWND edit = command.passBox ? MaskEdit1() : Memo1();
            // Seeds the very colour that the command targets, so BColorPassBox is preceded by
            // PassBoxColor and FColorBox by SetFontColor. The seed 1,2,3 differs from the picked
            // colour, so a change and its absence can be told apart.
            Cmd(command.background ? (command.passBox ? "PassBoxColor" : "SetColor")
                                   : (command.passBox ? "PassFontColor" : "SetFontColor"),
                "1,2,3");
            CmdN("ColorOutput", c.outputMode);
            // The markers must come after Cmd and CmdN, which write the string and data cells
            // themselves.
            lib.SetData(77);
            lib.SetFile("before");
            {
                ModalDriver driver;
                driver.Then(ModalDriver::PickColor(255, 128, 0, c.button));
                lib.Command(command.command);
                EXPECT_TRUE(driver.Done()) << command.command;
                ASSERT_EQ(driver.Seen().size(), 1u);
            }
            EXPECT_EQ(lib.GetFile(), c.report ? c.report : "before") << command.command << " mode " << c.outputMode;
            EXPECT_EQ(lib.GetData(), 77);
            quillprobe::EditColors colors = ColorsOf(edit);
            bool changed = c.button == IDOK && command.applies;
            EXPECT_EQ(command.background ? colors.back : colors.text, changed ? RGB(255, 128, 0) : RGB(1, 2, 3))
                << command.command;
            // By the time the password-box rows run, the memo's background is back at 1,2,3, since
            // the ShowColorBox row seeds it and applies nothing.
            HWND other = command.passBox ? Memo1() : MaskEdit1();
            EXPECT_NE(ColorsOf(other).back, RGB(255, 128, 0)) << "the other box stays";
        }
    }
}

TEST_F(QuillDialogs, ColourDialogOpensOnTheLastColourChosenWithOk)
{
    struct Seen {
        // 999 lies outside the range of a colour component, so a step that never ran cannot pass
        // for black.
        UINT r = 999, g = 999, b = 999;
    };
    auto openAndRead = [&](Seen& seen, int red, int green, int blue, int button) {
        ModalDriver driver;
        driver.Then([&seen, red, green, blue, button](HWND dialog) {
            // The fields are read before PickColor writes the new choice over them.
            seen.r = GetDlgItemInt(dialog, 706, nullptr, FALSE);
            seen.g = GetDlgItemInt(dialog, 707, nullptr, FALSE);
            seen.b = GetDlgItemInt(dialog, 708, nullptr, FALSE);
            ModalDriver::PickColor(red, green, blue, button)(dialog);
        });
        lib.Command("ShowColorBox");
    };
    Seen first, second, third;
    openAndRead(first, 10, 20, 30, IDOK);
    openAndRead(second, 40, 50, 60, IDCANCEL);
    openAndRead(third, 0, 0, 0, IDCANCEL);
    EXPECT_EQ(first.r + first.g + first.b, 0u) << "black before the first choice";
    EXPECT_EQ((std::vector<UINT>{second.r, second.g, second.b}), (std::vector<UINT>{10, 20, 30}));
    EXPECT_EQ((std::vector<UINT>{third.r, third.g, third.b}), (std::vector<UINT>{10, 20, 30}))
        << "a cancelled choice is not kept";
    // The two cancelled dialogs left the string cell alone, so it still holds the report of the
    // first choice.
    EXPECT_EQ(lib.GetFile(), "10,20,30");
    EXPECT_EQ(ColorsOf(Memo1()).back, GetSysColor(COLOR_WINDOW)) << "ShowColorBox applies nothing";
}

TEST_F(QuillDialogs, ColorOutputWorksWithoutAFormAndOutlivesIt)
{
    lib.SetData(1);
    lib.Command("ColorOutput"); // the form of the fixture exists, but ColorOutput does not need it
    windows.DestroyTop();
    HostWindows::Pump(0);
    // Both values arrive while no form exists and must leave mode 1 in force.
    for (int32_t ignored : {2, 100}) {
        lib.SetData(ignored);
        lib.Command("ColorOutput");
    }
    // The fixture's top window is gone, so the new form needs a second host and has to be placed
    // and shown again.
    HostWindows again;
    lib.SetParentWindow(again.Top());
    lib.Draw(0, 0, 300, 40);
    lib.Command("Show");
    ModalDriver driver;
    driver.Then(ModalDriver::PickColor(0, 128, 255));
    lib.Command("BColorBox");
    EXPECT_EQ(lib.GetFile(), "#0080FF") << "mode 1 survived the old form and the ignored values";
}

// FontBox and PassFontBox: preset with their box's font, Apply aimed at that box while the dialog is
// open, the chosen font kept after OK, the applied one after Cancel; PassFontBox also reports the face.
TEST_F(QuillDialogs, FontBoxAndPassFontBoxPresetApplyAndReport)
{
    auto [own, chosen] = TwoListedFaces();
    ASSERT_FALSE(own.empty());
    struct {
        const char* command;
        bool passBox;
        bool reportsFace;
    } commands[] = {{"FontBox", false, false}, {"PassFontBox", true, true}};
    for (const auto& command : commands) {
        for (int button : {IDOK, IDCANCEL}) {
            // Every round starts both boxes on the same face and size, because the round before
            // left its target on the chosen face at 16 points.
            Cmd("SetFont", own);
            CmdN("SetFontSize", 10);
            Cmd("PassFont", own);
            CmdN("PassFontSize", 10);
            HWND target = command.passBox ? MaskEdit1() : Memo1();
            HWND other = command.passBox ? Memo1() : MaskEdit1();
            Shown preset;
            LOGFONTA targetAtApply{}, otherAtApply{};
            ModalDriver driver;
            driver.Then([&, button](HWND dialog) {
                preset = ShownIn(dialog);
                ModalDriver::SelectFont(dialog, chosen, 16);
                ModalDriver::Apply(dialog);
                // Fonts are read between Apply and the button press; read after the dialog closed,
                // they could not show that Apply works at once.
                targetAtApply = FontOf(target);
                otherAtApply = FontOf(other);
                ModalDriver::Press(button)(dialog);
            });
            lib.SetFile("kept");
            lib.SetData(5);
            lib.Command(command.command);
            ASSERT_TRUE(driver.Done());
            std::string where = std::string(command.command) + (button == IDOK ? " OK" : " Cancel");
            EXPECT_EQ(preset.face, own) << where << ": preset with its box's font";
            EXPECT_EQ(preset.points, 10) << where;
            EXPECT_EQ(targetAtApply.lfFaceName, chosen) << where << ": Apply changes the box at once";
            // Font heights are negative for a character height in pixels: at 96 pixels per inch,
            // 16 points give -21.
            EXPECT_EQ(targetAtApply.lfHeight, quillprobe::HeightOfPoints(16)) << where;
            EXPECT_EQ(otherAtApply.lfFaceName, own) << where;
            EXPECT_EQ(FontOf(target).lfFaceName, chosen) << where;
            EXPECT_EQ(FontOf(other).lfFaceName, own) << where;
            bool ok = button == IDOK;
            // Cancel leaves both cells at their markers here, whereas a cancelled ShowFontBox
            // clears them.
            EXPECT_EQ(lib.GetFile(), ok && command.reportsFace ? chosen : "kept") << where;
            EXPECT_EQ(lib.GetData(), ok ? 16 : 5) << where;
        }
    }
    // Closed, the dialog's Apply is the memo's again, whichever command opens it next.
    Cmd("PassFont", own);
    // Both boxes hold the first face at this point, and PassFontBox was the last command to
    // redirect Apply. Were it still aimed at the password box, both checks below would fail.
    ModalDriver driver;
    driver.Then([&](HWND dialog) {
        ModalDriver::SelectFont(dialog, chosen, 0);
        ModalDriver::Apply(dialog);
        ModalDriver::Press(IDCANCEL)(dialog);
    });
    lib.Command("ShowFontBox");
    EXPECT_EQ(FontOf(Memo1()).lfFaceName, chosen);
    EXPECT_EQ(FontOf(MaskEdit1()).lfFaceName, own);
}

TEST_F(QuillDialogs, ShowFontBoxReportsFaceAndSizeAndAppliesNothing)
{
    auto [own, other] = TwoListedFaces();
    ASSERT_FALSE(own.empty());
    Cmd("SetFont", own);
    CmdN("SetFontSize", 10);
    {
        ModalDriver driver;
        driver.Then([&](HWND dialog) {
            ModalDriver::SelectFont(dialog, other, 12);
            ModalDriver::Press(IDOK)(dialog);
        });
        lib.SetFile("x");
        lib.SetData(3);
        lib.Command("ShowFontBox");
    }
    EXPECT_EQ(lib.GetFile(), other);
    EXPECT_EQ(lib.GetData(), 12);
    EXPECT_EQ(FontOf(Memo1()).lfFaceName, own) << "OK applies nothing";
    EXPECT_EQ(FontOf(Memo1()).lfHeight, quillprobe::HeightOfPoints(10));
    EXPECT_STREQ(FontOf(MaskEdit1()).lfFaceName, "Tahoma");

    Shown opened;
    {
        ModalDriver driver;
        driver.Then([&](HWND dialog) {
            opened = ShownIn(dialog);
            ModalDriver::Press(IDCANCEL)(dialog);
        });
        lib.SetFile("x");
        lib.SetData(3);
        lib.Command("ShowFontBox");
    }
    // The memo is still at its own face and 10 points, so the other face at 12 can only come from
    // the earlier OK.
    EXPECT_EQ(opened.face, other) << "opens on the font last taken with OK, not on the memo's";
    EXPECT_EQ(opened.points, 12);
    EXPECT_EQ(lib.GetFile(), "");
    EXPECT_EQ(lib.GetData(), 0);
}

TEST_F(QuillDialogs, HostEndingTheFormDuringADialogAppliesNothing)
{
    for (const char* command : {"BColorBox", "ShowColorBox", "FontBox", "PassFontBox", "ShowFontBox"}) {
        // The step destroys this host's top window, so each command gets a host of its own.
        auto host = std::make_unique<HostWindows>();
        lib.SetParentWindow(host->Top());
        lib.Draw(0, 0, 300, 40);
        lib.Command("Show");
        ModalDriver driver;
        driver.Then([&host](HWND dialog) {
            // The host's own script ends the window that holds the form while the dialog is open.
            host->DestroyTop();
            // The dialog may already have gone down with its owner. If it is still there, OK is
            // pressed, so the command returns with an accepted choice and no form to give it to.
            if (IsWindow(dialog)) ModalDriver::Press(IDOK)(dialog);
        });
        lib.SetFile("before");
        lib.SetData(8);
        lib.Command(command);
        HostWindows::Pump(0);
        EXPECT_TRUE(driver.Done()) << command;
        EXPECT_TRUE(lib.Problems().empty()) << command;
        lib.SetFile("next");
        // With a form, GetContent would replace the marker with the memo's text; an unchanged
        // marker shows that the form is gone.
        lib.Command("GetContent");
        EXPECT_EQ(lib.GetFile(), "next") << "no form after " << command;
    }
}

} // namespace
