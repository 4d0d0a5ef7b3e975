// The percentage bar: a plain or gradient bar over a plain or gradient background.
#include "GradientProgressBar.h"

#include "ColorValue.h"
#include "Handles.h"
#include "PaintMessages.h"
#include "WindowClass.h"

#include <string>

namespace {
// Draws a percentage bar whose state lives in plain fields. The setters store a value and call
// Changed, which only invalidates the window; drawing waits until a paint message brings
// HandleMessage to Paint. Paint splits the client area at the percentage and uses clipping to draw
// the two sides separately, first the fills and then the text. System colours are resolved anew at
// each paint.
const char kClassName[] = "KexletPercentBar";

// Fills a rectangle running from one colour at its left edge to another at its right, without a brush.
void FillHorizontal(HDC dc, const RECT& r, COLORREF from, COLORREF to)
{
    int width = r.right - r.left;
    if (width <= 0) return;
    if (from == to) {
        SetBkColor(dc, from);
        ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
        return;
    }
    constexpr int kBands = 64;
    for (int band = 0; band < kBands; ++band) {
        // Neighbouring strips share an edge, so rounding leaves no gap: at width 100 band 0 covers
        // 0 to 1 and band 1 covers 1 to 3. Below 64 pixels some strips come out empty and are
        // skipped.
        RECT strip{r.left + width * band / kBands, r.top, r.left + width * (band + 1) / kBands, r.bottom};
        if (strip.right <= strip.left) continue;
        // Dividing by 63 makes band 0 exactly the first colour and band 63 exactly the second;
        // from 0 to 255, band 32 gives 129.
        auto mix = [&](int a, int b) { return a + (b - a) * band / (kBands - 1); };
        SetBkColor(dc, RGB(mix(GetRValue(from), GetRValue(to)), mix(GetGValue(from), GetGValue(to)),
                           mix(GetBValue(from), GetBValue(to))));
        ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &strip, nullptr, 0, nullptr);
    }
}
} // namespace

bool GradientProgressBar::Create(HWND parent, const RECT& bounds, UINT id)
{
    if (!EnsureWindowClass(kClassName, Window::WindowProc)) return false;
    return CreateOwn(kClassName, WS_CHILD, 0, parent, bounds, "", id);
}

void GradientProgressBar::Changed()
{
    // No erase is requested, since Paint covers the whole client area.
    if (Handle()) InvalidateRect(Handle(), nullptr, FALSE);
}

void GradientProgressBar::SetPercent(int percent)
{
    percent_ = percent < 0 ? 0 : percent;
    Changed();
}
void GradientProgressBar::SetBarColor(int32_t color) { barColor_ = color; Changed(); }
void GradientProgressBar::SetBarColorStop(int32_t color) { barColorStop_ = color; Changed(); }
void GradientProgressBar::SetBackColor(int32_t color) { backColor_ = color; Changed(); }
void GradientProgressBar::SetBackColorStop(int32_t color) { backColorStop_ = color; Changed(); }
void GradientProgressBar::SetGradient(bool gradient) { gradient_ = gradient; Changed(); }
void GradientProgressBar::SetShowPercent(bool show) { showPercent_ = show; Changed(); }
void GradientProgressBar::SetFontColor(COLORREF color) { fontColor_ = color; Changed(); }

void GradientProgressBar::Paint(HDC dc)
{
    RECT client{};
    GetClientRect(Handle(), &client);
    int shown = percent_ > 100 ? 100 : percent_;
    RECT bar = client;
    // At width 200 and 35 percent the bar ends 70 pixels from the left.
    bar.right = client.left + (client.right - client.left) * shown / 100;
    RECT rest = client;
    rest.left = bar.right;
    // Without a gradient both ends get the same colour, and FillHorizontal paints one plain
    // rectangle.
    COLORREF back = ResolveColor(backColor_), backStop = ResolveColor(gradient_ ? backColorStop_ : backColor_);
    COLORREF fill = ResolveColor(barColor_), fillStop = ResolveColor(gradient_ ? barColorStop_ : barColor_);
    // The gradients run over the whole width, so a growing bar uncovers the same colours.
    SaveDC(dc);
    IntersectClipRect(dc, rest.left, rest.top, rest.right, rest.bottom);
    FillHorizontal(dc, client, back, backStop);
    // Drops the clip; otherwise the bar's clip would be intersected with the rest's and come out
    // empty.
    RestoreDC(dc, -1);
    SaveDC(dc);
    IntersectClipRect(dc, bar.left, bar.top, bar.right, bar.bottom);
    FillHorizontal(dc, client, fill, fillStop);
    RestoreDC(dc, -1);
    if (!showPercent_) return;
    // Uses the stored value, not the capped one: 150 reads "150%" over a full bar.
    std::string text = std::to_string(percent_) + "%";
    SelectGuard font(dc, font_);
    SetBkMode(dc, TRANSPARENT);
    // Over the bar the text takes the colour that reads on the bar, elsewhere the font's colour.
    SaveDC(dc);
    IntersectClipRect(dc, rest.left, rest.top, rest.right, rest.bottom);
    SetTextColor(dc, fontColor_);
    // Both passes centre the text in the whole client area, so a character cut by the bar's edge
    // lines up.
    DrawTextA(dc, text.c_str(), -1, &client, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
    RestoreDC(dc, -1);
    SaveDC(dc);
    IntersectClipRect(dc, bar.left, bar.top, bar.right, bar.bottom);
    SetTextColor(dc, ContrastText(fill));
    DrawTextA(dc, text.c_str(), -1, &client, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
    RestoreDC(dc, -1);
}

LRESULT GradientProgressBar::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    LRESULT painted = 0;
    if (HandlePaintMessage(Handle(), msg, wParam, painted, [this](HDC dc) { Paint(dc); })) return painted;
    switch (msg) {
    case WM_SETFONT:
        // The font is borrowed: it is never deleted here and must outlive its use by this window.
        font_ = reinterpret_cast<HFONT>(wParam);
        if (lParam) Changed();
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font_);
    case WM_SIZE:
        // The split and the centred text depend on the size, so everything is repainted, not just
        // the newly uncovered part.
        Changed();
        return 0;
    }
    return Window::HandleMessage(msg, wParam, lParam);
}
