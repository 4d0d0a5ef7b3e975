// The handler shortcut text, its parse, and the key events that key capture and Enter injection send.
#include "KeyPlan.h"

#include "AsciiText.h"

namespace {

// Takes the text before the first comma and removes it with its comma; no comma gives an empty field.
std::string TakeField(std::string& rest)
{
    size_t comma = rest.find(',');
    if (comma == std::string::npos) return {};
    std::string field = rest.substr(0, comma);
    rest.erase(0, comma + 1);
    return field;
}

} // namespace

HandlerParse ParseHandler(std::string_view handler)
{
    std::string rest(handler);
    HandlerParse p;
    p.HandlerModifier1 = AsciiUpperCase(TakeField(rest));
    p.HandlerModifier2 = AsciiUpperCase(TakeField(rest));
    p.HandlerModifier3 = AsciiUpperCase(TakeField(rest));
    p.HandlerKey = AsciiUpperCase(rest);
    return p;
}

CapturePlan PlanCapture(std::string_view handler)
{
    CapturePlan plan;
    plan.parse = ParseHandler(handler);
    const HandlerParse& p = plan.parse;
    auto named = [&p](const char* word) {
        return p.HandlerModifier1 == word || p.HandlerModifier2 == word || p.HandlerModifier3 == word;
    };
    if (named("CTRL")) plan.events.push_back({kVkControl, false});
    if (named("SHIFT")) plan.events.push_back({kVkShift, false});
    if (named("ALT")) plan.events.push_back({kVkAlt, false});
    plan.hasKey = !p.HandlerKey.empty();
    if (plan.hasKey) {
        plan.HandlerKeyCode = static_cast<uint8_t>(p.HandlerKey[0]);
        plan.events.push_back({plan.HandlerKeyCode, false});
        plan.events.push_back({plan.HandlerKeyCode, true});
    }
    plan.events.push_back({kVkControl, true});
    plan.events.push_back({kVkAlt, true});
    plan.events.push_back({kVkShift, true});
    return plan;
}

std::vector<KeyEvent> PlanCtrlReturn()
{
    return {{kVkControl, false}, {kVkReturn, false}, {kVkReturn, true}, {kVkControl, true}};
}
