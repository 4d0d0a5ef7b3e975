// The font list: a drop-down list of the installed fonts, shown by name or each in its own face.
#include "FontComboBox.h"

#include "Handles.h"
#include "WindowClass.h"

#include <algorithm>
#include <cstring>

namespace {
const char kClassName[] = "KexletFontList";

int CALLBACK CollectFont(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM data)
{
    auto names = reinterpret_cast<std::vector<std::string>*>(data);
    // Vertical faces ("@Name") are the same fonts turned sideways; the list offers each face once.
    if (font->lfFaceName[0] != '@') names->emplace_back(font->lfFaceName);
    return 1;
}

bool LessNoCase(const std::string& a, const std::string& b)
{
    return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.c_str(), -1, b.c_str(), -1) == CSTR_LESS_THAN;
}
} // namespace

bool FontComboBox::Create(HWND parent, const RECT& bounds, UINT id)
{
    if (!EnsureWindowClass(kClassName, Window::WindowProc)) return false;
    if (!CreateCombo(kClassName, parent, bounds, id, CBS_DROPDOWNLIST)) return false;
    LoadFonts();
    return true;
}

void FontComboBox::LoadFonts()
{
    names_.clear();
    WindowDC dc(Handle());
    LOGFONTA all{};
    all.lfCharSet = DEFAULT_CHARSET;
    // Every face comes once per character set it supports; keep one entry per face.
    EnumFontFamiliesExA(dc.Get(), &all, CollectFont, reinterpret_cast<LPARAM>(&names_), 0);
    std::sort(names_.begin(), names_.end(), LessNoCase);
    names_.erase(std::unique(names_.begin(), names_.end(),
                             [](const std::string& a, const std::string& b) { return _stricmp(a.c_str(), b.c_str()) == 0; }),
                 names_.end());
    ResetEntries(static_cast<int>(names_.size()));
}

void FontComboBox::SetShowSamples(bool samples)
{
    samples_ = samples;
    if (ComboHandle()) InvalidateRect(ComboHandle(), nullptr, TRUE);
}

void FontComboBox::SetFontSize(int points)
{
    fontSize_ = points > 0 ? points : 1;
    if (samples_ && ComboHandle()) InvalidateRect(ComboHandle(), nullptr, TRUE);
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
    if (!samples_) {
        DrawEntryText(dc, area, 2, name, selected, disabled);
        return;
    }
    // A sample face lives only for the one entry it draws.
    LOGFONTA lf{};
    lf.lfHeight = -MulDiv(fontSize_, GetDeviceCaps(dc, LOGPIXELSY), 72);
    lf.lfCharSet = DEFAULT_CHARSET;
    lstrcpynA(lf.lfFaceName, name.c_str(), LF_FACESIZE);
    Font sample(CreateFontIndirectA(&lf));
    SelectGuard use(dc, sample.Get());
    DrawEntryText(dc, area, 2, name, selected, disabled);
}

void FontComboBox::OnUserSelect()
{
    if (OnSelect) OnSelect();
}
