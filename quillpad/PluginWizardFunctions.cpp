// The three description exports for the host's plug-in wizard. They touch no state of the plug-in and
// work at any time after load.
#include "Guard.h"
#include "WizardRecords.h"

#include <cstdint>

static_assert(sizeof(void*) == 4, "the host's records hold 32-bit text addresses");

namespace {

uint32_t AddressOf(const char* text) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(text)); }

} // namespace

extern "C" {

void Qp_GetPluginDescription(uint8_t* record)
{
    Guarded([record] { quill::WritePluginDescription(record, AddressOf); });
}

bool Qp_GetGroupDescription(uint32_t group, uint8_t* record)
{
    return GuardedOr(false, [=] { return quill::WriteGroupDescription(group, record, AddressOf); });
}

bool Qp_GetCommandDescription(uint32_t group, uint32_t index, uint8_t* record)
{
    return GuardedOr(false, [=] { return quill::WriteCommandDescription(group, index, record, AddressOf); });
}

} // extern "C"
