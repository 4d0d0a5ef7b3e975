// A DLL for the host's own test: one function exported with each calling convention.
#include <cstdint>

extern "C" __declspec(dllexport) int32_t AddCdecl(int32_t a, int32_t b) { return a + b; }
extern "C" __declspec(dllexport) int32_t __stdcall AddStdcall(int32_t a, int32_t b) { return a + b; }
