// Every export of quillpad.dll with its ordinal. The .def file and the export wrappers are both made
// from these lines, so add a command here and nowhere else.
//   QP_ENTRY(ordinal, Name):   a host entry point with arguments, written out in HostInterface.cpp.
//   QP_COMMAND(ordinal, Name): a parameterless command; its body is cmd::Name, run inside the guard.
// No include guard: the includer defines both macros first.
QP_COMMAND(18, WordWrap)
QP_COMMAND(19, PressReturn)
QP_COMMAND(20, ScrollStyle)
QP_COMMAND(21, KeyCaptureOff)
QP_COMMAND(22, KeyCaptureOn)
QP_COMMAND(23, AcceptEnter)
QP_COMMAND(24, SetHandler)
QP_COMMAND(41, Show)
QP_COMMAND(42, Hide)
QP_COMMAND(46, SetBorder)
QP_ENTRY(56, Draw)
QP_ENTRY(57, SetParentWindow)
QP_ENTRY(58, GetType)
QP_ENTRY(59, GetInfo)
QP_ENTRY(60, GetShortInfo)
QP_ENTRY(61, Copyright)
QP_ENTRY(62, SetPath)
QP_ENTRY(63, GetData)
QP_ENTRY(64, SetData)
QP_ENTRY(65, GetFile)
QP_ENTRY(66, SetFile)
