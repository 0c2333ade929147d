// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "plot/pixel_rect.h"
#include "plot/plot_frame.h"

namespace kurvix {

// A point of a curve where its plotter computed it, rounded, before the
// picture dropped it (outside the client area or under a control).
struct CurvePoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t offset = 0;  // the column offset of the sweep it belongs to
    bool operator==(const CurvePoint&) const = default;
};

// What a curve was drawn from: its kind (the index of its row in the kind
// table, which this layer does not know), the fields' texts as typed, the
// numbers read from them, the unit length, the centre of its frame, and the
// text of a typed function.
struct CurveFacts {
    std::size_t kind = 0;
    std::array<std::string, 4> fields;
    Coefficients coefficients;
    std::int32_t unitLength = 0;
    double cx = 0.0;
    double cy = 0.0;
    std::string typedText = {};  // a typed function's text as typed; empty for a fixed formula
};

struct Curve {
    CurveFacts facts;
    std::vector<CurvePoint> points;  // in the order the plotter swept them
    bool stoppedByError = false;     // a fault ended it after its last point
    bool pointsDropped = false;      // past CanvasCurves::kMostPoints: its later points are not kept
};

// Where the axes drawn last stand: the origin the ticks count from, the unit
// length between them, and the client size they were drawn on.
struct AxesPlace {
    std::int32_t originX = 0;
    std::int32_t originY = 0;
    std::int32_t unitLength = 0;
    PixelSize clientSize;
    bool operator==(const AxesPlace&) const = default;
};

// The curves on the canvas, those drawn since it was last blanked, in the
// order they were drawn, and the axes drawn last. The picture keeps them with
// its pixels, so undo, redo, opening and replaying bring them back with the
// pixels they drew. A kept copy shares the curves: a curve is copied only
// when one still being drawn gets a point while a copy holds it.
class CanvasCurves {
public:
    // 12 MiB of points, some 1700 curves since the last blank: a copy kept for
    // undo costs no more than a few of the picture's tiles.
    static constexpr std::size_t kMostPoints = std::size_t{1} << 20;

    std::size_t size() const { return curves_.size(); }
    bool empty() const { return curves_.empty(); }
    // The n-th curve since the last blank, counted from 0.
    const Curve& operator[](std::size_t n) const { return *curves_[n]; }
    const std::optional<AxesPlace>& axes() const { return axes_; }
    bool drawingCurve() const { return drawing_; }

    void startCurve(const CurveFacts& facts);
    void setOffset(std::int32_t offset) { offset_ = offset; }
    void addPoint(std::int32_t x, std::int32_t y);
    void endCurve(bool stoppedByError);
    void setAxes(const AxesPlace& axes) { axes_ = axes; }
    // The canvas is blank again: its curves and axes are gone.
    void clear();

private:
    Curve& curveForWriting();

    std::vector<std::shared_ptr<Curve>> curves_;
    std::optional<AxesPlace> axes_;
    std::size_t points_ = 0;
    std::int32_t offset_ = 0;
    bool drawing_ = false;
};

}  // namespace kurvix
