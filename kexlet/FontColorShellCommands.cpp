// The font list's and the colour palette's commands: FontComboFontSample, FontComboFontName,
// FontComboSelItem, ColorPickerShowCustom (the selectors, and the shell-folder list's, are with the
// form's; the users' choices reach the host through the form's handlers).
#include "BooleanText.h"
#include "Command.h"

using namespace winkit;
using namespace kx;

namespace cmd {

void FontComboFontSample()
{
    if (auto* fonts = Control(&TMainForm::KXFontComboBox)) fonts->SetShowSamples(true);
}

void FontComboFontName()
{
    if (auto* fonts = Control(&TMainForm::KXFontComboBox)) fonts->SetShowSamples(false);
}

void FontComboSelItem()
{
    // No user choice: no event, so no script line. An index outside the list leaves none chosen.
    DoneOrError(&TMainForm::KXFontComboBox, [](kx::FontComboBox& fonts) {
        fonts.SetItemIndex(Ch().DataArgs[0]);
        return true;
    });
}

void ColorPickerShowCustom()
{
    DoneOrError(&TMainForm::KXColorPicker, [](kx::ColorPicker& palette) {
        auto show = ReadBooleanText(Ch().FileArgs[0], DecimalSeparator());
        if (!show) return false;
        palette.SetShowCustomColor(*show);
        return true;
    });
}

} // namespace cmd
