// The percentage bar: a plain or gradient bar over a plain or gradient background.
#include "GradientProgressBar.h"

#include "ColorValue.h"
#include "Handles.h"
#include "PaintMessages.h"
#include "WindowClass.h"

#include <string>

namespace kx {

namespace {

// The colour at share x/width of a run from one colour to another.
COLORREF Mix(COLORREF from, COLORREF to, int x, int width)
{
    if (width <= 0) return from;
    auto mix = [&](int a, int b) { return a + (b - a) * x / width; };
    return RGB(mix(GetRValue(from), GetRValue(to)), mix(GetGValue(from), GetGValue(to)),
               mix(GetBValue(from), GetBValue(to)));
}

TRIVERTEX Vertex(int x, int y, COLORREF c)
{
    return TRIVERTEX{x, y, static_cast<COLOR16>(GetRValue(c) << 8), static_cast<COLOR16>(GetGValue(c) << 8),
                     static_cast<COLOR16>(GetBValue(c) << 8), 0};
}

} // namespace

bool GradientProgressBar::Create(HWND parent, const RECT& bounds, UINT id)
{
    const char* className = RegisterWidgetClass("KexletPercentBar", Window::WindowProc);
    if (!className) return false;
    return CreateOwn(className, WS_CHILD, 0, parent, bounds, "", id);
}

void GradientProgressBar::Changed()
{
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
    const int width = client.right, height = client.bottom;
    const int shown = percent_ > 100 ? 100 : percent_;
    const int split = width * shown / 100;
    const COLORREF back = ResolveColor(backColor_), backStop = ResolveColor(gradient_ ? backColorStop_ : backColor_);
    const COLORREF fill = ResolveColor(barColor_), fillStop = ResolveColor(gradient_ ? barColorStop_ : barColor_);
    // Both gradients run over the whole width, so a growing bar uncovers the same colours; bar and
    // background are the two rectangles of one fill.
    TRIVERTEX vertices[4] = {Vertex(0, 0, fill), Vertex(split, height, Mix(fill, fillStop, split, width)),
                             Vertex(split, 0, Mix(back, backStop, split, width)), Vertex(width, height, backStop)};
    GRADIENT_RECT rects[2] = {{0, 1}, {2, 3}};
    GradientFill(dc, vertices, 4, rects, 2, GRADIENT_FILL_RECT_H);
    if (!showPercent_) return;
    // Through the wide functions: the font's Arabic character set would turn ANSI bytes into its letters.
    const std::wstring text = std::to_wstring(percent_) + L"%";
    SelectGuard font(dc, font_);
    SetBkMode(dc, TRANSPARENT);
    // Over the bar the text takes the colour that reads on the bar, elsewhere the font's colour.
    const struct {
        RECT area;
        COLORREF color;
    } parts[] = {{RECT{split, 0, width, height}, fontColor_}, {RECT{0, 0, split, height}, ContrastText(fill)}};
    for (const auto& part : parts) {
        if (part.area.right <= part.area.left) continue;
        SaveDC(dc);
        IntersectClipRect(dc, part.area.left, part.area.top, part.area.right, part.area.bottom);
        SetTextColor(dc, part.color);
        RECT r = client;
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r,
                  DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
        RestoreDC(dc, -1);
    }
}

LRESULT GradientProgressBar::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    LRESULT painted = 0;
    if (HandlePaintMessage(Handle(), msg, wParam, painted, [this](HDC dc) { Paint(dc); })) return painted;
    switch (msg) {
    case WM_SETFONT:
        font_ = reinterpret_cast<HFONT>(wParam);
        if (lParam) Changed();
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font_);
    case WM_SIZE:
        Changed();
        return 0;
    }
    return Window::HandleMessage(msg, wParam, lParam);
}

} // namespace kx
