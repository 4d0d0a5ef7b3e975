// The font that a FontSpec describes, made whole before any control is given it.
#include "FontSpecFont.h"

#include "MainForm.h"

using namespace winkit;
using namespace kx;

namespace {

int ScreenPixelsPerInch()
{
    WindowDC screen(nullptr);
    int ppi = screen.Get() ? GetDeviceCaps(screen.Get(), LOGPIXELSY) : 0;
    return ppi > 0 ? ppi : 96;
}

// The carrier label whose font holds the style of the word; none leaves the font plain.
const Label* CarrierOf(FontStyleWord word, const TMainForm& form)
{
    switch (word) {
    case FontStyleWord::Bold: return form.Labelb.get();
    case FontStyleWord::Italic: return form.Labeli.get();
    case FontStyleWord::BoldItalic: return form.Labelbi.get();
    case FontStyleWord::Regular: return form.Labelnon.get();
    case FontStyleWord::None: break;
    }
    return nullptr;
}

} // namespace

Font MakeFontSpecFont(const FontSpec& spec, const TMainForm& form)
{
    LOGFONTA lf{};
    if (!GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf)) return Font();
    lf.lfWeight = FW_NORMAL;
    lf.lfItalic = lf.lfUnderline = lf.lfStrikeOut = FALSE;
    if (!spec.face.empty()) lstrcpynA(lf.lfFaceName, spec.face.c_str(), LF_FACESIZE);
    if (const Label* carrier = CarrierOf(spec.style, form); carrier && carrier->Handle()) {
        LOGFONTA styled{};
        auto font = reinterpret_cast<HFONT>(SendMessageA(carrier->Handle(), WM_GETFONT, 0, 0));
        if (font && GetObjectA(font, sizeof styled, &styled)) {
            lf.lfWeight = styled.lfWeight;
            lf.lfItalic = styled.lfItalic;
            lf.lfUnderline = styled.lfUnderline;
            lf.lfStrikeOut = styled.lfStrikeOut;
        }
    }
    // Points to a character height, as the screen shows them; no range check.
    lf.lfHeight = -MulDiv(spec.points, ScreenPixelsPerInch(), 72);
    return Font(CreateFontIndirectA(&lf));
}
