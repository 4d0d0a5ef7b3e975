// The text of a file as the memo holds it.
#include "LineBreaks.h"

#include <cstring>

namespace quill {

std::string MemoTextOfFile(const char* data, size_t size)
{
    if (const void* nul = size ? std::memchr(data, '\0', size) : nullptr)
        size = static_cast<size_t>(static_cast<const char*>(nul) - data);
    std::string text;
    // Room for one line break in sixteen characters to grow, so a typical file is copied without a
    // second allocation.
    text.reserve(size + size / 16 + 1);
    size_t runStart = 0;
    for (size_t i = 0; i < size; ++i) {
        char c = data[i];
        if (c != '\r' && c != '\n') continue;
        text.append(data + runStart, i - runStart);
        text.append("\r\n", 2);
        if (c == '\r' && i + 1 < size && data[i + 1] == '\n') ++i;
        runStart = i + 1;
    }
    text.append(data + runStart, size - runStart);
    return text;
}

} // namespace quill
