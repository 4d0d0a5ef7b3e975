// The colour list: a drop-down list of named colours with swatches and an entry for a custom colour.
#include "ColorListBox.h"

#include "ColorValue.h"
#include "Handles.h"
#include "WindowClass.h"

#include <commdlg.h>

namespace kx {

namespace {
// Fills a drop-down list with a custom entry followed by the standard and extended colours, and
// draws each as a swatch with its name. entries_ holds values and names in the same order as the
// combo box's rows, so one index serves both. A picked named colour is reported at once; the
// custom entry posts a message first, and its handler opens the colour dialog and then reports.
// Create makes the custom entry, so it has to run before that entry is used.
const char kClassBase[] = "KexletColorList";
const char kCustomName[] = "Custom...";
constexpr int kCustomIndex = 0;
// The colour dialog opens after the drop-down list has closed, not inside its notification.
constexpr UINT kPickCustomMessage = WM_APP + 1;
} // namespace

bool ColorListBox::Create(HWND parent, const RECT& bounds, UINT id)
{
    const char* className = RegisterWidgetClass(kClassBase, Window::WindowProc);
    if (!className) return false;
    // The entries must be complete before ResetEntries, which reads every text back through
    // EntryText.
    entries_.clear();
    entries_.push_back({0, kCustomName});
    for (const NamedColor& c : StandardColors()) entries_.push_back({c.value, c.name});
    for (const NamedColor& c : ExtendedColors()) entries_.push_back({c.value, c.name});
    for (COLORREF& c : customColors_) c = RGB(255, 255, 255);
    if (!CreateCombo(className, parent, bounds, id, CBS_DROPDOWNLIST)) return false;
    ResetEntries(static_cast<int>(entries_.size()));
    SetSelected(kActiveBorderColor);
    return true;
}

void ColorListBox::SetSelected(int32_t value)
{
    if (entries_.empty()) return;
    // Starts at 1, so the colour held by the custom entry never counts as a match; of several
    // entries with one value the first is chosen.
    for (size_t i = 1; i < entries_.size(); ++i) {
        if (entries_[i].value == value) {
            SetItemIndex(static_cast<int>(i));
            return;
        }
    }
    entries_[kCustomIndex].value = value;
    SetItemIndex(kCustomIndex);
    // The custom row may have been chosen already, with only its colour changed, so the redraw is
    // asked for explicitly.
    if (ComboHandle()) InvalidateRect(ComboHandle(), nullptr, TRUE);
}

int32_t ColorListBox::Selected() const { return EntryValue(ItemIndex()); }

int32_t ColorListBox::EntryValue(int index) const
{
    if (index < 0 || index >= static_cast<int>(entries_.size())) return 0;
    return entries_[static_cast<size_t>(index)].value;
}

std::string ColorListBox::EntryName(int index) const { return EntryText(index); }

std::string ColorListBox::EntryText(int index) const
{
    if (index < 0 || index >= static_cast<int>(entries_.size())) return {};
    return entries_[static_cast<size_t>(index)].name;
}

void ColorListBox::DrawEntry(HDC dc, const RECT& area, int index, bool selected, bool disabled)
{
    int height = area.bottom - area.top;
    // The swatch keeps a margin of 2 and is half as wide again as it is high: a row 16 high gives
    // 12 by 18, and the text starts at 2 + 18 + 4 = 24.
    RECT swatch{area.left + 2, area.top + 2, area.left + 2 + (height - 4) * 3 / 2, area.bottom - 2};
    COLORREF fill = ResolveColor(EntryValue(index));
    SetBkColor(dc, fill);
    // With ETO_OPAQUE and no text this only fills the swatch with the background colour, so no
    // brush has to be made and freed.
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &swatch, nullptr, 0, nullptr);
    FrameRect(dc, &swatch, GetSysColorBrush(disabled ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
    DrawEntryText(dc, area, swatch.right - area.left + 4, EntryText(index), selected, disabled);
}

void ColorListBox::OnUserSelect()
{
    if (ItemIndex() == kCustomIndex && Handle()) {
        // OnSelect is left to the message handler, so the owner reads the colour as it stands
        // after the dialog.
        PostMessageA(Handle(), kPickCustomMessage, 0, 0);
        return;
    }
    if (OnSelect) OnSelect();
}

bool ColorListBox::PickCustomColor()
{
    CHOOSECOLORA cc{};
    cc.lStructSize = sizeof cc;
    cc.hwndOwner = Handle();
    cc.rgbResult = ResolveColor(entries_[kCustomIndex].value);
    cc.lpCustColors = customColors_;
    cc.Flags = CC_RGBINIT | CC_FULLOPEN;
    if (!ChooseColorA(&cc)) return false;
    entries_[kCustomIndex].value = static_cast<int32_t>(cc.rgbResult & 0x00FFFFFF);
    if (ComboHandle()) InvalidateRect(ComboHandle(), nullptr, TRUE);
    return true;
}

LRESULT ColorListBox::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The choice can move to another entry while the message waits; then no dialog opens and
    // nothing is reported.
    if (msg == kPickCustomMessage) {
        // The user chose the custom entry: a cancelled dialog leaves its colour as it was, and the
        // choice is reported either way.
        if (ItemIndex() != kCustomIndex) return 0;
        PickCustomColor();
        if (OnSelect) OnSelect();
        return 0;
    }
    return DrawnCombo::HandleMessage(msg, wParam, lParam);
}

} // namespace kx
