// The command exports of kexlet.dll, one guarded wrapper per line of ExportList.h.
#include "CommandExports.h"
