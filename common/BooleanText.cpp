// Yes/no switch texts: a decimal number (0 is false) or the words True and False in any letter case.
#include "BooleanText.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// The extended floating-point range of the host's number conversion: beyond it a number overflows
// (and is no number), below it a non-zero mantissa becomes zero.
constexpr long kMaxDecimalExponent = 4932;
constexpr long kMinDecimalExponent = -4951;

} // namespace

std::optional<bool> ReadDecimalIsNonZero(std::string_view text, char sep)
{
    size_t i = 0, n = text.size();
    while (i < n && text[i] == ' ') ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;

    bool anyMantissa = false;
    bool nonZero = false;
    long firstSignificant = 0; // decimal exponent of the first non-zero digit, as 10^(k-1) places
    while (i < n && IsDigit(text[i])) {
        anyMantissa = true;
        if (text[i] != '0' && !nonZero) {
            nonZero = true;
            firstSignificant = 0;
        }
        if (nonZero) ++firstSignificant;
        ++i;
    }
    if (i < n && text[i] == sep) {
        anyMantissa = true;
        ++i;
        long fractionPlace = 0;
        while (i < n && IsDigit(text[i])) {
            --fractionPlace;
            if (text[i] != '0' && !nonZero) {
                nonZero = true;
                firstSignificant = fractionPlace + 1;
            }
            ++i;
        }
    }
    if (!anyMantissa) return std::nullopt;

    long exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negative = text[i] == '-';
            ++i;
        }
        while (i < n && IsDigit(text[i])) {
            if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (negative) exponent = -exponent;
    }
    while (i < n && text[i] == ' ') ++i;
    if (i != n) return std::nullopt;

    if (!nonZero) return false;
    long magnitude = firstSignificant + exponent;
    if (magnitude > kMaxDecimalExponent) return std::nullopt;
    if (magnitude < kMinDecimalExponent) return false;
    return true;
}

std::optional<bool> ReadBooleanText(std::string_view text, char decimalSeparator)
{
    if (auto number = ReadDecimalIsNonZero(text, decimalSeparator)) return *number;
    if (EqualsIgnoringCase(text, "True")) return true;
    if (EqualsIgnoringCase(text, "False")) return false;
    return std::nullopt;
}
