// The caret position text of SetCaretPos.
#include "CaretText.h"

#include "IntegerText.h"

#include <optional>
#include <string_view>

namespace quill {

CaretPlace ReadCaretText(std::string& text)
{
    size_t comma = text.find(',');
    std::optional<int32_t> line;
    if (comma != std::string::npos) line = ReadInteger(std::string_view(text).substr(0, comma));
    if (!line) return {};
    text.erase(0, comma + 1);
    std::optional<int32_t> column = ReadInteger(text);
    if (!column) return {};
    // Unsigned arithmetic: the line number INT_MIN wraps like every other value.
    return {static_cast<uint16_t>(static_cast<uint32_t>(*line) - 1u), static_cast<uint16_t>(*column)};
}

} // namespace quill
