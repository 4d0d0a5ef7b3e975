// Key capture and Enter injection commands: SetHandler, AcceptEnter, KeyCaptureOn/Off, PressReturn.
#include "MainForm.h"
#include "PluginApi.h"

using namespace winkit;

namespace cmd {

void SetHandler() { Handler = Api().FileValue; }

void AcceptEnter() { AcceptEnterOn = 1; }

void KeyCaptureOn() { KeyCaptureActive = 1; }

void KeyCaptureOff() { KeyCaptureActive = 0; }

void PressReturn()
{
    // Nothing is sent when the memo cannot take the focus (form hidden, password box showing).
    if (!frmMain || !FocusControl(frmMain->Memo1.get())) return;
    SendKeyEvents(PlanCtrlReturn());
}

} // namespace cmd
