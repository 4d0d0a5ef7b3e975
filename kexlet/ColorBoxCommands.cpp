// The colour list's command ColorEnabled (the selector ColorBox is with the form's; the choice
// reaches the host only through ColorBox1Select).
#include "EnabledShape.h"

using namespace winkit;
using namespace kx;

namespace cmd {

void ColorEnabled()
{
    EnabledShape(&TMainForm::ColorBox1);
}

} // namespace cmd
