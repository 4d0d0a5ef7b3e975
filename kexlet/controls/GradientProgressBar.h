// The percentage bar: a plain or gradient bar over a plain or gradient background, with the percent written
// on it in the bar's font. The whole area is filled by one GradientFill per paint.
#pragma once

#include "Window.h"

#include <cstdint>

namespace kx {

using namespace winkit;

class GradientProgressBar : public Window {
public:
    GradientProgressBar() = default;
    bool Create(HWND parent, const RECT& bounds, UINT id);

    // 0..100; larger values are drawn full.
    void SetPercent(int percent);
    int Percent() const { return percent_; }
    // Colour values (system colours are resolved when painting).
    void SetBarColor(int32_t color);
    void SetBarColorStop(int32_t color);
    void SetBackColor(int32_t color);
    void SetBackColorStop(int32_t color);
    void SetGradient(bool gradient);
    bool Gradient() const { return gradient_; }
    void SetShowPercent(bool show);
    void SetFontColor(COLORREF color);

protected:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void Changed();
    void Paint(HDC dc);

    // The filled share, 0..100 (values above are drawn full).
    int percent_ = 35;
    // The bar's colour, and where a gradient bar's colour runs to at the right edge.
    int32_t barColor_ = 0x800000;
    int32_t barColorStop_ = 0x000000;
    // The background's colour, and its end colour for a gradient bar.
    int32_t backColor_ = 0xFFFFFF;
    int32_t backColorStop_ = 0xFFFFFF;
    bool gradient_ = false;
    bool showPercent_ = true;
    COLORREF fontColor_ = RGB(0, 0, 128);
    // Borrowed through WM_SETFONT.
    HFONT font_ = nullptr;
};

} // namespace kx
