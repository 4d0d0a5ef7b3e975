// The password box commands: showing it in the memo's place, its mask character, text, font and colours.
#include "Command.h"
#include "EditCommands.h"

using namespace winkit;

namespace {

// Both boxes are set every time, whatever showed before.
void ShowPassBox(bool passBox)
{
    if (!frmMain || !frmMain->MaskEdit1 || !frmMain->Memo1) return;
    if (passBox) {
        frmMain->MaskEdit1->Show(true);
        frmMain->Memo1->Show(false);
    } else {
        frmMain->MaskEdit1->Show(false);
        frmMain->Memo1->Show(true);
    }
}

} // namespace

namespace cmd {

void PassBox() { ShowPassBox(true); }

void PassBoxHide() { ShowPassBox(false); }

void SetMaskChar()
{
    // An empty text leaves the mask as it is: a zero mask character would show the password in clear.
    MaskEdit* box = ThePassBox();
    if (box && !Api().FileValue.empty()) box->SetPasswordChar(Api().FileValue[0]);
}

void GetPass()
{
    if (MaskEdit* box = ThePassBox()) Api().FileValue = box->Text();
}

void SetPass()
{
    if (MaskEdit* box = ThePassBox()) box->SetText(Api().FileValue);
}

void ClearPass()
{
    if (MaskEdit* box = ThePassBox()) box->SetText("");
}

void PassFont() { SetFaceOf(ThePassBox(), Api().FileValue); }

void PassFontSize()
{
    if (Api().DataValue > 0) SetPointsOf(ThePassBox(), Api().DataValue);
}

void PassFontBox() { RunFontDialog(1, MaskEditOf, true); }

void PassFontColor() { ReadColorInto(ThePassBox(), ColorPart::Font); }

void PassBoxColor() { ReadColorInto(ThePassBox(), ColorPart::Background); }

void BColorPassBox() { RunColorDialog(MaskEditOf, ColorPart::Background); }

void FColorPassBox() { RunColorDialog(MaskEditOf, ColorPart::Font); }

} // namespace cmd
