// The integer reader used for every integer inside an argument text.
#include "IntegerText.h"

namespace {

// Turns argument text into a signed 32-bit integer. ReadInteger strips spaces and the sign, picks
// the base from the prefix, then hands hexadecimal digits to ReadHex or sums decimal ones itself.
// A bad character or too large a number ends either path with no value.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<uint32_t> ReadHex(std::string_view digits)
{
    if (digits.empty()) return std::nullopt;
    uint32_t value = 0;
    int significant = 0;
    for (char c : digits) {
        int d = HexDigit(c);
        if (d < 0) return std::nullopt;
        // Leading zeros are not counted: $0000000012 reads as 0x12, while a ninth significant
        // digit is refused before the shift can push bits out.
        if (significant > 0 || d != 0) ++significant;
        if (significant > 8) return std::nullopt;
        value = (value << 4) | static_cast<uint32_t>(d);
    }
    return value;
}

} // namespace

std::optional<int32_t> ReadInteger(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::string_view rest = text.substr(i);
    if (rest.empty()) return std::nullopt;

    size_t prefix = 0;
    if (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X') {
        prefix = 1;
    } else if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
        prefix = 2;
    }
    if (prefix > 0) {
        auto bits = ReadHex(rest.substr(prefix));
        if (!bits) return std::nullopt;
        // Unsigned negation wraps without overflow: -$1 becomes 0xFFFFFFFF, which is -1 as a
        // signed value.
        uint32_t v = negative ? 0u - *bits : *bits;
        return static_cast<int32_t>(v);
    }

    // Decimal: accumulate the magnitude in 64 bits and check the signed range with the sign applied.
    int64_t magnitude = 0;
    for (char c : rest) {
        if (c < '0' || c > '9') return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        // 2147483648 passes here because it is valid after a minus sign; the check below the loop
        // refuses it otherwise.
        if (magnitude > 2147483648LL) return std::nullopt;
    }
    int64_t value = negative ? -magnitude : magnitude;
    if (value > 2147483647LL) return std::nullopt;
    return static_cast<int32_t>(value);
}
