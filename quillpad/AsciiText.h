// ASCII-only letter case for keyword texts: only a to z change, whatever the code page.
#pragma once

#include <string>
#include <string_view>

inline std::string AsciiUpperCase(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}
