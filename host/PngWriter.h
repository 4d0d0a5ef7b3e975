// A small PNG writer for screenshots: 8-bit RGB, rows with the Sub filter, and a deflate stream of our
// own (fixed Huffman codes, runs of equal bytes as matches at distance 1), so no zlib is needed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace png {

uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0);
uint32_t Adler32(const uint8_t* data, size_t size);

// rgb holds height rows of width pixels, three bytes each (red, green, blue), top row first.
std::vector<uint8_t> Encode(int width, int height, const std::vector<uint8_t>& rgb);

bool WriteFile(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb);

} // namespace png
