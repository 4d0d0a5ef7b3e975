// The colour palette: a grid of colour cells in a lowered border, with an optional custom-colour cell.
#pragma once

#include "Window.h"

#include <cstdint>
#include <functional>

namespace kx {

using namespace winkit;

class ColorPicker : public Window {
public:
    ColorPicker() = default;
    bool Create(HWND parent, const RECT& bounds, UINT id);

    void SetShowCustomColor(bool show);
    bool ShowCustomColor() const { return showCustom_; }
    // The chosen colour value, or kNoColor before the first choice.
    static constexpr int32_t kNoColor = 0x1FFFFFFF;
    int32_t SelectedColor() const { return selected_; }
    void SetSelectedColor(int32_t color);
    // The cell rectangles, in client coordinates (the custom cell is the last one when shown).
    int CellCount() const;
    RECT CellRect(int index) const;
    int32_t CellColor(int index) const;

    // The user chose a colour (never raised by SetSelectedColor).
    std::function<void()> OnChange;

protected:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    struct Grid {
        int columns, rows, cellWidth, cellHeight;
        RECT inner;
    };
    Grid Measure() const;
    void Paint(HDC dc);
    void Clicked(int x, int y);
    // The custom entry: the colour dialog, preset to the chosen colour.
    void PickCustomColor();

    int32_t selected_ = kNoColor;
    bool showCustom_ = false;
    COLORREF customColors_[16] = {};
    HFONT font_ = nullptr;
};

} // namespace kx
