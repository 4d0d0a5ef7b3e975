// The colour list: a drop-down list of named colours with swatches and an entry for a custom colour.
#pragma once

#include "DrawnCombo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kx {

using namespace winkit;

class ColorListBox : public DrawnCombo {
public:
    ColorListBox() = default;
    bool Create(HWND parent, const RECT& bounds, UINT id);

    // Chooses the entry with this colour value; a value not in the list goes to the custom entry.
    void SetSelected(int32_t value);
    // The chosen entry's colour value, unchanged (a system colour stays a system colour); black when none.
    int32_t Selected() const;
    int32_t EntryValue(int index) const;
    std::string EntryName(int index) const;

    std::function<void()> OnSelect;

protected:
    void DrawEntry(HDC dc, const RECT& area, int index, bool selected, bool disabled) override;
    std::string EntryText(int index) const override;
    void OnUserSelect() override;
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    struct Entry {
        int32_t value;
        std::string name;
    };
    bool PickCustomColor();

    std::vector<Entry> entries_;
    COLORREF customColors_[16] = {};
};

} // namespace kx
