// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "drawing/drawing.h"
#include "reading/key_points.h"
#include "view/view_scene.h"

class QPainter;

namespace kurvix {

class Canvas;
class KeyPointsDialog;
class ValueTableDialog;
class WindowServices;

// The trace's marker: on one branch of one of the curves on the canvas, at
// one column of the client area.
struct TraceMarker {
    std::size_t curve = 0;
    std::size_t branch = 0;
    std::int32_t column = 0;
};

// Reading the curves on the canvas in the window, from its context menu
// (kContextMenu) and the keyboard, over the picture and never into it:
// 跟踪 and Shift over the drawing area snap a marker to the nearest curve at
// the pointer's column and show its x and y; Left and Right move it a
// column, Up and Down to the next curve there, Escape ends it. 关键点… marks
// and lists the key points of the curve under the marker or else of the last
// one; 函数值表… lists a table of values. The marker follows the pointer and
// shows in the window only; the marks are part of the view, which copies,
// saved pictures and prints show as they show the legend.
class CurveReading final : public QObject {
public:
    CurveReading(Canvas& canvas, const Drawing& drawing, WindowServices& window);

    // Made when first asked for: the window starts without them.
    KeyPointsDialog& keyPointsDialog();
    ValueTableDialog& tableDialog();

    // Snaps the marker to the curve nearest the point at its column; false,
    // and no marker, where no curve has a value there.
    bool traceAt(QPoint point);
    // Where the pointer is, over the canvas or where its menu opened.
    void traceAtPointer();
    // 跟踪: the same, and the arrow keys go to the marker even from a field.
    void traceFromMenu();
    const std::optional<TraceMarker>& marker() const { return marker_; }
    // "x = X，y = Y" at the marker, Y 无定义 where its curve has no value.
    QString markerText() const;
    void moveAlong(int columns);
    void toNextCurve(int direction);
    void endTrace();

    void showKeyPoints();
    void showTable();
    // The points marked on the canvas, of the curve they belong to.
    const std::vector<KeyPoint>& marks() const { return marks_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The curves on the canvas now, and whether they differ from those the
    // marker and the marks were read from.
    std::vector<CurveFormula> curvesNow() const;
    const std::vector<CurveFormula>& curves();
    bool drawingChanged() const { return curvesNow() != curves_; }
    std::optional<long double> markerValue(const TraceMarker& marker) const;
    long double markerX(const TraceMarker& marker) const;
    void mark(const CurveFormula& curve, const std::vector<KeyPoint>& points);
    bool forgetIfDrawingChanged();
    std::vector<PointMark> pointMarks();
    void paint(QPainter& painter);
    bool handleKey(int key);

    Canvas& canvas_;
    const Drawing& drawing_;
    WindowServices& window_;
    KeyPointsDialog* keyPointsDialog_ = nullptr;
    ValueTableDialog* tableDialog_ = nullptr;
    std::vector<CurveFormula> curves_;
    std::optional<TraceMarker> marker_;
    // Where the drawing area's context menu was last asked for: 跟踪 traces
    // there, not where the pointer went to choose it.
    std::optional<QPoint> menuAskedAt_;
    std::optional<CurveFormula> markedCurve_;
    std::vector<KeyPoint> marks_;
};

}  // namespace kurvix
