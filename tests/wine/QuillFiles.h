// A fresh folder of test files beside the test program, emptied and removed after each test.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace quillfiles {

// Treats a folder as a string that ends in a backslash, so that joining a name is plain appending;
// callers have to keep that up. Folder clears its path through RemoveTree, creates it, and clears
// it again when it goes out of scope. RemoveTree walks the tree with NamesIn, while WriteBytes and
// ReadBytes move a whole file in one call and close their handle before they return.
inline std::string ProgramFolder()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder = path;
    // The + 1 keeps the backslash: C:\t\a.exe gives C:\t\.
    return folder.substr(0, folder.rfind('\\') + 1);
}

inline bool WriteBytes(const std::string& path, const std::string& bytes)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    // A short write counts as failure; empty bytes succeed with zero written.
    bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
              written == bytes.size();
    CloseHandle(file);
    return ok;
}

inline std::optional<std::string> ReadBytes(const std::string& path)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // nullopt means the file could not be opened; an empty file gives an empty string.
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    std::string bytes(GetFileSize(file, nullptr), '\0');
    DWORD read = 0;
    ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    CloseHandle(file);
    bytes.resize(read);
    return bytes;
}

inline bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The names in a folder, without . and ..
inline std::vector<std::string> NamesIn(const std::string& folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        std::string name = found.cFileName;
        if (name != "." && name != "..") names.push_back(name);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

inline void RemoveTree(const std::string& folder)
{
    for (const std::string& name : NamesIn(folder)) {
        std::string path = folder + name;
        DWORD attributes = GetFileAttributesA(path.c_str());
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
            // The subfolder goes first, because RemoveDirectoryA takes only an empty folder.
            RemoveTree(path + "\\");
        } else {
            // DeleteFileA refuses a read-only file, so the attribute is cleared first.
            SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileA(path.c_str());
        }
    }
    RemoveDirectoryA(folder.c_str());
}

// A folder named after the running test, empty at the start.
class Folder {
public:
    explicit Folder(const std::string& name) : path_(ProgramFolder() + "files-" + name + "\\")
    {
        // Clears leftovers of a run that ended before its destructor could.
        RemoveTree(path_);
        CreateDirectoryA(path_.c_str(), nullptr);
    }
    ~Folder() { RemoveTree(path_); }
    // A copy would remove the folder while the other object still uses it.
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + name; }

private:
    std::string path_;
};

} // namespace quillfiles
