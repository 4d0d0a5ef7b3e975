// The form's own commands: the selectors (GraphDraw is with the graph's commands), Show, Hide and Color.
#include "Command.h"
#include "RgbText.h"

using namespace winkit;
using namespace kx;

namespace {

// One selector shape: hide every display control, then show this one (and repaint it if asked).
// A selector needs the form; without one it changes nothing.
template <class Pick>
bool Select(Pick pick, bool repaint = false)
{
    TMainForm* form = MainForm;
    if (!form) return false;
    form->HideDisplayControls();
    Window* control = pick(*form);
    if (!control) return false;
    form->ShowDisplayControl(*control);
    if (repaint) control->Repaint();
    return true;
}

#define KX_DISPLAY(field) [](TMainForm& f) -> Window* { return f.field.get(); }

} // namespace

namespace cmd {

void ComboBox() { Select(KX_DISPLAY(ComboBox1)); }
void ColorBox() { Select(KX_DISPLAY(ColorBox1)); }
void CheckList() { Select(KX_DISPLAY(CheckListBox1)); }
void RadioPanel() { Select(KX_DISPLAY(RadioGroup1)); }
void ListView() { Select(KX_DISPLAY(ListView1), true); }
void StringGrid() { Select(KX_DISPLAY(StringGrid1), true); }
void ProgressBar() { Select(KX_DISPLAY(ProgressBar1)); }
void PProgressBar()
{
    // The gradient bar's background becomes white again each time it is shown.
    if (!Select(KX_DISPLAY(KXPB))) return;
    MainForm->KXPB->SetBackColor(0xFFFFFF);
    MainForm->KXPB->SetBackColorStop(0xFFFFFF);
}
void DatePicker() { Select(KX_DISPLAY(DateTimePicker1)); }
void TimePicker() { Select(KX_DISPLAY(DateTimePicker2)); }
void FontComboBox() { Select(KX_DISPLAY(KXFontComboBox)); }
void ColorPicker() { Select(KX_DISPLAY(KXColorPicker)); }
void ShellCombo() { Select(KX_DISPLAY(KXShellCombo)); }

void Show()
{
    if (MainForm) MainForm->ShowForm();
}

void Hide()
{
    if (MainForm) MainForm->HideForm();
}

void Color()
{
    TMainForm* form = MainForm;
    if (!form) return;
    auto color = ColorFromRgbText(Ch().FileArgs[0]);
    if (color) form->SetColor(*color);
}

} // namespace cmd
