// Benchmark, not a test: one command's round trip through kexlet.dll's exports (SetFile,
// ReverseString, GetFile) against the same work done by a direct in-process call. Prints both and
// their ratio, measured in one run.
#include "PluginLibrary.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

double Seconds(LARGE_INTEGER a, LARGE_INTEGER b, LARGE_INTEGER freq)
{
    return static_cast<double>(b.QuadPart - a.QuadPart) / static_cast<double>(freq.QuadPart);
}

volatile size_t gSink;

} // namespace

int main(int argc, char** argv)
{
    int rounds = argc > 1 ? std::atoi(argv[1]) : 200000;
    PluginLibrary lib("kexlet.dll");
    if (!lib.Load()) {
        std::fprintf(stderr, "kexlet.dll not found\n");
        return 1;
    }
    const std::string text = "The quick brown fox jumps over the lazy dog";
    LARGE_INTEGER freq, t0, t1, t2;
    QueryPerformanceFrequency(&freq);

    QueryPerformanceCounter(&t0);
    for (int i = 0; i < rounds; ++i) {
        lib.SetFile(text.c_str());
        lib.Command("ReverseString");
        gSink = gSink + std::string(lib.GetFilePointer()).size();
    }
    QueryPerformanceCounter(&t1);
    for (int i = 0; i < rounds; ++i) {
        std::string arg(text);
        std::string reversed(arg.rbegin(), arg.rend());
        gSink = gSink + std::string(reversed.c_str()).size();
    }
    QueryPerformanceCounter(&t2);

    double viaExports = Seconds(t0, t1, freq) / rounds * 1e9;
    double direct = Seconds(t1, t2, freq) / rounds * 1e9;
    std::printf("ReverseString round trip: %d rounds\n", rounds);
    std::printf("  through the exports: %8.1f ns per command\n", viaExports);
    std::printf("  direct call:         %8.1f ns per command\n", direct);
    std::printf("  ratio:               %8.2f\n", direct > 0 ? viaExports / direct : 0.0);
    return lib.Problems().empty() ? 0 : 1;
}
