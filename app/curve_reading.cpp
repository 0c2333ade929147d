// SPDX-License-Identifier: MIT
#include "app/curve_reading.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <string>

#include "app/canvas.h"
#include "app/reading_dialogs.h"
#include "app/utf8_text.h"
#include "app/window_services.h"
#include "reading/number_text.h"

namespace kurvix {

namespace {

constexpr int kMarkRadius = 4;

// Where a value of the curve lies on the client area.
QPointF pointOf(const CurveFormula& curve, long double x, long double y)
{
    return {static_cast<double>(curve.cx + x * curve.unitLength), static_cast<double>(curve.cy - y * curve.unitLength)};
}

// Whether x lies within the columns the curve was drawn at, half a column
// beyond its ends included.
bool drawnAt(const CurveFormula& curve, long double x)
{
    const long double half = 0.5L / std::fabs(static_cast<long double>(curve.unitLength));
    for (const std::vector<long double>& run : drawnColumns(curve))
        if (x >= run.front() - half && x <= run.back() + half)
            return true;
    return false;
}

void paintLabel(QPainter& painter, QPointF at, const QString& text)
{
    const QRectF box = painter.fontMetrics().boundingRect(text).adjusted(-3, -2, 3, 2);
    const QRectF placed = box.translated(at + QPointF(8, -8) - box.bottomLeft());
    painter.fillRect(placed, QColor::fromRgb(kMarkLabelRgb));
    painter.setPen(Qt::black);
    painter.drawText(placed, Qt::AlignCenter, text);
}

// Where a key point lies on the client area, as a pixel; far off it when
// beyond the pixels a row or column can hold.
CurvePoint pixelOf(const CurveFormula& curve, const KeyPoint& point)
{
    const QPointF at = pointOf(curve, point.x, point.y);
    static constexpr double kFarOff = 0x1p30;
    const auto pixel = [](double value) {
        return static_cast<std::int32_t>(std::lround(std::isnan(value) ? kFarOff : std::clamp(value, -kFarOff, kFarOff)));
    };
    return {pixel(at.x()), pixel(at.y())};
}

}  // namespace

CurveReading::CurveReading(Canvas& canvas, const Drawing& drawing, WindowServices& window)
    : QObject(&canvas),
      canvas_(canvas),
      drawing_(drawing),
      window_(window)
{
    canvas.setMouseTracking(true);
    // Shift reaches whichever control has the focus, so the whole program is watched.
    qApp->installEventFilter(this);
    canvas.setOverlay([this](QPainter& painter) { paint(painter); });
    canvas.setPointMarks([this] { return pointMarks(); });
}

KeyPointsDialog& CurveReading::keyPointsDialog()
{
    if (!keyPointsDialog_)
        keyPointsDialog_ = new KeyPointsDialog(
            canvas_.window(), [this](const CurveFormula& curve, const std::vector<KeyPoint>& points) {
                mark(curve, points);
            });
    return *keyPointsDialog_;
}

ValueTableDialog& CurveReading::tableDialog()
{
    if (!tableDialog_)
        tableDialog_ = new ValueTableDialog(canvas_.window(), [this](const QString& text) { window_.showError(text); });
    return *tableDialog_;
}

std::vector<CurveFormula> CurveReading::curvesNow() const { return formulasOf(canvas_.picture().curves()); }

const std::vector<CurveFormula>& CurveReading::curves()
{
    curves_ = curvesNow();
    return curves_;
}

void CurveReading::traceAtPointer() { traceAt(canvas_.mapFromGlobal(QCursor::pos())); }

void CurveReading::traceFromMenu()
{
    // Chosen from the menu, the trace is what the user wants the keys for.
    if (QWidget* focused = QApplication::focusWidget(); qobject_cast<QLineEdit*>(focused))
        focused->clearFocus();
    if (menuAskedAt_)
        traceAt(*menuAskedAt_);
    else
        traceAtPointer();
}

long double CurveReading::markerX(const TraceMarker& marker) const
{
    const CurveFormula& curve = curves_[marker.curve];
    // The sweep computes whole offsets i, x = i/u, and draws each in column
    // Round(i + cx). With the centre between two columns (an odd client
    // width) a column's own x would lie halfway between two offsets, at no
    // dot, and a vertex at a whole x could never be read: take the offset.
    const long double offset = std::floor(marker.column - static_cast<long double>(curve.cx) + 0.5L);
    return offset / curve.unitLength;
}

std::optional<long double> CurveReading::markerValue(const TraceMarker& marker) const
{
    const CurveFormula& curve = curves_[marker.curve];
    // At a unit length of 0 every offset is x = 0: no column has an x of its own.
    if (curve.unitLength == 0)
        return std::nullopt;
    const long double x = markerX(marker);
    return drawnAt(curve, x) ? valueAt(curve, marker.branch, x) : std::nullopt;
}

bool CurveReading::traceAt(QPoint point)
{
    const std::vector<CurveFormula>& all = curves();
    std::optional<TraceMarker> nearest;
    double nearestDistance = 0.0;
    for (std::size_t n = 0; n < all.size(); ++n) {
        for (std::size_t branch = 0; branch < branchCount(all[n]); ++branch) {
            const TraceMarker candidate{n, branch, point.x()};
            const std::optional<long double> y = markerValue(candidate);
            if (!y)
                continue;
            const double distance = std::fabs(pointOf(all[n], markerX(candidate), *y).y() - point.y());
            if (!nearest || distance < nearestDistance) {
                nearest = candidate;
                nearestDistance = distance;
            }
        }
    }
    marker_ = nearest;
    // The arrows move the marker once the canvas has the keyboard; Shift
    // while a field has it is most often typing (an E, a capital), which
    // keeps its field.
    if (marker_ && !qobject_cast<QLineEdit*>(QApplication::focusWidget()))
        canvas_.setFocus(Qt::OtherFocusReason);
    canvas_.update();
    return marker_.has_value();
}

QString CurveReading::markerText() const
{
    if (!marker_)
        return {};
    const char separator = drawing_.core().decimalSeparator();
    const std::optional<long double> y = markerValue(*marker_);
    return QStringLiteral("x = %1，y = %2")
        .arg(fromUtf8(readingText(markerX(*marker_), separator)),
             y ? fromUtf8(readingText(*y, separator)) : fromUtf8(kNoValueText));
}

void CurveReading::moveAlong(int columns)
{
    if (!marker_)
        return;
    marker_->column += columns;
    canvas_.update();
}

// The curves and branches with a value at the marker's column, ordered from
// the top of the client area down; Up goes to the one above.
void CurveReading::toNextCurve(int direction)
{
    if (!marker_)
        return;
    struct Place {
        TraceMarker marker;
        double row;
    };
    std::vector<Place> places;
    for (std::size_t n = 0; n < curves_.size(); ++n)
        for (std::size_t branch = 0; branch < branchCount(curves_[n]); ++branch) {
            const TraceMarker candidate{n, branch, marker_->column};
            if (const std::optional<long double> y = markerValue(candidate))
                places.push_back({candidate, pointOf(curves_[n], markerX(candidate), *y).y()});
        }
    if (places.empty())
        return;
    std::ranges::stable_sort(places, {}, &Place::row);
    const auto same = [&](const Place& place) {
        return place.marker.curve == marker_->curve && place.marker.branch == marker_->branch;
    };
    const auto here = std::ranges::find_if(places, same);
    const auto count = static_cast<std::ptrdiff_t>(places.size());
    const std::ptrdiff_t index = here == places.end() ? 0 : here - places.begin();
    marker_ = places[static_cast<std::size_t>(((index + direction) % count + count) % count)].marker;
    canvas_.update();
}

void CurveReading::endTrace()
{
    marker_.reset();
    canvas_.update();
}

void CurveReading::showKeyPoints()
{
    const std::vector<CurveFormula>& all = curves();
    if (all.empty()) {
        window_.tell(QStringLiteral("画布上还没有曲线。"));
        return;
    }
    const std::size_t curve = marker_ ? marker_->curve : all.size() - 1;
    keyPointsDialog().read(all, curve, drawing_.core().decimalSeparator());
    keyPointsDialog_->exec();
}

void CurveReading::showTable()
{
    const std::vector<CurveFormula>& all = curves();
    if (all.empty()) {
        window_.tell(QStringLiteral("画布上还没有曲线。"));
        return;
    }
    tableDialog().offer(all, marker_ ? marker_->curve : all.size() - 1, drawing_.core().decimalSeparator());
    tableDialog_->exec();
}

void CurveReading::mark(const CurveFormula& curve, const std::vector<KeyPoint>& points)
{
    markedCurve_ = curve;
    marks_ = points;
    canvas_.update();
}

// The marker and the marks belong to the curves they were read from. A
// change repaints only what it drew on: the whole client area is repainted
// once more, so that no mark stays where nothing else was drawn.
bool CurveReading::forgetIfDrawingChanged()
{
    if ((!marker_ && marks_.empty()) || !drawingChanged())
        return false;
    marker_.reset();
    marks_.clear();
    canvas_.update();
    return true;
}

std::vector<PointMark> CurveReading::pointMarks()
{
    std::vector<PointMark> marks;
    if (forgetIfDrawingChanged())
        return marks;
    const char separator = drawing_.core().decimalSeparator();
    for (const KeyPoint& point : marks_)
        marks.push_back({pixelOf(*markedCurve_, point),
                         std::string(keyPointCaption(point.kind)) + " (" + readingText(point.x, separator) + ", " +
                             readingText(point.y, separator) + ")"});
    return marks;
}

void CurveReading::paint(QPainter& painter)
{
    if (forgetIfDrawingChanged() || !marker_)
        return;
    painter.setClipping(false);
    const CurveFormula& curve = curves_[marker_->curve];
    const std::optional<long double> y = markerValue(*marker_);
    const QPointF at = y ? pointOf(curve, markerX(*marker_), *y) : QPointF(marker_->column, curve.cy);
    painter.setPen(QPen(Qt::black, 1, y ? Qt::SolidLine : Qt::DashLine));
    painter.drawLine(QPointF(at.x(), 0), QPointF(at.x(), canvas_.height()));
    if (y) {
        painter.setBrush(Qt::red);
        painter.drawEllipse(at, kMarkRadius, kMarkRadius);
    }
    paintLabel(painter, at, markerText());
}

bool CurveReading::handleKey(int key)
{
    switch (key) {
    case Qt::Key_Left: moveAlong(-1); return true;
    case Qt::Key_Right: moveAlong(1); return true;
    case Qt::Key_Up: toNextCurve(-1); return true;
    case Qt::Key_Down: toNextCurve(1); return true;
    case Qt::Key_Escape:
        endTrace();
        marks_.clear();
        return true;
    default: return false;
    }
}

bool CurveReading::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ContextMenu:
        if (watched == &canvas_)
            menuAskedAt_ = static_cast<QContextMenuEvent*>(event)->pos();
        break;
    case QEvent::MouseMove:
        if (watched == &canvas_ && static_cast<QMouseEvent*>(event)->modifiers().testFlag(Qt::ShiftModifier))
            traceAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Shift && !key->isAutoRepeat() && canvas_.underMouse() &&
            QApplication::activeModalWidget() == nullptr) {
            traceAtPointer();
            break;
        }
        if (watched == &canvas_ && (marker_ || !marks_.empty()))
            return handleKey(key->key());
        break;
    }
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kurvix
