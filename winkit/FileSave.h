// Saving a whole file so that a failure never costs the previous one.
#pragma once

#include <cstddef>
#include <string>

namespace winkit {

// Writes the bytes to a new file beside path, flushes it, and only then puts it in path's place.
// False when any step fails; the file at path is then as it was, and no temporary file is left.
bool SaveFileReplacing(const std::string& path, const void* data, size_t size);

} // namespace winkit
