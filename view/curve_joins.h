// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "plot/canvas_curves.h"

namespace kurvix {

struct JoinSegment {
    CurvePoint from;
    CurvePoint to;
    bool operator==(const JoinSegment&) const = default;
};

// The straight segments that join a curve's points: each point to the
// nearest point of the offset swept just before it, when that offset is the
// one beside it and the jump is no more than `areaHeight` rows. So no
// segment crosses an offset without a point (a gap in the curve's domain), a
// pole, or the point where a fault stopped the curve (it has no point after
// it). A plotter that sweeps two branches at once (the conic's) gets each
// joined along itself. Offsets, not columns: at a centre on a half pixel two
// offsets round to one column and the next column gets none.
std::vector<JoinSegment> joiningSegments(const Curve& curve, std::int32_t areaHeight);

}  // namespace kurvix
