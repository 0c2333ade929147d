// SPDX-License-Identifier: MIT
#include "app/canvas.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <QRegion>
#include <algorithm>
#include <map>
#include <vector>

#include "form/form_core.h"
#include "app/picture_writers.h"
#include "app/view_painting.h"
#include "input/control_layout.h"

namespace kurvix {

namespace {

constexpr int kTooltipDigits = 4;

// The part within `limit` of the columns left .. right-1 and rows top .. bottom-1.
QRect clampedRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom, QSize limit)
{
    const auto x0 = static_cast<int>(std::clamp<std::int64_t>(left, 0, limit.width()));
    const auto x1 = static_cast<int>(std::clamp<std::int64_t>(right, 0, limit.width()));
    const auto y0 = static_cast<int>(std::clamp<std::int64_t>(top, 0, limit.height()));
    const auto y1 = static_cast<int>(std::clamp<std::int64_t>(bottom, 0, limit.height()));
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

QImage tileImage(const Argb* pixels)
{
    constexpr int side = Picture::kTileSide;
    // Never-drawn pixels are transparent, drawn ones opaque: valid premultiplied values.
    return QImage(reinterpret_cast<const uchar*>(pixels), side, side, side * 4,
                  QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

Canvas::Canvas(const FormCore& core, QWidget* parent) : QWidget(parent), core_(core)
{
    // The paint event covers every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    coverWithControls(picture_, core_.panel());
    picture_.setButtonFace(background());
}

QRgb Canvas::background() const { return palette().color(QPalette::Button).rgb(); }

// The picture clips to the client area; a widget that is not shown yet gets
// its resize event only when it is, so the size is taken at every drawing.
void Canvas::followClientSize() { picture_.setClientSize({width(), height()}); }

const Picture& Canvas::shownPicture()
{
    followClientSize();
    return picture_;
}

void Canvas::setPixel(std::int32_t x, std::int32_t y, Color color)
{
    followClientSize();
    picture_.setPixel(x, y, color);
    if (rect().contains(x, y))
        markDrawn(QRect(x, y, 1, 1));
}

void Canvas::fillRect(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height, Color color)
{
    followClientSize();
    // Marked first: a fill that runs out of memory has set part of its pixels.
    markDrawn(clampedRect(left, top, std::int64_t{left} + width, std::int64_t{top} + height, size()));
    picture_.fillRect(left, top, width, height, color);
}

std::optional<ViewScene> Canvas::shownView()
{
    const std::vector<PointMark> marks = pointMarks_ ? pointMarks_() : std::vector<PointMark>{};
    if (!core_.view().anyOn() && marks.empty())
        return std::nullopt;
    ViewScene scene = composeView(shownPicture(), core_.view(), core_.decimalSeparator(), legendAt_);
    markPoints(scene, marks);
    return scene;
}

void Canvas::viewChanged()
{
    if (!core_.view()[ViewItem::legend])
        legendAt_.reset();
    update();
}

void Canvas::mousePressEvent(QMouseEvent* event)
{
    const std::optional<ViewScene> view = event->button() == Qt::LeftButton ? shownView() : std::nullopt;
    if (!view || !view->legend) {
        QWidget::mousePressEvent(event);
        return;
    }
    const PixelRect& box = view->legend->box;
    const QPoint at = event->position().toPoint();
    if (box.contains(at.x(), at.y()))
        grabbedInLegend_ = at - QPoint(box.left, box.top);
}

void Canvas::mouseMoveEvent(QMouseEvent* event)
{
    if (!grabbedInLegend_) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QPoint corner = event->position().toPoint() - *grabbedInLegend_;
    legendAt_ = CurvePoint{corner.x(), corner.y()};
    update();
}

void Canvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        grabbedInLegend_.reset();
    QWidget::mouseReleaseEvent(event);
}

QImage Canvas::snapshot()
{
    const std::optional<ViewScene> view = shownView();
    return pictureImage(shownPicture(), background(), view ? &*view : nullptr);
}

std::optional<QString> Canvas::coordinatesAt(QPoint point) const
{
    const std::int32_t unit = core_.unitLength();
    if (unit == 0 || !rect().contains(point) || picture_.isCovered(point.x(), point.y()))
        return std::nullopt;
    const double x = (point.x() - width() / 2.0) / unit;
    const double y = (height() / 2.0 - point.y()) / unit;
    return QStringLiteral("x = %1, y = %2")
        .arg(QString::number(x, 'g', kTooltipDigits), QString::number(y, 'g', kTooltipDigits));
}

bool Canvas::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    if (const std::optional<QString> text = coordinatesAt(help->pos()))
        // Shown while the pointer stays on this pixel.
        QToolTip::showText(help->globalPos(), *text, this, QRect(help->pos(), QSize(1, 1)));
    else
        QToolTip::hideText();
    return true;
}

void Canvas::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        picture_.setButtonFace(background());
    QWidget::changeEvent(event);
}

// A plot sets hundreds of pixels one by one, the axes thousands: one update
// request for the whole batch, sent once control returns to the event loop,
// keeps that fast.
void Canvas::markDrawn(const QRect& area)
{
    if (area.isEmpty())
        return;
    if (drawnSinceUpdate_.isNull())
        QMetaObject::invokeMethod(this, &Canvas::updateDrawnArea, Qt::QueuedConnection);
    drawnSinceUpdate_ |= area;
}

// With the view on, a curve drawn anywhere can move the legend or recolour
// what lies elsewhere: the whole client area is painted again.
void Canvas::updateDrawnArea()
{
    if (drawnSinceUpdate_.isNull())
        return;
    if (core_.view().anyOn())
        update();
    else
        update(drawnSinceUpdate_);
    drawnSinceUpdate_ = QRect();
}

// With the view on before or after, as for a plot, the whole client area.
void Canvas::updateChangesOf(const std::function<void()>& change)
{
    const PictureContent before = picture_.content();
    const bool viewBefore = core_.view().anyOn();
    change();
    if (viewBefore || core_.view().anyOn()) {
        update();
        return;
    }
    // Each row of tiles as runs of neighbouring places, for a region of few rectangles.
    std::map<std::int32_t, std::vector<std::int32_t>> rows;
    picture_.forEachTileChangedSince(before, [&rows](std::int32_t left, std::int32_t top) { rows[top].push_back(left); });
    constexpr int side = Picture::kTileSide;
    QRegion changed;
    for (auto& [top, lefts] : rows) {
        std::ranges::sort(lefts);
        for (std::size_t first = 0, last = 0; first < lefts.size(); first = ++last) {
            while (last + 1 < lefts.size() && lefts[last + 1] == lefts[last] + side)
                ++last;
            changed += QRect(lefts[first], top, lefts[last] - lefts[first] + side, side);
        }
    }
    update(changed & rect());
}

// Without the view, rectangle by rectangle of the region, so that a repaint
// of scattered tiles fills and draws only those, not the whole rectangle
// around them.
void Canvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (const std::optional<ViewScene> view = shownView()) {
        const QRect area = event->rect();
        painter.fillRect(area, palette().button());
        painter.setClipRect(area);
        paintViewArea(painter, picture_, *view, background(), area);
    } else {
        for (const QRect& area : event->region()) {
            painter.setClipRect(area);
            painter.fillRect(area, palette().button());
            picture_.forEachTileIn({area.x(), area.y(), area.width(), area.height()},
                                   [&painter](std::int32_t left, std::int32_t top, const Argb* pixels) {
                                       painter.drawImage(QPoint(left, top), tileImage(pixels));
                                   });
        }
    }
    if (paintOverlay_)
        paintOverlay_(painter);
}

}  // namespace kurvix
