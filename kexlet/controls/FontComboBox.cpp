// The font list: a drop-down list of the installed fonts, shown by name or each in its own face.
#include "FontComboBox.h"

#include "AnsiText.h"
#include "Handles.h"
#include "WindowClass.h"

#include <algorithm>
#include <cstring>

namespace kx {

namespace {
const char kClassBase[] = "KexletFontList";

int CALLBACK CollectFont(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM data)
{
    auto names = reinterpret_cast<std::vector<std::string>*>(data);
    // Vertical faces ("@Name") are the same fonts turned sideways; the list offers each face once.
    if (font->lfFaceName[0] == L'@') return 1;
    // A face whose name the ANSI code page cannot hold could be neither reported nor asked for by name.
    if (auto name = ExactAnsi(font->lfFaceName)) names->push_back(std::move(*name));
    return 1;
}

bool LessNoCase(const std::string& a, const std::string& b)
{
    return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.c_str(), -1, b.c_str(), -1) == CSTR_LESS_THAN;
}
} // namespace

bool FontComboBox::Create(HWND parent, const RECT& bounds, UINT id)
{
    const char* className = RegisterWidgetClass(kClassBase, Window::WindowProc);
    if (!className) return false;
    if (!CreateCombo(className, parent, bounds, id, CBS_DROPDOWNLIST)) return false;
    LoadFonts();
    return true;
}

void FontComboBox::LoadFonts()
{
    names_.clear();
    WindowDC dc(Handle());
    LOGFONTW all{};
    all.lfCharSet = DEFAULT_CHARSET;
    // Every face comes once per character set it supports; keep one entry per face.
    EnumFontFamiliesExW(dc.Get(), &all, CollectFont, reinterpret_cast<LPARAM>(&names_), 0);
    std::sort(names_.begin(), names_.end(), LessNoCase);
    names_.erase(std::unique(names_.begin(), names_.end(),
                             [](const std::string& a, const std::string& b) { return _stricmp(a.c_str(), b.c_str()) == 0; }),
                 names_.end());
    samples_.clear();
    samples_.resize(names_.size());
    ResetEntries(static_cast<int>(names_.size()));
}

void FontComboBox::SetShowSamples(bool samples)
{
    showSamples_ = samples;
    if (ComboHandle()) InvalidateRect(ComboHandle(), nullptr, TRUE);
}

void FontComboBox::SetFontSize(int points)
{
    int size = points > 0 ? points : 1;
    if (size == fontSize_) return;
    fontSize_ = size;
    // The samples were made for the old size.
    for (Font& f : samples_) f.Reset();
    if (showSamples_ && ComboHandle()) InvalidateRect(ComboHandle(), nullptr, TRUE);
}

std::string FontComboBox::SelectedName() const { return EntryText(ItemIndex()); }

std::string FontComboBox::EntryText(int index) const
{
    if (index < 0 || index >= static_cast<int>(names_.size())) return {};
    return names_[static_cast<size_t>(index)];
}

void FontComboBox::DrawEntry(HDC dc, const RECT& area, int index, bool selected, bool disabled)
{
    std::string name = EntryText(index);
    if (!showSamples_) {
        DrawEntryText(dc, area, 2, name, selected, disabled);
        return;
    }
    SelectGuard use(dc, SampleFont(dc, index));
    DrawEntryText(dc, area, 2, name, selected, disabled);
}

HFONT FontComboBox::SampleFont(HDC dc, int index)
{
    if (index < 0 || index >= static_cast<int>(samples_.size())) return nullptr;
    // Each sample is made the first time its entry is drawn and kept, so painting makes no fonts.
    Font& sample = samples_[static_cast<size_t>(index)];
    if (!sample) {
        LOGFONTA lf{};
        lf.lfHeight = -MulDiv(fontSize_, GetDeviceCaps(dc, LOGPIXELSY), 72);
        lf.lfCharSet = DEFAULT_CHARSET;
        lstrcpynA(lf.lfFaceName, names_[static_cast<size_t>(index)].c_str(), LF_FACESIZE);
        sample.Reset(CreateFontIndirectA(&lf));
    }
    return sample.Get();
}

void FontComboBox::OnUserSelect()
{
    if (OnSelect) OnSelect();
}

} // namespace kx
