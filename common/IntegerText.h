// The integer reader used for every integer inside an argument text.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Leading spaces, an optional sign, then decimal digits in the signed 32-bit range or a hexadecimal
// prefix ($, x, X, 0x, 0X) with at most eight significant digits read as two's complement.
// Nothing may follow the digits. Gives no value when the text does not read.
std::optional<int32_t> ReadInteger(std::string_view text);
