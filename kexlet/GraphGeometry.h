// The scrolling graph's geometry: its surface, where the trace starts, and where a value is drawn.
#pragma once

#include <cstdint>

namespace graph {

constexpr int kSurfaceWidth = 5200;
constexpr int kSurfaceHeight = 103;
constexpr int kWindowWidth = 201;
// The newest point's x after a start, and the pen's place after the grid is painted.
constexpr int kStartX = 202;
constexpr int kStartPenY = 50;
// The surface's left edge at which a sample repaints the whole graph.
constexpr int kRedrawLeft = -4800;

// y of a value: 100 - v limited to 1..100, without overflow for any 32-bit v.
constexpr int TraceY(int32_t value)
{
    const int64_t y = 100 - static_cast<int64_t>(value);
    return y < 1 ? 1 : (y > 100 ? 100 : static_cast<int>(y));
}

} // namespace graph
