// Calls a plug-in export the way the host does: arguments pushed on the stack, caller cleans up.
#pragma once

#include <cstdint>

struct CallOutcome {
    uint32_t result = 0;
    // Stack pointer after the call and the caller's clean-up, less the stack pointer before the pushes.
    // Zero for a cdecl callee; a callee that removes its own arguments leaves it positive.
    int32_t stackDelta = 0;
};

// Pushes args[count-1] .. args[0] (so args[0] is the first argument), calls fn, removes the arguments
// as a cdecl caller does and measures whether the stack came back balanced.
CallOutcome CallCdecl(const void* fn, const uint32_t* args, uint32_t count);
