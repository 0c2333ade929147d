#include "app/canvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

namespace kurvix {

namespace {

constexpr QRgb kRed = qRgb(0xFF, 0x00, 0x00);
constexpr QRgb kYellow = qRgb(0xFF, 0xFF, 0x00);
constexpr QRgb kNavy = qRgb(0x00, 0x00, 0x80);
constexpr QRgb kNeverDrawn = 0;  // fully transparent: the background shows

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
    markDrawn(point);
}

bool Canvas::isCovered(QPoint point) const
{
    return std::any_of(coveringControls_.begin(), coveringControls_.end(), [point](const QWidget* control) {
        return !control->isHidden() && control->geometry().contains(point);
    });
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

// Blanking alone sets 641,601 pixels: one update request for the whole batch,
// sent once control returns to the event loop, keeps that fast.
void Canvas::markDrawn(QPoint point)
{
    if (drawnSinceUpdate_.isNull())
        QMetaObject::invokeMethod(this, &Canvas::updateDrawnArea, Qt::QueuedConnection);
    drawnSinceUpdate_ |= QRect(point, QSize(1, 1));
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
