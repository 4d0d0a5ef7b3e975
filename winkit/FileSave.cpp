#include "FileSave.h"

#include "Handles.h"

#include <windows.h>

#include <cstdio>

namespace winkit {
namespace {

// A file name beside path that did not exist a moment ago: the new file is made with CREATE_NEW, so a
// race with another writer fails instead of sharing one temporary file.
KernelHandle CreateSibling(const std::string& path, std::string& sibling)
{
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".%lx%02u.tmp", GetCurrentProcessId(), attempt);
        sibling = path + suffix;
        KernelHandle file(CreateFileA(sibling.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file) return file;
        if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) break;
    }
    sibling.clear();
    return KernelHandle();
}

bool WriteAll(HANDLE file, const void* data, size_t size)
{
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        DWORD chunk = size > 0x40000000u ? 0x40000000u : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!WriteFile(file, p, chunk, &written, nullptr) || written == 0) return false;
        p += written;
        size -= written;
    }
    return true;
}

// An existing target must be one that could be overwritten in place: not read-only, not a folder, not
// held open without write sharing. The rename alone does not refuse all of these under every system.
bool TargetWritable(const std::string& path)
{
    // The attribute first: a process with the rights to write any file (Wine run by root) opens a read-only
    // file for writing and renames over it, where the system would refuse both.
    DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0) {
        return false;
    }
    KernelHandle probe(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr));
    if (probe) return true;
    DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND;
}

} // namespace

bool SaveFileReplacing(const std::string& path, const void* data, size_t size)
{
    if (path.empty() || !TargetWritable(path)) return false;
    std::string sibling;
    KernelHandle file = CreateSibling(path, sibling);
    if (!file) return false;
    bool written = WriteAll(file.Get(), data, size) && FlushFileBuffers(file.Get());
    file.Reset();
    // MoveFileEx, not ReplaceFile: a failed ReplaceFile can leave a backup file of its own beside the
    // target, and the replace refuses a read-only target or one held open, as an overwrite would.
    if (written && MoveFileExA(sibling.c_str(), path.c_str(),
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return true;
    }
    DeleteFileA(sibling.c_str());
    return false;
}

} // namespace winkit
