// Benchmark, not a test: quillpad.dll's LoadFromFile and SaveToFile of a 4 MB text with LF line ends,
// as MMB calls them, against the raw calls they wrap in the same run: ReadFile and WM_SETTEXT of the
// CR LF text into a twin edit box of the same size, style and font; one CreateFile and WriteFile of
// the same bytes (and, for reference, the reading of the memo's text and a flush, which the command
// needs as well). Prints each and their ratio. Argument: the text size in MB (4).
#include "BenchSupport.h"
#include "HostWindows.h"
#include "FileSave.h"
#include "PluginLibrary.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace winkit;

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;
constexpr int kRounds = 3;

std::string ProgramFolder()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder = path;
    return folder.substr(0, folder.rfind('\\') + 1);
}

bool WriteRaw(const std::string& path, const std::string& bytes, bool flush)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
              written == bytes.size() && (!flush || FlushFileBuffers(file));
    CloseHandle(file);
    return ok;
}

std::string ReadRaw(const std::string& path)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    std::string bytes(GetFileSize(file, nullptr), '\0');
    DWORD read = 0;
    ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    CloseHandle(file);
    bytes.resize(read);
    return bytes;
}

// The raw side's line breaks are made CR LF beforehand, outside the timing.
std::string WithCrLf(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 40);
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

void Report(const char* what, double command, const char* rawName, double raw)
{
    std::printf("%s\n", what);
    std::printf("  through the exports: %9.1f ms\n", command * 1e3);
    std::printf("  %-19s %9.1f ms\n", rawName, raw * 1e3);
    std::printf("  ratio:               %9.2f\n", raw > 0 ? command / raw : 0.0);
}

} // namespace

int main(int argc, char** argv)
{
    int megabytes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 4;
    std::string lf;
    const std::string line(79, 'x');
    while (lf.size() < static_cast<size_t>(megabytes) * 1024 * 1024) lf += line + "\n";
    const std::string crlf = WithCrLf(lf);
    const std::string folder = ProgramFolder();
    const std::string source = folder + "bench-quill-lf.txt";
    const std::string savedByCommand = folder + "bench-quill-saved.txt";
    const std::string savedRaw = folder + "bench-quill-raw.txt";
    if (!WriteRaw(source, lf, false)) {
        std::fprintf(stderr, "cannot write %s\n", source.c_str());
        return 1;
    }

    HostWindows windows;
    PluginLibrary lib("quillpad.dll");
    if (!lib.Load()) {
        std::fprintf(stderr, "quillpad.dll not found\n");
        return 1;
    }
    lib.SetParentWindow(windows.Top());
    lib.Draw(10, 10, kWidth, kHeight);
    lib.Command("Show");
    HostWindows::Pump(50);
    HWND form = FindWindowExA(windows.Top(), nullptr, "QuillpadForm", nullptr);
    HWND memo = GetDlgItem(form, 2);
    // The twin: a multi-line edit with word wrap and no limit, in the memo's font, beside it.
    HWND twin = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "", WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_WANTRETURN,
                                10, 10 + kHeight + 10, kWidth, kHeight, windows.Top(), nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    SendMessageA(twin, EM_SETLIMITTEXT, 0, 0);
    SendMessageA(twin, WM_SETFONT, SendMessageA(memo, WM_GETFONT, 0, 0), TRUE);

    double load = 1e9, rawLoad = 1e9;
    for (int round = 0; round < kRounds; ++round) {
        lib.Command("Clear");
        HostWindows::Pump(0);
        double t0 = Now();
        lib.SetFile(source.c_str());
        lib.Command("LoadFromFile");
        HostWindows::Pump(0);
        load = std::min(load, Now() - t0);

        SetWindowTextA(twin, "");
        HostWindows::Pump(0);
        t0 = Now();
        std::string bytes = ReadRaw(source);
        // The CR LF text as the command hands it over; the raw side is spared the conversion.
        SendMessageA(twin, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(crlf.c_str()));
        HostWindows::Pump(0);
        rawLoad = std::min(rawLoad, Now() - t0);
        if (bytes.size() != lf.size()) std::fprintf(stderr, "short read\n");
    }
    if (GetWindowTextLengthA(memo) != static_cast<int>(crlf.size())) std::fprintf(stderr, "memo text differs\n");

    // Saving: the command, which reads the memo's text and saves it through a temporary file with a
    // flush; one CreateFile and WriteFile of the same bytes; the calls the command wraps done by hand
    // (the text read from the memo, written and flushed); and the save routine alone.
    double save = 1e9, rawSave = 1e9, rawWrapped = 1e9, routine = 1e9;
    for (int round = 0; round < kRounds; ++round) {
        double t0 = Now();
        lib.SetFile(savedByCommand.c_str());
        lib.Command("SaveToFile");
        save = std::min(save, Now() - t0);
        t0 = Now();
        WriteRaw(savedRaw, crlf, false);
        rawSave = std::min(rawSave, Now() - t0);
        t0 = Now();
        std::string text(static_cast<size_t>(GetWindowTextLengthA(memo)) + 1, '\0');
        text.resize(static_cast<size_t>(GetWindowTextA(memo, text.data(), static_cast<int>(text.size()))));
        WriteRaw(savedRaw, text, true);
        rawWrapped = std::min(rawWrapped, Now() - t0);
        t0 = Now();
        winkit::SaveFileReplacing(savedRaw, crlf.data(), crlf.size());
        routine = std::min(routine, Now() - t0);
    }
    if (ReadRaw(savedByCommand) != crlf) std::fprintf(stderr, "saved file differs\n");

    std::printf("quillpad files: %d MB of 80-character lines with LF, best of %d rounds\n", megabytes, kRounds);
    Report("LoadFromFile", load, "ReadFile+WM_SETTEXT:", rawLoad);
    Report("SaveToFile (temporary file, flush, rename)", save, "CreateFile+WriteFile:", rawSave);
    std::printf("  WM_GETTEXT+CreateFile+WriteFile+flush: %.1f ms (ratio %.2f)\n", rawWrapped * 1e3,
                rawWrapped > 0 ? save / rawWrapped : 0.0);
    std::printf("  SaveFileReplacing alone:               %.1f ms (ratio %.2f to CreateFile+WriteFile)\n",
                routine * 1e3, rawSave > 0 ? routine / rawSave : 0.0);

    for (const std::string& f : {source, savedByCommand, savedRaw}) DeleteFileA(f.c_str());
    DestroyWindow(twin);
    int failures = lib.Problems().empty() ? 0 : 1;
    windows.DestroyTop();
    HostWindows::Pump(0);
    lib.Unload();
    return failures;
}
