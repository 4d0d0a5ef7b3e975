// The command exports: each runs its command body inside the boundary guard.
#include "Guard.h"

namespace cmd {
#define KX_ENTRY(ordinal, name)
#define KX_COMMAND(ordinal, name) void name();
#include "ExportList.h"
#undef KX_ENTRY
#undef KX_COMMAND
} // namespace cmd

extern "C" {
#define KX_ENTRY(ordinal, name)
#define KX_COMMAND(ordinal, name) \
    void Kx_##name() { Guarded(cmd::name, #name); }
#include "ExportList.h"
#undef KX_ENTRY
#undef KX_COMMAND
}
