// kexlet's scrolling graph in the stand-in host: the grid and the trace read from the surface's own
// bitmap, the window's offset into it, the sampler's schedule, pause, resume and stop, and its end with
// the form and with the library.
#include "ChoiceHost.h"

#include <climits>
#include <cstdint>
#include <vector>

namespace {

constexpr COLORREF kFill = RGB(10, 20, 30);
constexpr COLORREF kGrid = RGB(200, 0, 0);
constexpr COLORREF kTrace = RGB(0, 200, 0);

class KexletGraph : public ChoiceHost {
protected:
    HWND Surface() const { return GetDlgItem(Control(idPanel1), idImage3); }

    // The graph shown, with its three colours set and the grid painted.
    void ShowGraph()
    {
        ShowForm("ComboBox");
        ASSERT_EQ(SetColors("10,20,30", "200,0,0", "0,200,0"), "Done");
        ASSERT_EQ(Run("GraphDraw"), "Done");
    }
    // GraphSetColor with its three texts pushed in order: fill, grid, trace.
    std::string SetColors(const char* fill, const char* grid, const char* trace)
    {
        lib.SetFile(fill);
        lib.SetFile(grid);
        lib.SetFile(trace);
        return Run("GraphSetColor");
    }

    // The surface's bitmap is a DIB section, so its bits can be read in our own process.
    struct Picture {
        const uint32_t* bits = nullptr;
        int width = 0;
        COLORREF At(int x, int y) const
        {
            if (!bits) return CLR_INVALID;
            uint32_t bgr = bits[static_cast<size_t>(y) * width + x];
            return RGB((bgr >> 16) & 0xFF, (bgr >> 8) & 0xFF, bgr & 0xFF);
        }
    };
    Picture Read() const
    {
        HBITMAP picture = reinterpret_cast<HBITMAP>(SendMessageA(Surface(), STM_GETIMAGE, IMAGE_BITMAP, 0));
        DIBSECTION dib{};
        if (!picture || GetObjectA(picture, sizeof dib, &dib) != sizeof dib) return {};
        GdiFlush();
        return Picture{static_cast<const uint32_t*>(dib.dsBm.bmBits), dib.dsBm.bmWidth};
    }
    COLORREF At(int x, int y) const { return Read().At(x, y); }
    SIZE PictureSize() const
    {
        HBITMAP picture = reinterpret_cast<HBITMAP>(SendMessageA(Surface(), STM_GETIMAGE, IMAGE_BITMAP, 0));
        BITMAP info{};
        if (picture) GetObjectA(picture, sizeof info, &info);
        return SIZE{info.bmWidth, info.bmHeight};
    }

    // The newest point's x (GraphX) as the trace shows it: one right of the trace's last column on a
    // grid row free of lines (the end pixel of a segment is not drawn).
    int TraceEnd(int y) const
    {
        Picture picture = Read();
        for (int x = 5199; x >= 202; --x)
            if (picture.At(x, y) == kTrace) return x + 1;
        return 0;
    }

