#include "app/canvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QResizeEvent>
#include <algorithm>
#include <utility>

namespace kurvix {

namespace {

constexpr QRgb kRed = qRgb(0xFF, 0x00, 0x00);
constexpr QRgb kYellow = qRgb(0xFF, 0xFF, 0x00);
constexpr QRgb kNavy = qRgb(0x00, 0x00, 0x80);
constexpr QRgb kNeverDrawn = 0;  // fully transparent: the background shows

// What a covering control hides now: its area while it is visible.
QRect coveredBy(const QWidget& control) { return control.isHidden() ? QRect() : control.geometry(); }

// lo .. hi-1 within 0 .. limit-1, as a start and a length, from 64-bit bounds.
std::pair<int, int> clampedSpan(std::int64_t lo, std::int64_t hi, int limit)
{
    const auto start = static_cast<int>(std::clamp<std::int64_t>(lo, 0, limit));
    const auto end = static_cast<int>(std::clamp<std::int64_t>(hi, 0, limit));
    return {start, end - start};
}

}  // namespace

Canvas::Canvas(QWidget* parent) : QWidget(parent)
{
    // The paint event covers every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Canvas::addCoveringControl(const QWidget& control) { coveringControls_.push_back(&control); }

void Canvas::setPixel(std::int32_t x, std::int32_t y, Color color)
{
    const QPoint point(x, y);
    if (!rect().contains(point) || isCovered(point))
        return;
    if (!picture_.rect().contains(point))
        growPictureTo(size());
    reinterpret_cast<QRgb*>(picture_.scanLine(y))[x] = resolved(color);
    markDrawn(QRect(point, QSize(1, 1)));
}

void Canvas::fillRect(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                      Color color)
{
    QRegion shown(clientPart(left, top, width, height));
    for (const QWidget* control : coveringControls_)
        shown -= coveredBy(*control);
    if (shown.isEmpty())
        return;
    growPictureTo(size());
    const QRgb value = resolved(color);
    for (const QRect& rect : shown) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(picture_.scanLine(y));
            std::fill(line + rect.left(), line + rect.right() + 1, value);
        }
    }
    markDrawn(shown.boundingRect());
}

bool Canvas::isCovered(QPoint point) const
{
    return std::any_of(coveringControls_.begin(), coveringControls_.end(),
                       [point](const QWidget* control) { return coveredBy(*control).contains(point); });
}

// Worked out in 64 bits: the rectangle may reach past the 32-bit coordinates.
QRect Canvas::clientPart(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) const
{
    const auto [x, columns] = clampedSpan(left, std::int64_t{left} + width, this->width());
    const auto [y, rows] = clampedSpan(top, std::int64_t{top} + height, this->height());
    return QRect(x, y, columns, rows);
}

QRgb Canvas::resolved(Color color) const
{
    switch (color) {
    case Color::Red:
        return kRed;
    case Color::Yellow:
        return kYellow;
    case Color::Navy:
        return kNavy;
    case Color::BtnFace:
        return palette().color(QPalette::Button).rgb();
    }
    return kNeverDrawn;
}

// A plot sets hundreds of pixels one by one, the axes thousands: one update
// request for the whole batch, sent once control returns to the event loop,
// keeps that fast.
void Canvas::markDrawn(const QRect& area)
{
    if (drawnSinceUpdate_.isNull())
        QMetaObject::invokeMethod(this, &Canvas::updateDrawnArea, Qt::QueuedConnection);
    drawnSinceUpdate_ |= area;
}

void Canvas::updateDrawnArea()
{
    if (drawnSinceUpdate_.isNull())
        return;
    update(drawnSinceUpdate_);
    drawnSinceUpdate_ = QRect();
}

// The picture only grows, so a pixel drawn before the window shrank is back
// when it grows again.
void Canvas::growPictureTo(QSize size)
{
    const QSize grown = picture_.size().expandedTo(size);
    if (grown == picture_.size())
        return;
    QImage larger(grown, QImage::Format_ARGB32_Premultiplied);
    larger.fill(kNeverDrawn);
    {
        QPainter painter(&larger);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, picture_);
    }
    picture_ = std::move(larger);
}

void Canvas::resizeEvent(QResizeEvent* event)
{
    growPictureTo(event->size());
    QWidget::resizeEvent(event);
}

void Canvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    painter.fillRect(area, palette().button());
    painter.drawImage(area.topLeft(), picture_, area);
}

}  // namespace kurvix
