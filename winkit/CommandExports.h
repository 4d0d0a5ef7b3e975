// The one export driver: included by a plug-in's Exports.cpp, it declares every command of that plug-in's
// ExportList.h as cmd::Name and defines its export wrapper, which runs the body inside the boundary guard.
// The list lines name their plug-in (KX_ or QP_), and so the wrappers' prefix. While a command runs no
// form is freed: one that runs a dialog or pumps messages may still hold its form.
#pragma once

#include "FormKeeper.h"
#include "Guard.h"

namespace cmd {
#define KX_ENTRY(ordinal, name)
#define QP_ENTRY(ordinal, name)
#define KX_COMMAND(ordinal, name) void name();
#define QP_COMMAND(ordinal, name) void name();
#include "ExportList.h"
#undef KX_COMMAND
#undef QP_COMMAND
} // namespace cmd

extern "C" {
#define KX_COMMAND(ordinal, name) \
    void Kx_##name()                \
    {                               \
        winkit::FormKeeper::Hold hold; \
        Guarded(cmd::name, #name);  \
    }
#define QP_COMMAND(ordinal, name) \
    void Qp_##name()                \
    {                               \
        winkit::FormKeeper::Hold hold; \
        Guarded(cmd::name, #name);  \
    }
#include "ExportList.h"
#undef KX_ENTRY
#undef QP_ENTRY
#undef KX_COMMAND
#undef QP_COMMAND
}
