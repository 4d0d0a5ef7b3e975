// The font list: a drop-down list of the installed fonts, shown by name or each in its own face.
#pragma once

#include "DrawnCombo.h"
#include "Handles.h"

#include <string>
#include <vector>

namespace kx {

using namespace winkit;

class FontComboBox : public DrawnCombo {
public:
    FontComboBox() = default;
    bool Create(HWND parent, const RECT& bounds, UINT id);

    // Names draw every entry in the list's own font; samples draw each in its own face.
    void SetShowSamples(bool samples);
    bool ShowSamples() const { return showSamples_; }
    // The point size of the samples.
    void SetFontSize(int points);
    // The chosen font's name, or an empty text.
    std::string SelectedName() const;
    const std::vector<std::string>& FontNames() const { return names_; }

    std::function<void()> OnSelect;

protected:
    void DrawEntry(HDC dc, const RECT& area, int index, bool selected, bool disabled) override;
    std::string EntryText(int index) const override;
    void OnUserSelect() override;

private:
    void LoadFonts();
    // The entry's own face at the sample size, made once.
    HFONT SampleFont(HDC dc, int index);

    std::vector<std::string> names_;  // the faces, sorted, each once
    std::vector<Font> samples_;       // per entry: its sample font once drawn, else empty
    bool showSamples_ = false;
    int fontSize_ = 10;
};

} // namespace kx
