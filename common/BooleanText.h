// Yes/no switch texts: a decimal number (0 is false) or the words True and False in any letter case.
#pragma once

#include <optional>
#include <string_view>

// Reads a switch text with the given decimal separator (the user's locale setting).
// No value when the text is neither a number nor one of the two words.
std::optional<bool> ReadBooleanText(std::string_view text, char decimalSeparator);

// Whether the text is a decimal number as the switch reader accepts it; gives its zero-ness.
// Exposed for tests of the number step alone.
std::optional<bool> ReadDecimalIsNonZero(std::string_view text, char decimalSeparator);
