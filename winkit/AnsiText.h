// Wide system texts turned into plug-in texts (the ANSI code page), with a check that nothing was lost.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace winkit {

// The text in the ANSI code page for display, with the code page's stand-in for what it cannot hold.
inline std::string DisplayAnsi(const wchar_t* text)
{
    if (!text) return {};
    int n = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1) return {};
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, 0, text, -1, &out[0], n, nullptr, nullptr);
    out.resize(static_cast<size_t>(n - 1));
    return out;
}

// The text in the ANSI code page; none when a character cannot be written there (it would come out as
// "?" or as a look-alike, a different text).
inline std::optional<std::string> ExactAnsi(const wchar_t* text)
{
    if (!text) return std::string();
    // A UTF-8 code page holds every character (and takes neither the flag nor the lost-character check).
    if (GetACP() == CP_UTF8) return DisplayAnsi(text);
    BOOL lossy = FALSE;
    int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text, -1, nullptr, 0, nullptr, &lossy);
    if (n <= 0 || lossy) return std::nullopt;
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text, -1, &out[0], n, nullptr, &lossy);
    if (lossy) return std::nullopt;
    out.resize(static_cast<size_t>(n - 1));
    return out;
}

} // namespace winkit
