// The percentage bar: a plain or gradient bar over a plain or gradient background, with the percent written on it.
#pragma once

#include "Window.h"

#include <cstdint>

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

    int percent_ = 35;
    int32_t barColor_ = 0x800000;
    int32_t barColorStop_ = 0x000000;
    int32_t backColor_ = 0xFFFFFF;
    int32_t backColorStop_ = 0xFFFFFF;
    bool gradient_ = false;
    bool showPercent_ = true;
    COLORREF fontColor_ = RGB(0, 0, 128);
    HFONT font_ = nullptr;
};
