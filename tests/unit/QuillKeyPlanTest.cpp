// The handler shortcut parse and the key events of key capture and Enter injection.
#include "KeyPlan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Compact notation: "+X" press, "-X" release; C, S, A are Ctrl, Shift, Alt, R Return, others the key code.
std::string Describe(const std::vector<KeyEvent>& events)
{
    std::string out;
    for (const KeyEvent& e : events) {
        if (!out.empty()) out += ' ';
        out += e.release ? '-' : '+';
        switch (e.vk) {
        case kVkControl: out += 'C'; break;
        case kVkShift: out += 'S'; break;
        case kVkAlt: out += 'A'; break;
        case kVkReturn: out += 'R'; break;
        default: out += static_cast<char>(e.vk);
        }
    }
    return out;
}

struct PlanCase {
    const char* handler;
    const char* events;
    bool hasKey;
};

const PlanCase kPlans[] = {
    {"SHIFT,CTRL,ALT,D", "+C +S +A +D -D -C -A -S", true},
    {"CTRL,,ALT,O", "+C +A +O -O -C -A -S", true},
    {",,,H", "+H -H -C -A -S", true},
    {"CTRL,D", "+C +D -D -C -A -S", true},
    {"D", "+D -D -C -A -S", true},
    {"ALT,SHIFT", "+A +S -S -C -A -S", true},   // the last field is the key field
    {"D,CTRL", "+C -C -C -A -S", true},        // D is a modifier field, ignored; the key is C
    {"shift,ctrl,alt,d", "+C +S +A +D -D -C -A -S", true},
    {" CTRL,SHIFT ,ALT,K", "+A +K -K -C -A -S", true}, // blanks are part of a field
    {"CTRL,CTRL,CTRL,K", "+C +K -K -C -A -S", true},
    {"ALT,SHIFT,CTRL,K", "+C +S +A +K -K -C -A -S", true},
    {"CTRL,SHIFT,ALT,F1", "+C +S +A +F -F -C -A -S", true},
    {"CTRL,SHIFT,ALT,,X", "+C +S +A +, -, -C -A -S", true}, // a fourth comma starts the key field
    {",,, ", "+  -  -C -A -S", true},
    {"CONTROL,META,ALT,Q", "+A +Q -Q -C -A -S", true},
    {"", "-C -A -S", false},
    {"CTRL,", "+C -C -A -S", false},
    {"CTRL,SHIFT,ALT,", "+C +S +A -C -A -S", false},
};

TEST(QuillKeyPlan, CaptureEventsTable)
{
    for (const PlanCase& c : kPlans) {
        CapturePlan plan = PlanCapture(c.handler);
        EXPECT_EQ(Describe(plan.events), c.events) << '"' << c.handler << '"';
        EXPECT_EQ(plan.hasKey, c.hasKey) << '"' << c.handler << '"';
    }
}

TEST(QuillKeyPlan, ParseKeepsFieldsUpperCasedAndTheWholeKeyField)
{
    HandlerParse p = ParseHandler("ctrl, shift,alt,f1,x");
    EXPECT_EQ(p.HandlerModifier1, "CTRL");
    EXPECT_EQ(p.HandlerModifier2, " SHIFT");
    EXPECT_EQ(p.HandlerModifier3, "ALT");
    EXPECT_EQ(p.HandlerKey, "F1,X");
    EXPECT_EQ(PlanCapture("ctrl,,,f1,x").HandlerKeyCode, 'F');

    // Only ASCII letters change case.
    HandlerParse high = ParseHandler(",,,\xe9");
    EXPECT_EQ(high.HandlerKey, "\xe9");
    EXPECT_EQ(PlanCapture(",,,\xe9").HandlerKeyCode, 0xE9);
}

TEST(QuillKeyPlan, CtrlReturn)
{
    EXPECT_EQ(Describe(PlanCtrlReturn()), "+C +R -R -C");
}

} // namespace
