// Keeps child widgets in place when their parent changes size: aligned to the whole client area, or
// anchored to chosen edges at the distances they had in the design.
#pragma once

#include "Window.h"

#include <vector>

namespace winkit {

struct Anchors {
    bool left = true;
    bool top = true;
    bool right = false;
    bool bottom = false;

    static Anchors AllSides() { return {true, true, true, true}; }
};

class Layout {
public:
    // The parent's client size that design rectangles are given against.
    void SetDesignSize(int width, int height)
    {
        designWidth_ = width;
        designHeight_ = height;
    }

    // The child always covers the parent's whole client area.
    void AlignToClient(Window& child);
    // The child keeps its distance to each anchored edge; with both edges of a direction anchored it
    // stretches, with neither it keeps its size and moves by half the change.
    void Anchor(Window& child, const RECT& design, Anchors anchors);
    void Remove(const Window& child);

    // Places every child for the parent's new client size.
    void Apply(int width, int height) const;

private:
    struct Rule {
        Window* child;
        bool client;
        RECT design;
        Anchors anchors;
    };
    static void Span(bool nearEdge, bool farEdge, LONG designNear, LONG designFar, int designExtent, int extent,
                     int& position, int& size);

    std::vector<Rule> rules_;
    int designWidth_ = 0;
    int designHeight_ = 0;
};

} // namespace winkit
