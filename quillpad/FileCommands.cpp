// The file commands: SaveToFile, LoadFromFile and FileDel.
#include "Command.h"
#include "FileSave.h"
#include "Handles.h"
#include "LineBreaks.h"

#include <optional>
#include <string>

using namespace winkit;

namespace {

// The whole file, opened for reading while others may read it but not write it.
std::optional<std::string> ReadWholeFile(const std::string& name)
{
    KernelHandle file(CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return std::nullopt;
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.Get(), &size) || size.QuadPart < 0 || size.QuadPart > 0x7FFFFFFF) return std::nullopt;
    std::string bytes(static_cast<size_t>(size.QuadPart), '\0');
    size_t done = 0;
    while (done < bytes.size()) {
        DWORD read = 0;
        if (!ReadFile(file.Get(), &bytes[done], static_cast<DWORD>(bytes.size() - done), &read, nullptr)) {
            return std::nullopt;
        }
        if (read == 0) break;
        done += read;
    }
    bytes.resize(done);
    return bytes;
}

// The memo's text read straight into the string that is saved: a text of megabytes is copied once.
std::string TextOf(HWND edit)
{
    int length = GetWindowTextLengthA(edit);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(edit, text.data(), length + 1)));
    return text;
}

} // namespace

namespace cmd {

void SaveToFile()
{
    const std::string& name = Api().FileValue;
    Memo* memo = TheMemo();
    if (name.empty() || !memo) return;
    // The text's bytes exactly, through a temporary file beside the target: a failed save leaves the
    // previous file as it was instead of a truncated one.
    std::string text = TextOf(memo->Handle());
    winkit::SaveFileReplacing(name, text.data(), text.size());
}

void LoadFromFile()
{
    const std::string& name = Api().FileValue;
    Memo* memo = TheMemo();
    if (name.empty() || !memo || !IsExistingFile(name)) return;
    std::optional<std::string> bytes = ReadWholeFile(name);
    if (!bytes) return;
    std::string text = quill::MemoTextOfFile(bytes->data(), bytes->size());
    bytes.reset();
    // The same text again changes nothing (no undo step, no caret move); the length answers most cases.
    auto length = static_cast<size_t>(SendMessageA(memo->Handle(), WM_GETTEXTLENGTH, 0, 0));
    if (length == text.size() && TextOf(memo->Handle()) == text) return;
    memo->SetText(text);
}

void FileDel()
{
    const std::string& name = Api().FileValue;
    if (IsExistingFile(name)) RecycleFile(name);
}

} // namespace cmd
