// A small PNG writer for screenshots: 8-bit RGB, rows with the Sub filter, and a deflate stream of our
// own (fixed Huffman codes, runs of equal bytes as matches at distance 1), so no zlib is needed.
#include "PngWriter.h"

#include <algorithm>
#include <cstdio>

namespace png {

namespace {

// Builds a PNG in memory and then writes it to disk in one go. Encode filters the rows, Zlib
// compresses them through the bit writer, and PutChunk wraps each part with its length and CRC.
// Runs are found only against the byte just before, so the compressor needs no search window or
// tables of its own. Multi-byte numbers in the chunks and the closing Adler checksum go out high
// byte first, unlike the bit stream between them.
void PutBigEndian(std::vector<uint8_t>& out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void PutChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data)
{
    PutBigEndian(out, static_cast<uint32_t>(data.size()));
    // Taken after the length is written, because the CRC covers the type and the data but not the
    // length. An empty chunk such as IEND still gets a CRC over its four type bytes.
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBigEndian(out, Crc32(out.data() + start, out.size() - start));
}

// Deflate's bit order: values least significant bit first, Huffman codes most significant bit first.
class BitWriter {
public:
    explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}
    // Bits(1, 2) sends 1 and then 0.
    void Bits(uint32_t value, int count)
    {
        for (int i = 0; i < count; ++i) Bit((value >> i) & 1);
    }
    // Code(0x30, 8) sends 0, 0, 1, 1, 0, 0, 0, 0, starting from the top bit.
    void Code(uint32_t code, int length)
    {
        for (int i = length - 1; i >= 0; --i) Bit((code >> i) & 1);
    }
    // Runs after every eighth bit and once at the end of the stream, where the unused high bits
    // stay zero. With no bits pending it adds no byte.
    void Flush()
    {
        if (used_) out_.push_back(current_);
        current_ = 0;
        used_ = 0;
    }

private:
    void Bit(uint32_t b)
    {
        current_ = static_cast<uint8_t>(current_ | (b << used_));
        if (++used_ == 8) Flush();
    }
    std::vector<uint8_t>& out_;
    uint8_t current_ = 0;
    int used_ = 0;
};

// The fixed literal/length code of deflate.
void LiteralOrLength(BitWriter& w, int symbol)
{
    // Code lengths differ by range: literals 0 to 143 take 8 bits and 144 to 255 take 9, symbols
    // 256 to 279 take 7 and the rest 8. The end mark 256 thus becomes seven zero bits, and 285
    // becomes 0xC5 in 8 bits.
    if (symbol < 144) w.Code(0x30 + symbol, 8);
    else if (symbol < 256) w.Code(0x190 + (symbol - 144), 9);
    else if (symbol < 280) w.Code(symbol - 256, 7);
    else w.Code(0xC0 + (symbol - 280), 8);
}

// Length must lie between 3 and 258, as the search below stops at the first base not above it. For
// 20 it stops at index 12 (base 19), so symbol 269 is sent, followed by the remainder 1 in two
// extra bits.
void Match(BitWriter& w, int length)
{
    static const int kBase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static const int kExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    int i = 28;
    while (kBase[i] > length) --i;
    LiteralOrLength(w, 257 + i);
    w.Bits(static_cast<uint32_t>(length - kBase[i]), kExtra[i]);
    w.Code(0, 5); // distance code 0: distance 1
}

std::vector<uint8_t> Zlib(const std::vector<uint8_t>& raw)
{
    std::vector<uint8_t> z{0x78, 0x01};
    BitWriter w(z);
    w.Bits(1, 1); // the final block
    w.Bits(1, 2); // fixed Huffman codes
    for (size_t i = 0; i < raw.size();) {
        size_t run = 0;
        // A match repeats the byte before it, so the first byte has to go out as a literal. For 1
        // followed by ten zeros, the output is literal 1, literal 0 and a match of length 9.
        if (i > 0)
            while (run < 258 && i + run < raw.size() && raw[i + run] == raw[i - 1]) ++run;
        // Deflate has no match shorter than 3, so shorter runs go out as literals.
        if (run >= 3) {
            Match(w, static_cast<int>(run));
            i += run;
        } else {
            LiteralOrLength(w, raw[i]);
            ++i;
        }
    }
    // Symbol 256 ends the block. The flush must follow it, because the checksum starts on a byte
    // boundary and is appended straight to z.
    LiteralOrLength(w, 256);
    w.Flush();
    PutBigEndian(z, Adler32(raw.data(), raw.size()));
    return z;
}

} // namespace

// The table is filled on the first call. Inverting on entry and on exit lets a caller continue a
// checksum by passing the earlier result as crc.
uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc)
{
    static uint32_t table[256];
    static bool ready = false;
    if (!ready) {
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        ready = true;
    }
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

uint32_t Adler32(const uint8_t* data, size_t size)
{
    uint32_t a = 1, b = 0;
    for (size_t i = 0; i < size; ++i) {
        // Reducing at every step keeps both sums below 65521, so they fit the two halves of the
        // result. A single byte 5 gives a = 6 and b = 6, that is 0x00060006; empty input gives 1.
        a = (a + data[i]) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

// The caller must supply at least width * height * 3 bytes, since the rows are read by offset
// without a look at the vector's size.
std::vector<uint8_t> Encode(int width, int height, const std::vector<uint8_t>& rgb)
{
    std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutBigEndian(header, static_cast<uint32_t>(width));
    PutBigEndian(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8 bits, RGB, deflate, adaptive filters, no interlace
    PutChunk(out, "IHDR", header);

    // The Sub filter turns a run of one colour into zeros, which the runs above then swallow.
    const size_t stride = static_cast<size_t>(width) * 3;
    std::vector<uint8_t> raw;
    raw.reserve((stride + 1) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rgb.data() + stride * static_cast<size_t>(y);
        // Each row opens with its filter type; 1 stands for Sub.
        raw.push_back(1);
        // Each byte is reduced by the same channel of the pixel to its left, modulo 256: 10 after
        // 20 is stored as 246. The first pixel has no left neighbour and is stored unchanged.
        for (size_t x = 0; x < stride; ++x) raw.push_back(static_cast<uint8_t>(row[x] - (x >= 3 ? row[x - 3] : 0)));
    }
    PutChunk(out, "IDAT", Zlib(raw));
    PutChunk(out, "IEND", {});
    return out;
}

bool WriteFile(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb)
{
    std::vector<uint8_t> bytes = Encode(width, height, rgb);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first in the expression so that the file is closed even after a short write,
    // and its own failure counts because buffered bytes may reach the disk only then.
    return std::fclose(f) == 0 && ok;
}

} // namespace png
