// The font that a FontSpec describes, made whole before any control is given it.
#pragma once

#include "FontSpec.h"
#include "Handles.h"

class TMainForm;

// The platform's default font with the FontSpec's face (when not empty), the style of the form's carrier
// label for the style word, and the size in points. Empty when the font cannot be made; the colour is
// the caller's to apply.
winkit::Font MakeFontSpecFont(const FontSpec& spec, const TMainForm& form);
