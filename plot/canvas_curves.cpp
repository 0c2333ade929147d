// SPDX-License-Identifier: MIT
#include "plot/canvas_curves.h"

namespace kurvix {

// Records the points of a curve while it is drawn: startCurve opens it, addPoint appends to it,
// and endCurve closes it; points that arrive outside that span are ignored. Copies of the object
// share the curves, so a write first detaches the last one.
void CanvasCurves::startCurve(const CurveFacts& facts)
{
    curves_.push_back(std::make_shared<Curve>(Curve{facts, {}, false, false}));
    drawing_ = true;
}

// The curve being drawn, no longer shared with a kept copy.
Curve& CanvasCurves::curveForWriting()
{
    std::shared_ptr<Curve>& curve = curves_.back();
    if (curve.use_count() > 1)
        curve = std::make_shared<Curve>(*curve);
    return *curve;
}

void CanvasCurves::addPoint(std::int32_t x, std::int32_t y)
{
    if (!drawing_)
        return;
    Curve& curve = curveForWriting();
    // points_ counts over all curves since clear(), so a long curve leaves less room for later
    // ones.
    if (points_ >= kMostPoints) {
        curve.pointsDropped = true;
        return;
    }
    curve.points.push_back({x, y, offset_});
    ++points_;
}

void CanvasCurves::endCurve(bool stoppedByError)
{
    if (!drawing_)
        return;
    if (stoppedByError)
        curveForWriting().stoppedByError = true;
    drawing_ = false;
}

void CanvasCurves::clear()
{
    curves_.clear();
    axes_.reset();
    points_ = 0;
    drawing_ = false;
}

}  // namespace kurvix
