// The radio panel: a framed panel with a caption and one radio button per item, in 1 to 16 columns,
// painting its own background colour.
#pragma once

#include "Handles.h"
#include "RadioModel.h"
#include "Window.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kx {

using namespace winkit;

class RadioGroup : public Window {
public:
    RadioGroup() = default;
    bool Create(HWND parent, const RECT& bounds, UINT id);

    // Item changes rebuild the buttons and never raise OnClick.
    void Add(const std::string& text);
    bool Insert(int index, const std::string& text);
    bool Delete(int index);
    void Clear();
    int Count() const { return model_.Count(); }
    int ItemIndex() const { return model_.ItemIndex(); }
    bool ValidIndex(int index) const { return model_.ValidIndex(index); }

    // Checking an unchecked button raises OnClick, as a user's click does; unchecking only removes the mark.
    bool SetChecked(int index, bool checked);
    bool Checked(int index) const;
    bool SetButtonEnabled(int index, bool enabled);
    bool ButtonEnabled(int index) const;
    HWND ButtonHandle(int index) const;

    void SetCaption(const std::string& caption);
    void SetColumns(int columns);
    int Columns() const { return columns_; }
    // A colour value; system colours are resolved when painting.
    void SetColor(int32_t color);
    int32_t Color() const { return color_; }
    void SetFontColor(COLORREF color);

    // A button became checked, by the user or by SetChecked.
    std::function<void()> OnClick;

protected:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnWindowGone() override { buttons_.clear(); }

private:
    void Sync();
    void Layout();
    void Paint(HDC dc);
    void ButtonClicked(int index);

    RadioModel model_;
    std::vector<HWND> buttons_;
    std::string caption_ = "RadioPanel";
    int columns_ = 1;
    int32_t color_ = 0xC0C0C0;
    COLORREF fontColor_ = 0;
    Brush background_;
    HFONT font_ = nullptr;
};

} // namespace kx
