// The command exports: each runs its command body inside the boundary guard.
#include "Guard.h"

namespace cmd {
#define QP_ENTRY(ordinal, name)
#define QP_COMMAND(ordinal, name) void name();
#include "ExportList.h"
#undef QP_ENTRY
#undef QP_COMMAND
} // namespace cmd

extern "C" {
#define QP_ENTRY(ordinal, name)
#define QP_COMMAND(ordinal, name) \
    void Qp_##name() { Guarded(cmd::name, #name); }
#include "ExportList.h"
#undef QP_ENTRY
#undef QP_COMMAND
}
