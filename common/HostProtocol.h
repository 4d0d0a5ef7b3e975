// The window message by which MMB runs a line of its script language: sent by the controls plug-in,
// received by the stand-in host.
#pragma once

constexpr unsigned int ScriptMessage = 0x8C7;