    // The surface's left edge, from what the window shows: the first vertical grid line after column 0
    // lies at 10 + left while the edge is between 0 and -9.
    int ShownLeft() const
    {
        HWND surface = Surface();
        RECT r{};
        GetClientRect(surface, &r);
        HDC screen = GetDC(nullptr);
        HDC dc = CreateCompatibleDC(screen);
        HBITMAP shot = CreateCompatibleBitmap(screen, r.right, r.bottom);
        HGDIOBJ old = SelectObject(dc, shot);
        SendMessageA(surface, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
        int left = 1;
        for (int x = 1; x <= 10; ++x)
            if (GetPixel(dc, x, 5) == kGrid) {
                left = x - 10;
                break;
            }
        SelectObject(dc, old);
        DeleteObject(shot);
        DeleteDC(dc);
        ReleaseDC(nullptr, screen);
        return left;
    }

    // Pumps until the trace's end has moved past `x` (a sample came), at most `ms`.
    bool WaitForTraceBeyond(int x, int y, int ms = 2000)
    {
        for (int waited = 0; waited < ms; waited += 10) {
            HostWindows::Pump(10);
            if (TraceEnd(y) > x) return true;
        }
        return false;
    }
};

TEST_F(KexletGraph, GraphDrawPaintsTheFrameTheTenLinesAndTheVerticalsOnTheSurface)
{
    ShowGraph();
    MarkFileResult();
    EXPECT_EQ(Run("GraphDraw"), "mark") << "GraphDraw writes nothing on success";
    EXPECT_TRUE(probe::Visible(Control(idPanel1)));
    EXPECT_EQ(PictureSize().cx, 5200);
    EXPECT_EQ(PictureSize().cy, 103);
    const struct {
        int x, y;
        COLORREF color;
    } pixels[] = {
        {5, 0, kGrid},    {5, 102, kGrid},  {0, 50, kGrid},   {5199, 55, kGrid}, // the frame
        {5, 10, kGrid},   {5, 20, kGrid},   {5, 50, kGrid},   {5, 90, kGrid},    {5, 101, kGrid},
        {5, 100, kFill},  {5, 95, kFill},   {5, 11, kFill},   {5, 1, kFill},     // rows between the lines
        {10, 5, kGrid},   {20, 97, kGrid},  {5190, 5, kGrid}, {15, 5, kFill},    {5195, 5, kFill},
    };
    for (const auto& p : pixels) EXPECT_EQ(At(p.x, p.y), p.color) << p.x << "," << p.y;
    EXPECT_EQ(ShownLeft(), 0);
}

TEST_F(KexletGraph, WithoutColoursTheWholeSurfaceIsBlack)
{
    ShowForm("ComboBox");
    lib.Command("GraphDraw");
    for (POINT p : {POINT{5, 10}, POINT{10, 5}, POINT{0, 0}, POINT{100, 60}}) EXPECT_EQ(At(p.x, p.y), RGB(0, 0, 0));
}

TEST_F(KexletGraph, AFailingColourAnswersErrorAndKeepsTheColoursReadBeforeIt)
{
    ShowGraph();
    // Fill, then grid, then trace: the grid's colour fails, so the fill is new and the grid is the old one.
    EXPECT_EQ(SetColors("0,0,255", "0,0,-1", "0,255,0"), "Error");
    lib.Command("GraphDraw");
    EXPECT_EQ(At(5, 5), RGB(0, 0, 255));
    EXPECT_EQ(At(5, 10), kGrid);
    // A text that does not split into three integers is black, and no failure.
    EXPECT_EQ(SetColors("nothing", "10,20", "0,0,128"), "Done");
    lib.Command("GraphDraw");
    EXPECT_EQ(At(5, 5), RGB(0, 0, 0));
    EXPECT_EQ(At(5, 10), RGB(0, 0, 0));
}

TEST_F(KexletGraph, FirstSampleRunsFromTheStartPointToTheValuesRowAndMovesTheSurfaceOneLeft)
{
    ShowGraph();
    // The first sample reads DataArgs[0], here the interval argument itself.
    const struct {
        int32_t value;
        int y;
    } cases[] = {{500, 1}, {50, 50}, {0, 100}, {99, 1}, {250, 1}, {-7, 100}, {INT_MIN, 100}, {30, 70}};
    for (const auto& c : cases) {
        ASSERT_EQ(Run("GraphDraw"), "Done");
        lib.SetData(c.value);
        ASSERT_EQ(Run("GraphStartSetVal"), "Done");
        ASSERT_TRUE(WaitForTraceBeyond(0, 50, 1000)) << c.value;
        Run("GraphStopSetVal");
        EXPECT_EQ(At(202, 50), kTrace) << c.value;
        EXPECT_NE(At(203, c.y), kTrace) << c.value << ": the end point is left out";
        // The segment's last drawn pixel lies one row short of the value's row, in column 203 or 202.
        int nearEnd = c.y < 50 ? c.y + 1 : c.y - 1;
        if (c.y != 50) {
            EXPECT_TRUE(At(203, nearEnd) == kTrace || At(202, nearEnd) == kTrace) << c.value;
        }
        EXPECT_NE(At(204, c.y), kTrace) << c.value << ": one sample only";
        EXPECT_EQ(ShownLeft(), -1) << c.value;
    }
}

TEST_F(KexletGraph, SamplesFollowEachOtherOneIntervalApart)
{
    ShowGraph();
    lib.SetData(50);
    ASSERT_EQ(Run("GraphStartSetVal"), "Done");
    lib.SetData(20); // y = 80, a row without grid lines
    DWORD start = GetTickCount();
    HostWindows::Pump(1000);
    DWORD elapsed = GetTickCount() - start;
    Run("GraphStopSetVal");
    int samples = TraceEnd(80) - 202;
    // About one sample per 50 ms wait plus its own time; never more often than the interval allows.
    EXPECT_GE(samples, static_cast<int>(elapsed / 50 / 2));
    EXPECT_LE(samples, static_cast<int>(elapsed / 50) + 1);
}

TEST_F(KexletGraph, PauseResumeAndStopTakeEffectBetweenSamples)
{
    ShowGraph();
    for (const char* c : {"GraphPauseSetVal", "GraphResumeSetVal", "GraphStopSetVal"})
        EXPECT_EQ(Run(c), "Done") << c << " without a sampler";
    lib.SetData(50);
    ASSERT_EQ(Run("GraphStartSetVal"), "Done");
    lib.SetData(20);
    ASSERT_TRUE(WaitForTraceBeyond(210, 80));
    auto still = [&](const char* step) {
        int end = TraceEnd(80);
        HostWindows::Pump(250);
        EXPECT_EQ(TraceEnd(80), end) << step;
    };
    EXPECT_EQ(Run("GraphPauseSetVal"), "Done");
    still("paused");
    EXPECT_EQ(Run("GraphPauseSetVal"), "Done");
    EXPECT_EQ(Run("GraphResumeSetVal"), "Done");
    still("two pauses, one resume");
    EXPECT_EQ(Run("GraphResumeSetVal"), "Done");
    int resumed = TraceEnd(80);
    EXPECT_TRUE(WaitForTraceBeyond(resumed, 80)) << "the second resume lets it run";
    EXPECT_EQ(Run("GraphStopSetVal"), "Done");
    still("stopped");
    EXPECT_EQ(Run("GraphResumeSetVal"), "Done");
    still("a resume after the stop");
}

TEST_F(KexletGraph, ASecondStartReplacesTheFirstAndARestartIsSeenInTheWindow)
{
    ShowGraph();
    lib.SetData(50);
    Run("GraphStartSetVal");
    lib.SetData(20);
    ASSERT_TRUE(WaitForTraceBeyond(220, 80));
    Run("GraphStopSetVal");
    // After a stop the new start draws from the start again, one column into the window.
    ASSERT_EQ(Run("GraphDraw"), "Done");
    lib.SetData(2500);
    Run("GraphStartSetVal");
    lib.SetData(50);
    lib.SetData(2500);
    Run("GraphStartSetVal");
    HostWindows::Pump(600);
    Run("GraphStopSetVal");
    // One sampler, the second start's: one sample at once, the next one 2.5 s later.
    EXPECT_EQ(At(202, 50), kTrace);
    EXPECT_NE(At(204, 50), kTrace);
    EXPECT_EQ(ShownLeft(), -1);
}

TEST_F(KexletGraph, ColourSetWhileSamplingWaitsForTheNextGraphDraw)
{
    ShowGraph();
    lib.SetData(50);
    Run("GraphStartSetVal");
    lib.SetData(20);
    ASSERT_TRUE(WaitForTraceBeyond(205, 80));
    EXPECT_EQ(SetColors("10,20,30", "200,0,0", "0,0,255"), "Done");
    int end = TraceEnd(80);
    ASSERT_TRUE(WaitForTraceBeyond(end + 1, 80));
    Run("GraphStopSetVal");
    EXPECT_EQ(At(TraceEnd(80) - 1, 80), kTrace);
    // The next grid brings the new trace colour.
    ASSERT_EQ(Run("GraphDraw"), "Done");
    lib.SetData(50);
    Run("GraphStartSetVal");
    HostWindows::Pump(40);
    Run("GraphStopSetVal");
    EXPECT_EQ(At(202, 50), RGB(0, 0, 255));
}

TEST_F(KexletGraph, AStartBeforeTheFormAnswersDoneAndItsFirstSampleFails)
{
    lib.SetData(50);
    EXPECT_EQ(Run("GraphStartSetVal"), "Done");
    HostWindows::Pump(100);
    EXPECT_EQ(lib.GetFile(), "Error");
    // The sampler is none again: a form made now gets no samples.
    ShowGraph();
    lib.SetData(20);
    HostWindows::Pump(200);
    EXPECT_EQ(TraceEnd(80), 0);
    EXPECT_EQ(lib.GetFile(), "Done");
}

TEST_F(KexletGraph, DestroyingTheFormStopsTheSampler)
{
    lib.SetParentWindow(windows.Page());
    EXPECT_EQ(SetColors("10,20,30", "200,0,0", "0,200,0"), "Done");
    lib.Command("GraphDraw");
    lib.SetData(50);
    Run("GraphStartSetVal");
    HostWindows::Pump(120);
    windows.DestroyPage();
    MarkFileResult();
    // A sampler still running would fail its next sample for lack of a form and write "Error".
    HostWindows::Pump(300);
    EXPECT_EQ(lib.GetFile(), "mark");
}

TEST_F(KexletGraph, UnloadingWhileSamplingLeavesNothingBehindAndALoadStartsAfresh)
{
    ShowGraph();
    lib.SetData(50);
    Run("GraphStartSetVal");
    HostWindows::Pump(150);
    lib.Unload();
    // A timer or window of the unloaded code would crash the host here.
    HostWindows::Pump(1000);
    ASSERT_TRUE(lib.Load());
    ShowGraph();
    lib.SetData(50);
    EXPECT_EQ(Run("GraphStartSetVal"), "Done");
    lib.SetData(20);
    EXPECT_TRUE(WaitForTraceBeyond(203, 80));
    EXPECT_EQ(Run("GraphStopSetVal"), "Done");
}

} // namespace
