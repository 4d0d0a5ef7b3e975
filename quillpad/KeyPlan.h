// The handler shortcut text, its parse, and the key events that key capture and Enter injection send.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr uint8_t kVkReturn = 0x0D;
constexpr uint8_t kVkShift = 0x10;
constexpr uint8_t kVkControl = 0x11;
constexpr uint8_t kVkAlt = 0x12;

struct KeyEvent {
    uint8_t vk = 0;
    bool release = false;
    bool operator==(const KeyEvent& o) const { return vk == o.vk && release == o.release; }
};

// The four parts of a handler text, upper-cased (ASCII letters only), nothing trimmed.
struct HandlerParse {
    std::string HandlerModifier1;
    std::string HandlerModifier2;
    std::string HandlerModifier3;
    std::string HandlerKey;
};

// Three fields up to the next comma each (empty once no comma is left), then the rest is the key field:
// the last field is always the key field, commas included.
HandlerParse ParseHandler(std::string_view handler);

struct CapturePlan {
    HandlerParse parse;
    // The shortcut to synthesise: modifier presses Ctrl, Shift, Alt as named; the key's press and
    // release when there is a key; then Ctrl, Alt and Shift released, all three.
    std::vector<KeyEvent> events;
    // With no key the typed character is not stored and the focus is not given back.
    bool hasKey = false;
    uint8_t HandlerKeyCode = 0;
};

CapturePlan PlanCapture(std::string_view handler);

// Ctrl+Enter: Ctrl press, Return press, Return release, Ctrl release.
std::vector<KeyEvent> PlanCtrlReturn();
