// Fonts given as a face, a character height in pixels, a weight, italic and a character set.
#pragma once

#include "Handles.h"

#include <cstring>

namespace winkit {

inline Font PixelFont(const char* face, int pixelHeight, bool bold = false, bool italic = false,
                      BYTE charset = DEFAULT_CHARSET)
{
    LOGFONTA lf{};
    // A negative height asks for the character height, as a font's point size does.
    lf.lfHeight = -pixelHeight;
    lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = italic ? TRUE : FALSE;
    lf.lfCharSet = charset;
    lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lf.lfQuality = DEFAULT_QUALITY;
    lf.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    lstrcpynA(lf.lfFaceName, face, LF_FACESIZE);
    return Font(CreateFontIndirectA(&lf));
}

} // namespace winkit
