// The command exports of quillpad.dll, one guarded wrapper per line of ExportList.h.
#include "CommandExports.h"
