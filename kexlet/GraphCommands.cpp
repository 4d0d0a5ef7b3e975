// The scrolling graph: GraphDraw, GraphSetColor, and the sampler's start, pause, resume and stop.
// The sampler runs on the host's thread: a one-shot timer of a message-only window of ours wakes it, and
// each sample reads DataArgs[0] and draws there, so no other thread ever touches a window or a global.
#include "GraphCommands.h"

#include "ColorValue.h"
#include "Command.h"
#include "GraphGeometry.h"
#include "GraphSampler.h"
#include "Guard.h"
#include "MessageWindow.h"
#include "RgbText.h"
#include "WindowTimer.h"

#include <windows.h>

#include <memory>
#include <utility>

using namespace winkit;
using namespace kx;

namespace {

using namespace cmd;

// The graph's globals, one set per loaded library.
int32_t GraphX = 0;
int32_t GraphInterval = 0;
int32_t GraphBackColor = 0;
int32_t GraphGridColor = 0;
int32_t GraphLineColor = 0;

bool GraphSample();

// The host thread's clock and the sampler's wake-up: a timer of a message-only window, re-armed after
// each sample (a wait, not a period), so the sampler needs no form and outlives none.
class HostThreadClock : public SamplerClock {
public:
    explicit HostThreadClock(WindowTimer& timer) : timer_(timer)
    {
        LARGE_INTEGER f{};
        QueryPerformanceFrequency(&f);
        frequency_ = f.QuadPart > 0 ? f.QuadPart : 1000;
    }
    int64_t NowMs() const override
    {
        LARGE_INTEGER t{};
        QueryPerformanceCounter(&t);
        return t.QuadPart * 1000 / frequency_;
    }
    void WakeAfter(int64_t delayMs) override
    {
        rearmed_ = true;
        // SetTimer's shortest wait stands for "as soon as the thread is free". Setting the running timer
        // again starts its wait anew, so a wake-up costs one timer call.
        timer_.SetInterval(static_cast<UINT>(delayMs < USER_TIMER_MINIMUM ? USER_TIMER_MINIMUM : delayMs));
        timer_.SetEnabled(true);
    }
    void CancelWake() override { timer_.SetEnabled(false); }

