// The font object of a FontSpec.
#include "FontSpecFont.h"

#include "Fonts.h"

Font MakeFontSpecFont(const FontSpec& spec)
{
    HDC screen = GetDC(nullptr);
    // Points to a character height in pixels at the screen's resolution; no range check on the size.
    int pixels = MulDiv(spec.points, screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96, 72);
    if (screen) ReleaseDC(nullptr, screen);
    // The styles of the carrier labels: Labelb bold, Labeli italic, Labelbi both, Labelnon none. An empty
    // face keeps the system's default face.
    bool bold = spec.style == FontStyleWord::Bold || spec.style == FontStyleWord::BoldItalic;
    bool italic = spec.style == FontStyleWord::Italic || spec.style == FontStyleWord::BoldItalic;
    return PixelFont(spec.face.c_str(), pixels, bold, italic);
}
