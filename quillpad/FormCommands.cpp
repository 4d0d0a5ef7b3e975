// The appearance commands: Show, Hide, SetBorder, ScrollStyle, WordWrap.
#include "AsciiText.h"
#include "MainForm.h"
#include "Module.h"
#include "PluginApi.h"

#include <cstring>

using namespace winkit;

namespace {

// The plain message box: no icon, one OK button, modal for the host's windows, centred on the screen,
// captioned with the plug-in's module name as the application title.
void ShowMessage(const char* text)
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(ModuleInstance(), path, MAX_PATH);
    const char* name = std::strrchr(path, '\\');
    std::string title = name ? name + 1 : path;
    if (size_t dot = title.rfind('.'); dot != std::string::npos) title.erase(dot);
    MessageBoxA(nullptr, text, title.c_str(), MB_OK | MB_TASKMODAL);
}

} // namespace

namespace cmd {

void Show()
{
    if (!frmMain) return;
    frmMain->Show(true);
    SetWindowPos(frmMain->Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    frmMain->FitEditsToClient();
}

void Hide()
{
    if (frmMain) frmMain->Show(false);
}

void SetBorder()
{
    if (!frmMain || !frmMain->Memo1) return;
    std::string keyword = AsciiUpperCase(Api().FileValue);
    if (keyword == "NONE") frmMain->Memo1->SetBorder(false);
    else if (keyword == "BEVEL") frmMain->Memo1->SetBorder(true);
    else ShowMessage("Choose 'Bevel' or 'None' !");
}

void ScrollStyle()
{
    if (!frmMain || !frmMain->Memo1) return;
    std::string keyword = AsciiUpperCase(Api().FileValue);
    if (keyword == "NONE") frmMain->Memo1->SetScrollBars(ScrollBars::None);
    else if (keyword == "HORIZONTAL") frmMain->Memo1->SetScrollBars(ScrollBars::Horizontal);
    else if (keyword == "VERTICAL") frmMain->Memo1->SetScrollBars(ScrollBars::Vertical);
    else if (keyword == "BOTH") frmMain->Memo1->SetScrollBars(ScrollBars::Both);
}

void WordWrap()
{
    if (frmMain && frmMain->Memo1) frmMain->Memo1->SetWordWrap(Api().DataValue != 0);
}

} // namespace cmd
