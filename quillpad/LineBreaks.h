// The text of a file as the memo holds it: lines joined by CR LF.
#pragma once

#include <cstddef>
#include <string>

namespace quill {

// One pass: CR LF stays, a lone CR and a lone LF each become CR LF. The memo's text ends at a NUL,
// so the text ends before the first NUL byte of the file.
std::string MemoTextOfFile(const char* data, size_t size);

} // namespace quill
