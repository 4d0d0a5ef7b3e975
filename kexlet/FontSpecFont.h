// The font object of a FontSpec, as the font commands give it to their control.
#pragma once

#include "FontSpec.h"
#include "Handles.h"

// A new font with the platform's defaults and the FontSpec's face, style and size in points (the colour
// is the control's text colour, not part of the font). Empty when the system makes no font.
Font MakeFontSpecFont(const FontSpec& spec);
