// The font object of a FontSpec.
#include "FontSpecFont.h"

Font MakeFontSpecFont(const FontSpec& spec)
{
    LOGFONTA lf{};
    HDC screen = GetDC(nullptr);
    // Points to a character height in pixels at the screen's resolution; no range check on the size.
    lf.lfHeight = -MulDiv(spec.points, screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96, 72);
    if (screen) ReleaseDC(nullptr, screen);
    // The styles of the carrier labels: Labelb bold, Labeli italic, Labelbi both, Labelnon none.
    bool bold = spec.style == FontStyleWord::Bold || spec.style == FontStyleWord::BoldItalic;
    bool italic = spec.style == FontStyleWord::Italic || spec.style == FontStyleWord::BoldItalic;
    lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = italic ? TRUE : FALSE;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lf.lfQuality = DEFAULT_QUALITY;
    lf.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    // An empty face keeps the system's default face.
    lstrcpynA(lf.lfFaceName, spec.face.c_str(), LF_FACESIZE);
    return Font(CreateFontIndirectA(&lf));
}
