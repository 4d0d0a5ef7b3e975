// The memo's text, font and colour commands, and ColorOutput.
#include "Command.h"
#include "EditCommands.h"

#include <string>

using namespace winkit;

namespace {

// The edit control's own case mapping of the ANSI code page (accented letters included).
template <class Mapping>
std::string MappedCopy(std::string text, Mapping mapping)
{
    if (!text.empty()) mapping(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

// Appends a line as a list of lines would: behind a final line break (or into an empty text) the line
// and a line break; otherwise a line break and the line. Only the end of the text is looked at.
void AppendLine(Memo& memo, const std::string& line)
{
    HWND edit = memo.Handle();
    auto length = static_cast<LRESULT>(GetWindowTextLengthA(edit));
    LRESULT lines = SendMessageA(edit, EM_GETLINECOUNT, 0, 0);
    // The last line starts at the text's end exactly when the text is empty or ends in a line break.
    LRESULT lastStart = SendMessageA(edit, EM_LINEINDEX, static_cast<WPARAM>(lines > 0 ? lines - 1 : 0), 0);
    std::string added = length == 0 || lastStart == length ? line + "\r\n" : "\r\n" + line;
    // The length limit binds what the user types; the edit control would cut the appended line to it.
    LRESULT limit = SendMessageA(edit, EM_GETLIMITTEXT, 0, 0);
    SendMessageA(edit, EM_SETLIMITTEXT, 0, 0);
    SendMessageA(edit, EM_SETSEL, static_cast<WPARAM>(length), length);
    SendMessageA(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(added.c_str()));
    SendMessageA(edit, EM_SETLIMITTEXT, static_cast<WPARAM>(limit), 0);
    SendMessageA(edit, EM_SCROLLCARET, 0, 0);
}

} // namespace

namespace cmd {

void GetContent()
{
    if (Memo* memo = TheMemo()) Api().FileValue = memo->Text();
}

void SetContent()
{
    if (Memo* memo = TheMemo()) memo->SetText(Api().FileValue);
}

void AddLine()
{
    Memo* memo = TheMemo();
    if (!memo || !memo->Exists()) return;
    bool readOnly = memo->ReadOnly();
    if (readOnly) memo->SetReadOnly(false);
    AppendLine(*memo, Api().FileValue);
    if (readOnly) memo->SetReadOnly(true);
}

void Clear()
{
    if (Memo* memo = TheMemo()) memo->SetText("");
}

void ReadOnly()
{
    if (Memo* memo = TheMemo()) memo->SetReadOnly(true);
}

void GetLength()
{
    // The count goes out as text in the string cell; the number cell stays as it was.
    if (Memo* memo = TheMemo()) Api().FileValue = std::to_string(memo->Text().size());
}

void GetLowerCase()
{
    if (Memo* memo = TheMemo()) Api().FileValue = MappedCopy(memo->Text(), CharLowerBuffA);
}

void GetUpperCase()
{
    if (Memo* memo = TheMemo()) Api().FileValue = MappedCopy(memo->Text(), CharUpperBuffA);
}

void CharLimit()
{
    int32_t limit = Api().DataValue;
    if (!frmMain || limit <= 0) return;
    for (EditBase* edit : {MemoOf(*frmMain), MaskEditOf(*frmMain)})
        if (edit && edit->Exists()) SendMessageA(edit->Handle(), EM_SETLIMITTEXT, static_cast<WPARAM>(limit), 0);
}

void SetFont() { SetFaceOf(TheMemo(), Api().FileValue); }

void SetFontSize() { SetPointsOf(TheMemo(), Api().DataValue); }

void FontBox() { RunFontDialog(0, MemoOf, false); }

void ShowFontBox()
{
    TfrmMain* form = frmMain;
    if (!form || !form->FontDialog1) return;
    Api().FileValue.clear();
    Api().DataValue = 0;
    FontDialog& dialog = *form->FontDialog1;
    if (!dialog.Execute(DialogOwner(*form))) return;
    Api().FileValue = dialog.Font.lfFaceName;
    Api().DataValue = PointsOf(dialog.Font);
}

void SetColor() { ReadColorInto(TheMemo(), ColorPart::Background); }

void SetFontColor() { ReadColorInto(TheMemo(), ColorPart::Font); }

void BColorBox() { RunColorDialog(MemoOf, ColorPart::Background); }

void FColorBox() { RunColorDialog(MemoOf, ColorPart::Font); }

void ShowColorBox() { RunColorDialog(nullptr, ColorPart::Background); }

void ColorOutput()
{
    if (Api().DataValue <= 1) ColorOutputMode = Api().DataValue;
}

} // namespace cmd
