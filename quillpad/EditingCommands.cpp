// The caret, editing and clipboard commands: SetCaretPos, FocusQuillpad, Undo, SelectAll, ClipCopy,
// ClipCut and ClipPaste. All act on the memo, also while the password box shows in its place.
#include "CaretText.h"
#include "Command.h"

using namespace winkit;

namespace {

HWND MemoWindow()
{
    Memo* memo = TheMemo();
    return memo ? memo->Handle() : nullptr;
}

// The edit control does its own work: the clipboard commands open, fill and close the clipboard in
// the control, so it is never left open here.
void SendToMemo(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0)
{
    if (HWND memo = MemoWindow()) SendMessageA(memo, msg, wParam, lParam);
}

// Dispatches every message waiting for this thread. A quit request belongs to the host's own loop: it
// is put back and ends the pump.
void ProcessMessages()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

} // namespace

namespace cmd {

void SetCaretPos()
{
    quill::CaretPlace place = quill::ReadCaretText(Api().FileValue);
    if (!FocusControl(TheMemo())) return;
    HWND memo = MemoWindow();
    // A line the memo does not have starts at -1, so the caret goes to column - 1.
    LRESULT lineStart = SendMessageA(memo, EM_LINEINDEX, place.lineIndex, 0);
    LRESULT caret = lineStart + place.column;
    SendMessageA(memo, EM_SETSEL, static_cast<WPARAM>(caret), caret);
    SendMessageA(memo, EM_SCROLLCARET, 0, 0);
    ProcessMessages();
}

void FocusQuillpad()
{
    FocusControl(TheMemo());
}

void Undo() { SendToMemo(WM_UNDO); }

void SelectAll() { SendToMemo(EM_SETSEL, 0, -1); }

void ClipCopy() { SendToMemo(WM_COPY); }

void ClipCut() { SendToMemo(WM_CUT); }

void ClipPaste() { SendToMemo(WM_PASTE); }

} // namespace cmd