    // One wake-up: the timer fires once, unless the sampler asked for the next one meanwhile.
    template <class F>
    void Wake(F&& onWake)
    {
        rearmed_ = false;
        onWake();
        if (!rearmed_) timer_.SetEnabled(false);
    }

private:
    WindowTimer& timer_;
    int64_t frequency_;
    bool rearmed_ = false;
};

struct SamplerHost {
    static constexpr UINT_PTR kTimerId = 1;
    MessageWindow window;
    WindowTimer timer{window, kTimerId, USER_TIMER_MINIMUM};
    HostThreadClock clock{timer};
    GraphSampler sampler{clock, GraphSample};
};

// GraphSampleThread: made at the first start, ended on unload.
SamplerHost* gSampler = nullptr;

GraphSampler* GraphSampleThread()
{
    if (!gSampler) {
        auto host = std::make_unique<SamplerHost>();
        if (!host->window.Create()) return nullptr;
        host->timer.OnTimer = [h = host.get()] { h->clock.Wake([h] { h->sampler.OnWake(); }); };
        gSampler = host.release();
    }
    return &gSampler->sampler;
}

ScrollingImage* Surface()
{
    TMainForm* form = MainForm;
    return form ? form->Image3.get() : nullptr;
}

// The start geometry: the surface's left edge at 0 and the pen at the trace's start. Without it a start
// after a stop, or the samples after a full redraw, would draw left of the window or past the surface's
// end, and the graph would stay blank.
void ResetTrace(ScrollingImage& surface)
{
    if (HDC dc = surface.Canvas()) MoveToEx(dc, graph::kStartX, graph::kStartPenY, nullptr);
    surface.SetLeft(0);
}

// The selector and the empty grid; false when there is no form or a drawing step fails.
bool DrawGraph()
{
    TMainForm* form = MainForm;
    if (!form || !form->Panel1 || !form->Image3) return false;
    form->HideDisplayControls();
    form->ShowDisplayControl(*form->Panel1);
    ScrollingImage& surface = *form->Image3;
    HDC dc = surface.Canvas();
    if (!dc) return false;
    if (!surface.SetBrushColor(ResolveColor(GraphBackColor)) || !surface.SetPenColor(ResolveColor(GraphGridColor)))
        return false;
    const int width = surface.PictureWidth(), height = surface.PictureHeight();
    if (!Rectangle(dc, 0, 0, width, height)) return false;
    for (int y : {10, 20, 30, 40, 50, 60, 70, 80, 90, 101}) {
        MoveToEx(dc, 0, y, nullptr);
        LineTo(dc, width, y);
    }
    for (int x = 10; x <= width; x += 10) {
        MoveToEx(dc, x, 0, nullptr);
        LineTo(dc, x, height);
    }
    // The trace's colour changes here only, so a colour set while sampling waits for the next grid.
    if (!surface.SetPenColor(ResolveColor(GraphLineColor))) return false;
    MoveToEx(dc, graph::kStartX, graph::kStartPenY, nullptr);
    surface.Refresh();
    return true;
}

bool GraphSample()
{
    ScrollingImage* surface = nullptr;
    bool drawn = GuardedOr(false, [&surface] {
        surface = Surface();
        HDC dc = surface ? surface->Canvas() : nullptr;
        if (!dc) return false;
        const int y = graph::TraceY(Ch().DataArgs[0]);
        GraphX = GraphX + 1;
        if (!LineTo(dc, GraphX, y)) return false;
        surface->SetLeft(surface->Left() - 1);
        return true;
    });
    if (!drawn) {
        Ch().FileResult = kError;
        return false;
    }
    if (surface->Left() == graph::kRedrawLeft) {
        // A failing redraw is reported, but the sampler goes on.
        ReportingError([surface] {
            GraphX = graph::kStartX;
            ResetTrace(*surface);
            if (!DrawGraph()) Ch().FileResult = kError;
        });
    }
    return true;
}

} // namespace

void StopGraphSampler()
{
    if (gSampler) gSampler->sampler.Stop();
}

void EndGraphSamplerOnUnload()
{
    if (!gSampler) return;
    gSampler->sampler.Stop();
    // The timer dies with its window, before the window class is unregistered.
    delete gSampler;
    gSampler = nullptr;
}

namespace cmd {

void GraphDraw()
{
    ReportingError([] {
        if (!DrawGraph()) Ch().FileResult = kError;
    });
}

void GraphSetColor()
{
    ReportingError([] {
        Ch().FileResult = kDone;
        // Fill, grid and trace, in this order; a colour read before a failing one stays set.
        for (auto [cell, target] : {std::pair{2, &GraphBackColor}, {1, &GraphGridColor}, {0, &GraphLineColor}}) {
            auto color = ColorFromRgbText(Ch().FileArgs[static_cast<size_t>(cell)]);
            if (!color) {
                Ch().FileResult = kError;
                return;
            }
            *target = *color;
        }
    });
}

void GraphStartSetVal()
{
    ReportingError([] {
        Ch().FileResult = kDone;
        GraphSampler* sampler = GraphSampleThread();
        if (!sampler) {
            Ch().FileResult = kError;
            return;
        }
        GraphInterval = GraphSampler::LimitInterval(Ch().DataArgs[0]);
        GraphX = graph::kStartX;
        if (ScrollingImage* surface = Surface()) ResetTrace(*surface);
        sampler->Start(GraphInterval);
    });
}

void GraphPauseSetVal()
{
    Ch().FileResult = kDone;
    if (gSampler) gSampler->sampler.Pause();
}

void GraphResumeSetVal()
{
    Ch().FileResult = kDone;
    if (gSampler) gSampler->sampler.Resume();
}

void GraphStopSetVal()
{
    Ch().FileResult = kDone;
    StopGraphSampler();
}

} // namespace cmd
