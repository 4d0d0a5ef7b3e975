// kexlet's two progress bars in the stand-in host: the native bar's range fallbacks, orientation, colour
// and enabled state; the percentage bar's clamp into the argument history, gradient, background and
// percent text; and both bars' colour commands repeated past the size of Wine's GDI handle table.
#include "ChoiceHost.h"

#include <climits>

namespace {

class KexletProgress : public ChoiceHost {
protected:
    HWND Bar() const { return Control(idProgressBar1); }
    HWND Percent() const { return Control(idKXPB); }
    int Min() const { return static_cast<int>(SendMessageA(Bar(), PBM_GETRANGE, TRUE, 0)); }
    int Max() const { return static_cast<int>(SendMessageA(Bar(), PBM_GETRANGE, FALSE, 0)); }
    int Pos() const { return static_cast<int>(SendMessageA(Bar(), PBM_GETPOS, 0, 0)); }
    // DataArgs[0] as the next command sees it: ProgressBarValue copies it into a bar with room for it.
    int32_t NewestDataArgument()
    {
        SendMessageA(Bar(), PBM_SETRANGE32, INT_MIN, INT_MAX);
        lib.Command("ProgressBarValue");
        return Pos();
    }
    COLORREF PercentPixel(int x, int y)
    {
        RedrawWindow(Percent(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        return probe::PixelAt(Percent(), x, y);
    }
    // Pixels of one colour in a band around the percentage bar's middle, where the text is written.
    int PixelsOfColor(COLORREF color)
    {
        RedrawWindow(Percent(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        RECT r{};
        GetClientRect(Percent(), &r);
        int count = 0;
        for (int y = r.bottom / 2 - 8; y < r.bottom / 2 + 8; ++y)
            for (int x = r.right / 2 - 30; x < r.right / 2 + 30; ++x)
                if (probe::PixelAt(Percent(), x, y) == color) ++count;
        return count;
    }
};

TEST_F(KexletProgress, RefusedRangesFallBackToTheDefaultsAndNothingIsWritten)
{
    ShowForm("ProgressBar", 400, 40);
    EXPECT_EQ(Min(), 0);
    EXPECT_EQ(Max(), 100);
    EXPECT_EQ(Pos(), 65);
    struct Step {
        const char* command;
        int32_t value;
    };
    const struct {
        std::vector<Step> steps;
        int min, max;
    } cases[] = {
        {{{"ProgressBarMin", 20}, {"ProgressBarMin", 150}}, 0, 100},  // the fallback 0, not the earlier 20
        {{{"ProgressBarMax", 50}, {"ProgressBarMax", -5}}, 0, 100},   // the fallback 100, not the earlier 50
        {{{"ProgressBarMin", 20}, {"ProgressBarMax", 10}}, 20, 100},  // the fallback 100 over 20
        {{{"ProgressBarMax", 50}, {"ProgressBarMin", 60}}, 0, 50},
        {{{"ProgressBarMin", 100}}, 100, 100},                       // minimum equal to maximum
        // The fallback is refused too: the range stays.
        {{{"ProgressBarMin", -10}, {"ProgressBarMax", -5}, {"ProgressBarMin", 0}}, -10, -5},
        {{{"ProgressBarMax", 300}, {"ProgressBarMin", 200}, {"ProgressBarMax", 50}}, 200, 300},
    };
    for (const auto& c : cases) {
        SendMessageA(Bar(), PBM_SETRANGE32, 0, 100);
        MarkResults();
        for (const Step& s : c.steps) {
            lib.SetData(s.value);
            lib.Command(s.command);
        }
        EXPECT_EQ(Min(), c.min) << c.steps.back().command << " " << c.steps.back().value;
        EXPECT_EQ(Max(), c.max) << c.steps.back().command << " " << c.steps.back().value;
        EXPECT_EQ(lib.GetFile(), "mark");
        EXPECT_EQ(lib.GetData(), 7);
    }
    SendMessageA(Bar(), PBM_SETRANGE32, 0, 100);
    EXPECT_EQ(Cmd("ProgressBarValue", nullptr, 40), "mark");
    EXPECT_EQ(Pos(), 40);
}

TEST_F(KexletProgress, OrientationIsCopiedFromTheCarriers)
{
    ShowForm("ProgressBar", 400, 40);
    MarkFileResult();
    EXPECT_EQ(Run("ProgressBarVertical"), "mark");
    EXPECT_TRUE(GetWindowLongA(Bar(), GWL_STYLE) & PBS_VERTICAL);
    EXPECT_EQ(Run("ProgressBarHorizontal"), "mark");
    EXPECT_FALSE(GetWindowLongA(Bar(), GWL_STYLE) & PBS_VERTICAL);
    EXPECT_EQ(Pos(), 65) << "the bar keeps its position";
}

TEST_F(KexletProgress, TheBarColourShowsAndTheBackgroundStaysApart)
{
    ShowForm("ProgressBar", 400, 40);
    Cmd("ProgressBarValue", nullptr, 50);
    MarkFileResult();
    EXPECT_EQ(Cmd("ProgressBarColor", "0,200,0"), "mark");
    HostWindows::Pump(20);
    EXPECT_EQ(probe::PixelAt(Bar(), 100, 20), RGB(0, 200, 0));
    EXPECT_NE(probe::PixelAt(Bar(), 360, 20), RGB(0, 200, 0)) << "the part beyond the position is not painted alike";
    // A colour that fails changes nothing.
    Cmd("ProgressBarColor", "0,0,-1");
    HostWindows::Pump(20);
    EXPECT_EQ(probe::PixelAt(Bar(), 100, 20), RGB(0, 200, 0));
}

TEST_F(KexletProgress, EnabledTakesASwitchAndABadTextOnlyRepaints)
{
    ShowForm("ProgressBar", 400, 40);
    MarkFileResult();
    const struct {
        const char* text;
        bool enabled;
    } steps[] = {{"False", false}, {"nonsense", false}, {"1", true}, {"", true}, {"0", false}, {"TRUE", true}};
    for (const auto& s : steps) {
        EXPECT_EQ(Cmd("ProgressBarEnabled", s.text), "mark") << s.text;
        EXPECT_EQ(IsWindowEnabled(Bar()) != FALSE, s.enabled) << s.text;
    }
}

TEST_F(KexletProgress, PercentValueIsClampedInTheArgumentHistoryAndShown)
{
    ShowForm("PProgressBar", 400, 40);
    const struct {
        int32_t value, kept;
    } cases[] = {{250, 100}, {-3, 0}, {57, 57}, {100, 100}, {0, 0}, {INT_MIN, 0}, {INT_MAX, 100}};
    for (const auto& c : cases) {
        EXPECT_EQ(Cmd("PProgressBarValue", nullptr, c.value), "Done") << c.value;
        // The bar fills the kept share of the width: navy up to it, white after it.
        if (c.kept > 1 && c.kept < 99) {
            EXPECT_EQ(PercentPixel(4 * c.kept - 3, 3), RGB(0, 0, 128)) << c.value;
            EXPECT_EQ(PercentPixel(4 * c.kept + 3, 3), RGB(255, 255, 255)) << c.value;
        }
        EXPECT_EQ(NewestDataArgument(), c.kept) << c.value;
    }
}

TEST_F(KexletProgress, PercentValueWithoutAFormAnswersErrorAndStillClamps)
{
    lib.SetData(250);
    EXPECT_EQ(Run("PProgressBarValue"), "Error");
    ShowForm("ProgressBar", 400, 40);
    EXPECT_EQ(NewestDataArgument(), 100);
}

TEST_F(KexletProgress, GradientStyleAndItsColours)
{
    ShowForm("PProgressBar", 400, 40);
    Cmd("PProgressBarValue", nullptr, 100);
    auto gradient = [&](const char* from, const char* to, const char* on) {
        lib.SetFile(from);
        lib.SetFile(to);
        return Cmd("PProgressBarGradient", on);
    };
    EXPECT_EQ(gradient("255,0,0", "0,0,255", "True"), "Done");
    EXPECT_EQ(PercentPixel(0, 3), RGB(255, 0, 0));
    COLORREF right = PercentPixel(399, 3);
    EXPECT_LT(GetRValue(right), 8);
    EXPECT_GT(GetBValue(right), 247);
    // Off: the plain bar in the bar colour; the colours given are not read.
    EXPECT_EQ(gradient("0,255,0", "0,255,0", "False"), "Done");
    EXPECT_EQ(PercentPixel(399, 3), RGB(255, 0, 0));
    // A switch that does not read changes nothing.
    EXPECT_EQ(gradient("0,255,0", "0,255,0", "maybe"), "Error");
    EXPECT_EQ(PercentPixel(399, 3), RGB(255, 0, 0));
    // A failing bar colour leaves the gradient style set and both colours as they were.
    EXPECT_EQ(gradient("0,0,-1", "0,255,0", "True"), "Error");
    EXPECT_EQ(PercentPixel(0, 3), RGB(255, 0, 0));
    right = PercentPixel(399, 3);
    EXPECT_GT(GetBValue(right), 247) << "the gradient is on again, to the earlier end colour";
    // A failing end colour keeps the new bar colour.
    EXPECT_EQ(gradient("0,255,0", "0,-1,0", "True"), "Error");
    EXPECT_EQ(PercentPixel(0, 3), RGB(0, 255, 0));
}

TEST_F(KexletProgress, BackColourUntilTheSelectorMakesItWhiteAgain)
{
    ShowForm("PProgressBar", 400, 40);
    Cmd("PProgressBarValue", nullptr, 10);
    EXPECT_EQ(Cmd("PProgressBarBackColor", "255,255,0"), "Done");
    EXPECT_EQ(PercentPixel(390, 3), RGB(255, 255, 0));
    EXPECT_EQ(Cmd("PProgressBarBackColor", "0,0,-1"), "Error");
    EXPECT_EQ(PercentPixel(390, 3), RGB(255, 255, 0));
    Run("PProgressBar");
    EXPECT_EQ(PercentPixel(390, 3), RGB(255, 255, 255));
}

TEST_F(KexletProgress, PercentTextCanBeHidden)
{
    ShowForm("PProgressBar", 400, 40);
    Cmd("PProgressBarValue", nullptr, 0);
    const COLORREF navy = RGB(0, 0, 128);
    EXPECT_GT(PixelsOfColor(navy), 0) << "the percent text is written at start";
    EXPECT_EQ(Cmd("PProgressBarShowPercent", "False"), "Done");
    EXPECT_EQ(PixelsOfColor(navy), 0);
    EXPECT_EQ(Cmd("PProgressBarShowPercent", "nonsense"), "Error");
    EXPECT_EQ(PixelsOfColor(navy), 0);
    EXPECT_EQ(Cmd("PProgressBarShowPercent", "True"), "Done");
    EXPECT_GT(PixelsOfColor(navy), 0);
}

TEST_F(KexletProgress, ColourCommandsOfBothBarsLeakNoHandle)
{
    constexpr int kRepeats = 70000;
    const struct {
        const char* selector;
        const char* command;
    } cases[] = {{"ProgressBar", "ProgressBarColor"}, {"PProgressBar", "PProgressBarBackColor"}};
    for (const auto& c : cases) {
        ShowForm(c.selector, 400, 40);
        for (int i = 0; i < kRepeats; ++i) {
            lib.SetFile(i & 1 ? "10,20,30" : "30,20,10");
            lib.Command(c.command);
            if ((i & 1023) == 0) HostWindows::Pump(0);
        }
        EXPECT_TRUE(lib.Problems().empty()) << c.command;
    }
    // Both still paint a new colour.
    Cmd("PProgressBarValue", nullptr, 10);
    Cmd("PProgressBarBackColor", "0,128,255");
    EXPECT_EQ(PercentPixel(390, 3), RGB(0, 128, 255));
    lib.Command("ProgressBar");
    Cmd("ProgressBarValue", nullptr, 50);
    Cmd("ProgressBarColor", "0,128,255");
    HostWindows::Pump(20);
    EXPECT_EQ(probe::PixelAt(Bar(), 100, 20), RGB(0, 128, 255));
}

} // namespace
