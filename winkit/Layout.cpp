// Keeps child widgets in place when their parent changes size.
#include "Layout.h"

#include <algorithm>

namespace winkit {

// Keeps one rule per call and replays the rules in order in Apply, so a child added twice ends up
// where its later rule puts it. Rules hold plain pointers: call Remove before a child object dies.
// SetDesignSize must come before Apply, since Span measures far gaps and centring against it.
void Layout::AlignToClient(Window& child) { rules_.push_back({&child, true, RECT{}, Anchors{}}); }

void Layout::Anchor(Window& child, const RECT& design, Anchors anchors)
{
    rules_.push_back({&child, false, design, anchors});
}

void Layout::Remove(const Window& child)
{
    rules_.erase(std::remove_if(rules_.begin(), rules_.end(), [&](const Rule& r) { return r.child == &child; }),
                 rules_.end());
}

// Solves one axis. For a design of 10 to 110 in 300, grown to 400: both edges give position 10,
// size 200; far alone 110, size 100; near alone 10; neither 60.
void Layout::Span(bool nearEdge, bool farEdge, LONG designNear, LONG designFar, int designExtent, int extent,
                  int& position, int& size)
{
    int designSize = static_cast<int>(designFar - designNear);
    int nearGap = static_cast<int>(designNear), farGap = designExtent - static_cast<int>(designFar);
    if (nearEdge && farEdge) {
        position = nearGap;
        // A parent smaller than the two gaps gives size 0, not a negative one.
        size = std::max(0, extent - nearGap - farGap);
    } else if (farEdge) {
        size = designSize;
        position = extent - farGap - designSize;
    } else if (nearEdge) {
        size = designSize;
        position = nearGap;
    } else {
        size = designSize;
        position = nearGap + (extent - designExtent) / 2;
    }
}

void Layout::Apply(int width, int height) const
{
    for (const Rule& r : rules_) {
        // The rule stays, so it applies again once the child has a window.
        if (!r.child->Exists()) continue;
        if (r.client) {
            r.child->SetBounds(0, 0, width, height);
            continue;
        }
        int x, y, w, h;
        Span(r.anchors.left, r.anchors.right, r.design.left, r.design.right, designWidth_, width, x, w);
        Span(r.anchors.top, r.anchors.bottom, r.design.top, r.design.bottom, designHeight_, height, y, h);
        r.child->SetBounds(x, y, w, h);
    }
}

} // namespace winkit
