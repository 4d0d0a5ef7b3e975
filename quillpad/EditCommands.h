// What the memo's and the password box's font and colour commands share: face and size in points,
// colour texts read in place, and the font and colour dialogs with their report rules.
#pragma once

#include "MainForm.h"

#include <cstdint>
#include <string>

// Which colour text the colour-dialog commands report: 1 hexadecimal, anything else decimal. Kept for
// the life of the library, across forms.
extern int32_t ColorOutputMode;

// Picks a command's edit box on a form; nullptr once the form's components are gone.
using EditOf = winkit::EditBase* (*)(TfrmMain& form);
winkit::EditBase* MemoOf(TfrmMain& form);
winkit::EditBase* MaskEditOf(TfrmMain& form);

// GetSysColor, for resolving system colours in colour texts.
uint32_t SystemColor(int index);

// Font size in whole points at the screen's pixels per inch, and back to a LOGFONT height.
int32_t PointsOf(const LOGFONTA& font);
LONG HeightOfPoints(int32_t points);

// An empty face keeps the font's face; a longer one is cut to the system's 31 characters.
void SetFaceOf(winkit::EditBase* edit, const std::string& face);
void SetPointsOf(winkit::EditBase* edit, int32_t points);

enum class ColorPart { Background, Font };
void SetColorOf(winkit::EditBase* edit, ColorPart part, int32_t color);
// Reads FileValue in place as a colour text and gives the colour to the edit box; sets nothing when
// the joined colour does not read.
void ReadColorInto(winkit::EditBase* edit, ColorPart part);

// The colour dialog, not preset; on OK the target's colour (none when target is nullptr) and then
// FileValue := the colour text that ColorOutputMode chooses.
void RunColorDialog(EditOf target, ColorPart part);

// The font dialog preset with the target's font, Apply aimed by dialogTarget; on OK the target takes
// the chosen font and DataValue its size, and with reportFace FileValue its face name.
void RunFontDialog(int32_t dialogTarget, EditOf target, bool reportFace);

// The owner window of the form's modal dialogs.
HWND DialogOwner(const TfrmMain& form);
