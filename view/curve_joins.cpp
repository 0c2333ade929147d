// SPDX-License-Identifier: MIT
#include "view/curve_joins.h"

#include <cstdlib>
#include <span>

namespace kurvix {

namespace {

// The points of one offset of the sweep, next to each other.
std::span<const CurvePoint> offsetFrom(const std::vector<CurvePoint>& points, std::size_t first)
{
    std::size_t end = first;
    while (end < points.size() && points[end].offset == points[first].offset)
        ++end;
    // The span points into the curve's own vector and is valid only while that stays unchanged.
    return {points.data() + first, end - first};
}

// Needs at least one point in `column`. On a tie the earlier point stays: for row 15, rows 10 and
// 20 give 10.
const CurvePoint& nearestInRow(std::span<const CurvePoint> column, const CurvePoint& to)
{
    const CurvePoint* nearest = &column.front();
    for (const CurvePoint& point : column)
        if (std::llabs(std::int64_t{point.y} - to.y) < std::llabs(std::int64_t{nearest->y} - to.y))
            nearest = &point;
    return *nearest;
}

}  // namespace

std::vector<JoinSegment> joiningSegments(const Curve& curve, std::int32_t areaHeight)
{
    std::vector<JoinSegment> segments;
    std::span<const CurvePoint> before;
    for (std::size_t first = 0; first < curve.points.size();) {
        const std::span<const CurvePoint> column = offsetFrom(curve.points, first);
        // The difference may be 1 either way, so a sweep towards lower offsets is joined too.
        if (!before.empty() && std::llabs(std::int64_t{column.front().offset} - before.front().offset) == 1)
            for (const CurvePoint& point : column) {
                const CurvePoint& from = nearestInRow(before, point);
                if (std::llabs(std::int64_t{point.y} - from.y) <= areaHeight)
                    segments.push_back({from, point});
            }
        // Replaced even when nothing was joined, so a gap is not bridged later: offsets 3, 4, 6, 7
        // can join 3 to 4 and 6 to 7, but not 4 to 6.
        before = column;
        first += column.size();
    }
    return segments;
}

}  // namespace kurvix
