// The two progress bars: ProgressBar1's orientation, colour, range, position and enabled state (no
// result is ever written), and KXPB's gradient, background, percentage and percent text ("Done" first).
// The selectors ProgressBar and PProgressBar are with the form's commands.
#include "ColorValue.h"
#include "Command.h"
#include "EnabledShape.h"
#include "RgbText.h"

using namespace winkit;
using namespace kx;

namespace {

using namespace cmd;

// A refused value gives way to the fallback; when that is refused too, nothing changes.
template <class Set>
void SetOrFallBack(Set set, int32_t value, int32_t fallback)
{
    if (!set(value)) set(fallback);
}

} // namespace

namespace cmd {

void ProgressBarVertical()
{
    TMainForm* form = FormWithWindow();
    if (form && form->ProgressBar1 && form->pb2) form->ProgressBar1->SetVertical(form->pb2->Vertical());
}

void ProgressBarHorizontal()
{
    TMainForm* form = FormWithWindow();
    if (form && form->ProgressBar1 && form->pb1) form->ProgressBar1->SetVertical(form->pb1->Vertical());
}

void ProgressBarColor()
{
    auto* bar = Control(&TMainForm::ProgressBar1);
    if (!bar) return;
    auto color = ColorFromRgbText(Ch().FileArgs[0]);
    if (!color) return;
    bar->SetBackgroundColor(*color);
    bar->SetBarColor(ResolveColor(*color));
    bar->Repaint();
}

void ProgressBarMin()
{
    if (auto* bar = Control(&TMainForm::ProgressBar1))
        SetOrFallBack([bar](int32_t v) { return bar->SetMinimum(v); }, Ch().DataArgs[0], 0);
}

void ProgressBarMax()
{
    if (auto* bar = Control(&TMainForm::ProgressBar1))
        SetOrFallBack([bar](int32_t v) { return bar->SetMaximum(v); }, Ch().DataArgs[0], 100);
}

void ProgressBarValue()
{
    if (auto* bar = Control(&TMainForm::ProgressBar1))
        SetOrFallBack([bar](int32_t v) { return bar->SetPosition(v); }, Ch().DataArgs[0], 0);
}

void ProgressBarEnabled()
{
    EnabledShape(&TMainForm::ProgressBar1);
}

void PProgressBarGradient()
{
    DoneOrError(&TMainForm::KXPB, [](GradientProgressBar& bar) {
        auto gradient = ReadBooleanText(Ch().FileArgs[0], DecimalSeparator());
        if (!gradient) return false;
        if (!*gradient) {
            bar.SetGradient(false);
            return true;
        }
        // Style, bar colour, end colour, in this order: what is set before a failing colour stays.
        bar.SetGradient(true);
        auto from = ColorFromRgbText(Ch().FileArgs[2]);
        if (!from) return false;
        bar.SetBarColor(*from);
        auto to = ColorFromRgbText(Ch().FileArgs[1]);
        if (!to) return false;
        bar.SetBarColorStop(*to);
        return true;
    });
}

void PProgressBarBackColor()
{
    DoneOrError(&TMainForm::KXPB, [](GradientProgressBar& bar) {
        auto color = ColorFromRgbText(Ch().FileArgs[0]);
        if (!color) return false;
        bar.SetBackColor(*color);
        bar.SetBackColorStop(*color);
        return true;
    });
}

void PProgressBarValue()
{
    // The clamp is written into the argument history itself: the next reader of DataArgs[0] (a command,
    // the graph's next sample) sees it, with or without a form.
    int32_t& value = Ch().DataArgs[0];
    if (value > 100) value = 100;
    if (value < 0) value = 0;
    DoneOrError(&TMainForm::KXPB, [value](GradientProgressBar& bar) {
        // SetPercent has invalidated the bar; it is painted now.
        bar.SetPercent(value);
        UpdateWindow(bar.Handle());
        return true;
    });
}

void PProgressBarShowPercent()
{
    DoneOrError(&TMainForm::KXPB, [](GradientProgressBar& bar) {
        auto show = ReadBooleanText(Ch().FileArgs[0], DecimalSeparator());
        if (!show) return false;
        bar.SetShowPercent(*show);
        return true;
    });
}

} // namespace cmd
