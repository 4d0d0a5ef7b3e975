// Benchmark, not a test: kexlet.dll's scrolling graph. One sample as the host's message loop runs it (the
// sampler's timer message: the segment, the move, the window's repaint and the timer's re-arm) against
// the raw GDI sequence it wraps (LineTo on a 5200 x 103 32-bit picture and a blit of the 201 x 103
// window), run the same way, from a one-shot timer of a bare window at the same interval; and the mean
// gap between samples at the shortest interval, 50 ms. Measured in one run.
// Argument: the number of samples (200).
#include "BenchSupport.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr UINT kInterval = 50;

struct Samples {
    std::vector<double> starts;  // when each timer message was dispatched
    double busy = 0;             // time inside those dispatches
    double Mean() const { return starts.empty() ? 0 : busy / static_cast<double>(starts.size()); }
    double Gap() const
    {
        return starts.size() < 2 ? 0 : (starts.back() - starts.front()) / static_cast<double>(starts.size() - 1);
    }
};

// The host's loop: every message dispatched, the timer messages of windows timed. In the plug-in's run
// the sampler's timer is the only window timer (the form's clean-up timer has no window).
Samples Loop(int samples)
{
    Samples s;
    while (static_cast<int>(s.starts.size()) < samples) {
        MSG msg;
        if (GetMessageA(&msg, nullptr, 0, 0) <= 0) break;
        bool sample = msg.message == WM_TIMER && msg.hwnd != nullptr;
        double t0 = Now();
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
        if (sample) {
            s.starts.push_back(t0);
            s.busy += Now() - t0;
        }
    }
    return s;
}

// The raw sampler: the same picture and window size, a one-shot timer re-armed after each sample.
struct RawGraph {
    HWND window = nullptr;
    HDC canvas = nullptr;
    HBITMAP picture = nullptr;
    HPEN pen = nullptr;
    HGDIOBJ oldBitmap = nullptr, oldPen = nullptr;
    int n = 0;
    double gdi = 0;  // time in the GDI sequence alone

    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
    {
        auto self = reinterpret_cast<RawGraph*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
        if (msg == WM_TIMER && self) {
            double t0 = Now();
            ++self->n;
            LineTo(self->canvas, 202 + self->n, 20 + (self->n * 37) % 60);
            HDC dc = GetDC(hwnd);
            BitBlt(dc, 0, 0, 201, 103, self->canvas, self->n, 0, SRCCOPY);
            ReleaseDC(hwnd, dc);
            self->gdi += Now() - t0;
            SetTimer(hwnd, 1, kInterval, nullptr);
            return 0;
        }
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }

    explicit RawGraph(HWND parent)
    {
        WNDCLASSA wc{};
        wc.lpfnWndProc = Proc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "RawGraphBench";
        RegisterClassA(&wc);
        window = CreateWindowExA(0, wc.lpszClassName, "", WS_CHILD | WS_VISIBLE, 420, 0, 201, 103, parent, nullptr,
                                 wc.hInstance, nullptr);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        BITMAPINFO info{};
        info.bmiHeader = {sizeof info.bmiHeader, 5200, -103, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        picture = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        canvas = CreateCompatibleDC(nullptr);
        oldBitmap = SelectObject(canvas, picture);
        pen = CreatePen(PS_SOLID, 1, RGB(0, 200, 0));
        oldPen = SelectObject(canvas, pen);
        MoveToEx(canvas, 202, 50, nullptr);
    }
    ~RawGraph()
    {
        KillTimer(window, 1);
        SelectObject(canvas, oldPen);
        SelectObject(canvas, oldBitmap);
        DeleteObject(pen);
        DeleteDC(canvas);
        DeleteObject(picture);
        DestroyWindow(window);
    }
};

} // namespace

int main(int argc, char** argv)
{
    int samples = argc > 1 ? std::atoi(argv[1]) : 200;
    if (samples < 2) samples = 2;
    HostWindows windows;
    PluginLibrary lib("kexlet.dll");
    if (!ShowPlugin(lib, windows.Top(), 400, 300, "GraphDraw")) return 1;
    lib.SetFile("255,255,255");
    lib.SetFile("192,192,192");
    lib.SetFile("0,128,0");
    lib.Command("GraphSetColor");
    lib.Command("GraphDraw");

    lib.SetData(kInterval);
    lib.Command("GraphStartSetVal");
    lib.SetData(40);
    Samples plugin = Loop(samples);
    lib.Command("GraphStopSetVal");
    HostWindows::Pump(0);

    Samples raw;
    double rawGdi = 0;
    {
        RawGraph graph(windows.Top());
        SetTimer(graph.window, 1, USER_TIMER_MINIMUM, nullptr);
        raw = Loop(samples);
        rawGdi = graph.gdi / graph.n;
    }

    std::printf("Graph sample: %d samples at %u ms, each from its timer message\n", samples, kInterval);
    std::printf("  through the plug-in:          %8.2f us per sample (segment, move, repaint, re-arm)\n",
                plugin.Mean() * 1e6);
    std::printf("  raw timer message:            %8.2f us per sample (LineTo, BitBlt, SetTimer)\n",
                raw.Mean() * 1e6);
    std::printf("  ratio:                        %8.2f\n", raw.Mean() > 0 ? plugin.Mean() / raw.Mean() : 0.0);
    std::printf("  raw LineTo + BitBlt alone:    %8.2f us per sample\n", rawGdi * 1e6);
    std::printf("  ratio to the GDI alone:       %8.2f\n", rawGdi > 0 ? plugin.Mean() / rawGdi : 0.0);
    std::printf("  mean gap, plug-in:            %8.2f ms (interval %u ms + sample time)\n", plugin.Gap() * 1e3,
                kInterval);
    std::printf("  mean gap, raw one-shot timer: %8.2f ms\n", raw.Gap() * 1e3);
    bool ok = lib.Problems().empty() && std::string(lib.GetFile()) == "Done";
    windows.DestroyTop();
    HostWindows::Pump(0);
    lib.Unload();
    return ok ? 0 : 1;
}
