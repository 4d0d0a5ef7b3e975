// Drives modal windows from a timer of the host's thread.
#include "ModalDriver.h"

#include <dlgs.h>

namespace {

// Answers modal dialogs from a thread timer, which keeps firing because a dialog's own message
// loop dispatches it. Each tick looks for a visible dialog on this thread and gives it to the next
// queued step, or to the fallback when the queue is empty. The timer callback has no context
// argument, so gDriver leads it to the one driver being served. Press and PickColor build steps,
// while SelectFont and Apply act directly on a dialog handle.
ModalDriver* gDriver = nullptr;

std::string ClassOf(HWND hwnd)
{
    char name[64] = {};
    GetClassNameA(hwnd, name, sizeof name);
    return name;
}

std::string TextOf(HWND hwnd)
{
    char text[1024] = {};
    GetWindowTextA(hwnd, text, sizeof text);
    return text;
}

BOOL CALLBACK FindDialog(HWND hwnd, LPARAM param)
{
    // #32770 is the system's dialog class. Returning FALSE stops the enumeration at the first
    // match.
    if (IsWindowVisible(hwnd) && ClassOf(hwnd) == "#32770") {
        *reinterpret_cast<HWND*>(param) = hwnd;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK CollectChild(HWND child, LPARAM param)
{
    auto seen = reinterpret_cast<DialogSeen*>(param);
    std::string cls = ClassOf(child);
    if (_stricmp(cls.c_str(), "Static") == 0) {
        // The style mask isolates the kind of static control; an icon control counts only when it
        // really holds an icon.
        if ((GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
            if (SendMessageA(child, STM_GETICON, 0, 0)) seen->hasIcon = true;
        } else if (!TextOf(child).empty()) {
            seen->texts.push_back(TextOf(child));
        }
    } else if (_stricmp(cls.c_str(), "Button") == 0 && IsWindowVisible(child)) {
        seen->buttons.push_back(TextOf(child));
    }
    return TRUE;
}

} // namespace

ModalDriver::ModalDriver(UINT intervalMs)
{
    gDriver = this;
    // Without a window the system chooses the timer id, so it must be kept for KillTimer. Tick
    // runs on this thread, and only while messages are dispatched.
    timer_ = SetTimer(nullptr, 0, intervalMs, Tick);
}

ModalDriver::~ModalDriver()
{
    if (timer_) KillTimer(nullptr, timer_);
    gDriver = nullptr;
}

void CALLBACK ModalDriver::Tick(HWND, UINT, UINT_PTR, DWORD)
{
    try {
        if (gDriver) gDriver->OnTick();
    } catch (...) {
    }
}

void ModalDriver::OnTick()
{
    // A step may pump messages itself, so busy_ keeps a nested tick from starting another step.
    // With neither steps nor a fallback, dialogs are left alone.
    if (busy_ || (steps_.empty() && !fallback_)) return;
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&dialog));
    if (!dialog) return;
    busy_ = true;
    ++answered_;
    if (steps_.empty()) {
        fallback_(dialog);
    } else {
        seen_.push_back(Describe(dialog));
        // The step leaves the queue before it runs, so it can queue further steps without touching
        // the function being executed.
        Step step = std::move(steps_.front());
        steps_.pop_front();
        step(dialog);
    }
    busy_ = false;
}

DialogSeen ModalDriver::Describe(HWND dialog)
{
    DialogSeen seen;
    seen.caption = TextOf(dialog);
    EnumChildWindows(dialog, CollectChild, reinterpret_cast<LPARAM>(&seen));
    return seen;
}

ModalDriver::Step ModalDriver::Press(int buttonId)
{
    // Posted, not sent, so the step returns before the dialog acts on the button and possibly
    // closes.
    return [buttonId](HWND dialog) { PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED), 0); };
}

ModalDriver::Step ModalDriver::PickColor(int red, int green, int blue, int buttonId)
{
    return [=](HWND dialog) {
        // The edits of the dialog's full-open part: red, green, blue.
        SetDlgItemInt(dialog, 706, static_cast<UINT>(red), FALSE);
        SetDlgItemInt(dialog, 707, static_cast<UINT>(green), FALSE);
        SetDlgItemInt(dialog, 708, static_cast<UINT>(blue), FALSE);
        // The edits are filled by sent messages, so they hold the new values before the posted
        // button press is handled.
        Press(buttonId)(dialog);
    };
}

namespace {

// Selects an entry of one of the font dialog's lists and tells the dialog, as a click would.
bool SelectListEntry(HWND dialog, int comboId, const std::string& entry)
{
    HWND combo = GetDlgItem(dialog, comboId);
    if (!combo) return false;
    // An empty entry means the last one: index 11 of 12. An empty list gives -1, the same as a
    // search that finds nothing.
    LRESULT index = entry.empty() ? SendMessageA(combo, CB_GETCOUNT, 0, 0) - 1
                                  : SendMessageA(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                 reinterpret_cast<LPARAM>(entry.c_str()));
    if (index < 0) return false;
    SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    // CB_SETCURSEL does not notify the parent, so the dialog would miss the change without this
    // message.
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(comboId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
    return true;
}

} // namespace

std::string ModalDriver::SelectFont(HWND dialog, const std::string& face, int points)
{
    if (!SelectListEntry(dialog, cmb1, face)) return {};
    char chosen[LF_FACESIZE] = {};
    HWND faces = GetDlgItem(dialog, cmb1);
    // Reads back the name in the list, since an empty face selects the last font and the caller
    // cannot know which that is.
    SendMessageA(faces, CB_GETLBTEXT, SendMessageA(faces, CB_GETCURSEL, 0, 0), reinterpret_cast<LPARAM>(chosen));
    // Zero or negative points leave the size as it is; a size missing from the list gives an empty
    // result, although the face is already selected.
    if (points > 0 && !SelectListEntry(dialog, cmb3, std::to_string(points))) return {};
    return chosen;
}

void ModalDriver::Apply(HWND dialog)
{
    // Sent, not posted, so the dialog has handled its Apply button, psh3, when this returns.
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(psh3, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, psh3)));
}
