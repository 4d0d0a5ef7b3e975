// What the memo's and the password box's font and colour commands share.
#include "EditCommands.h"

#include "ColorText.h"
#include "PluginApi.h"

#include <algorithm>

using namespace winkit;

int32_t ColorOutputMode = 0;

EditBase* MemoOf(TfrmMain& form) { return form.Memo1.get(); }
EditBase* MaskEditOf(TfrmMain& form) { return form.MaskEdit1.get(); }

uint32_t SystemColor(int index) { return GetSysColor(index); }

namespace {

int ScreenPixelsPerInch()
{
    WindowDC screen(nullptr);
    int ppi = screen.Get() ? GetDeviceCaps(screen.Get(), LOGPIXELSY) : 0;
    return ppi > 0 ? ppi : 96;
}

// A form whose window the host destroyed while one of its dialogs was open keeps its object (and the
// dialog) until the dialog returns, but its edit boxes are gone.
EditBase* TargetAfterDialog(TfrmMain* form, EditOf target)
{
    if (!form || !form->Exists() || !target) return nullptr;
    EditBase* edit = target(*form);
    return edit && edit->Exists() ? edit : nullptr;
}

} // namespace

int32_t PointsOf(const LOGFONTA& font) { return -MulDiv(font.lfHeight, 72, ScreenPixelsPerInch()); }

LONG HeightOfPoints(int32_t points) { return -MulDiv(points, ScreenPixelsPerInch(), 72); }

void SetFaceOf(EditBase* edit, const std::string& face)
{
    if (!edit || face.empty()) return;
    LOGFONTA font = edit->FontData();
    lstrcpynA(font.lfFaceName, face.c_str(), LF_FACESIZE);
    edit->AssignFont(font, edit->FontColor());
}

void SetPointsOf(EditBase* edit, int32_t points)
{
    if (!edit) return;
    LOGFONTA font = edit->FontData();
    // Any size goes to the font, but no taller than this: at tens of thousands of pixels a glyph is
    // wider than the box, every character wraps onto its own line, and Wine's edit control then spent
    // minutes laying out a few kilobytes while the host's thread hung.
    constexpr LONG kTallestFont = 2048;
    // Nor smaller than this (0 stays the default size): with a font of a few pixels Wine's edit control
    // divided by zero while it scrolled to the caret, and the fault went through the host.
    constexpr LONG kSmallestFont = 8;
    LONG height = std::clamp<LONG>(HeightOfPoints(points), -kTallestFont, kTallestFont);
    if (height > 0 && height < kSmallestFont) height = kSmallestFont;
    if (height < 0 && height > -kSmallestFont) height = -kSmallestFont;
    font.lfHeight = height;
    edit->AssignFont(font, edit->FontColor());
}

void SetColorOf(EditBase* edit, ColorPart part, int32_t color)
{
    if (!edit) return;
    if (part == ColorPart::Background) edit->SetBackground(color);
    else edit->SetFontColor(color);
}

void ReadColorInto(EditBase* edit, ColorPart part)
{
    if (!edit) return;
    auto color = quill::ColorFromRgbTextInPlace(Api().FileValue);
    if (color) SetColorOf(edit, part, *color);
}

HWND DialogOwner(const TfrmMain& form)
{
    HWND root = GetAncestor(form.Handle(), GA_ROOT);
    return root ? root : form.Handle();
}

void RunColorDialog(EditOf target, ColorPart part)
{
    TfrmMain* form = frmMain;
    if (!form || !form->ColorDialog1) return;
    ColorDialog& dialog = *form->ColorDialog1;
    if (!dialog.Execute(DialogOwner(*form))) return;
    auto color = static_cast<int32_t>(dialog.Color);
    if (target) {
        EditBase* edit = TargetAfterDialog(form, target);
        if (!edit) return;
        SetColorOf(edit, part, color);
    } else if (!form->Exists()) {
        return;
    }
    Api().FileValue = quill::ColorReportText(color, ColorOutputMode, SystemColor);
}

void RunFontDialog(int32_t dialogTarget, EditOf target, bool reportFace)
{
    TfrmMain* form = frmMain;
    if (!form || !form->FontDialog1) return;
    EditBase* edit = target(*form);
    if (!edit) return;
    FontDialogTarget = dialogTarget;
    FontDialog& dialog = *form->FontDialog1;
    dialog.Font = edit->FontData();
    dialog.Color = ResolveColor(edit->FontColor());
    if (!dialog.Execute(DialogOwner(*form))) return;
    edit = TargetAfterDialog(form, target);
    if (!edit) return;
    edit->AssignFont(dialog.Font, static_cast<int32_t>(dialog.Color));
    Api().DataValue = PointsOf(dialog.Font);
    if (reportFace) Api().FileValue = dialog.Font.lfFaceName;
}
