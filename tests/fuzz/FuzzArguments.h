// The fuzzer's arguments from a seed: texts that almost parse, limits, boundary numbers and large texts.
// Platform-free, so one seed gives the same calls on every machine.
#pragma once

#include <cstdint>
#include <string>

namespace fuzz {

// splitmix64: small, fast and the same everywhere (the standard distributions are not).
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t Next()
    {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n-1; n > 0.
    uint32_t Below(uint32_t n) { return static_cast<uint32_t>(Next() % n); }
    bool OneIn(uint32_t n) { return Below(n) == 0; }

private:
    uint64_t state_;
};

// A text argument: absent (a null pointer) or a text.
struct TextArg {
    bool isNull = false;
    std::string text;
    const char* kind = "";
};

struct TextLimits {
    // Texts of a megabyte are made at most this often (1 in n texts); 0 never.
    uint32_t bigOneIn = 400;
    // A line stays below this length. A wrapping edit control builds its lines in time that grows with
    // the square of a paragraph's length over the line width: 8,000 characters in one line take Wine's
    // bare edit control 15 s to wrap at 18 pixels, a megabyte in one line minutes at any width (see the
    // large-text benchmark). That is the platform's cost, not a fault to find.
    size_t longestLine = 2000;
    // The lines of a megabyte text: 80 characters at most, as a text file's.
    size_t bigLine = 80;
};

TextArg RandomText(Rng& rng, const TextLimits& limits);
int32_t RandomNumber(Rng& rng);

// Keeps every path a text can name inside the current folder or the source folder the fuzzer set:
// no drive root, no UNC name, no parent folder, and no path macro but <SrcDir>\ at the start. File
// commands then touch only the fuzzer's own scratch folder.
void KeepPathsInside(std::string& text);

// A short printable description of a text for the call log.
std::string Describe(const TextArg& arg);

} // namespace fuzz
