// The eleven host entry points of the text-entry plug-in.
#include "Guard.h"
#include "MainForm.h"
#include "PluginApi.h"

#include <cstdint>

using namespace winkit;

namespace {

const char kShortInfo[] = "Quillpad PlugIn 1.5";
const char kInfo[] = "Quillpad PlugIn v1.5\r\n"
                     "\r\n"
                     "You are welcome at\r\n"
                     "https://quillpad.example.org\r\n"
                     "e-mail: quillpad@example.org";
const char kCopyright[] = "Copyright (c) 2026 the Quillpad team";

} // namespace

extern "C" {

int32_t Qp_GetData() { return GuardedOr<int32_t>(0, [] { return Api().DataValue; }); }

void Qp_SetData(int32_t value)
{
    Guarded([value] { Api().DataValue = value; });
}

// Expands once more in place; when nothing is found the text and its address stay as they were.
const char* Qp_GetFile()
{
    return GuardedOr<const char*>("", [] {
        ExpandFileValue();
        // The pointer returned below points into FileValue itself, so it holds only until a
        // command or Qp_SetFile changes that text.
        const std::string& text = Api().FileValue;
        return text.empty() ? "" : text.c_str();
    });
}

void Qp_SetFile(const char* text)
{
    Guarded([text] {
        // Null is stored as empty text, since a std::string cannot be assigned from a null
        // pointer; the bytes are copied.
        Api().FileValue = text ? text : "";
        ExpandFileValue();
    });
}

void Qp_Draw(int32_t, int32_t left, int32_t top, int32_t width, int32_t height)
{
    Guarded([=] {
        if (!frmMain) return;
        frmMain->SetBounds(left, top, width, height);
        // Both edit boxes take the form's client size, so this must follow SetBounds; before it
        // they would get the old size.
        frmMain->FitEditsToClient();
    });
}

void Qp_SetParentWindow(HWND host)
{
    Guarded([host] {
        // Stored even when CreateMainForm makes no form and frmMain keeps the earlier one;
        // Memo1KeyPress activates this window before it sends the shortcut.
        Api().HostWindow = host;
        CreateMainForm(host);
    });
}

void Qp_SetPath(const char* path)
{
    Guarded([path] { Api().SourcePath = path ? path : ""; });
}

int32_t Qp_GetType() { return 0; }
const char* Qp_GetInfo() { return kInfo; }
const char* Qp_GetShortInfo() { return kShortInfo; }
const char* Qp_Copyright() { return kCopyright; }

} // extern "C"
