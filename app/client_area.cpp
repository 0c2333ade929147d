// SPDX-License-Identifier: MIT
#include "app/client_area.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMetaObject>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <utility>

#include "app/backing_store_guard.h"
#include "app/canvas.h"
#include "app/pixel_geometry.h"
#include "app/window_placement.h"
#include "app/window_services.h"
#include "input/control_layout.h"
#include "input/controls.h"

namespace kurvix {

namespace {

constexpr QPoint kStartingPosition(449, 41);

// A view without a frame whose canvas fills it and follows its size, as long
// as the canvas has no minimum size; below that size the view scrolls.
QScrollArea* makeDrawingView(Canvas& canvas, QWidget* parent)
{
    auto* view = new QScrollArea(parent);
    view->setFrameShape(QFrame::NoFrame);
    view->setFocusPolicy(Qt::NoFocus);  // no Tab stop; Tab still scrolls to the control it reaches
    view->setWidgetResizable(true);
    view->setWidget(&canvas);
    canvas.setAutoFillBackground(false);  // set by setWidget; the canvas paints every pixel itself
    return view;
}

// The smallest client area that shows the whole input panel and the show
// button: a drawing is never opened at less.
QSize smallestDrawingClientSize()
{
    QRect controls;
    for (const ControlInfo& info : kControls)
        if (info.parent == ControlParent::ClientArea)
            controls |= toQRect(info.geometry);
    return QSize(controls.right() + 1, controls.bottom() + 1);
}

// The client area a drawing made at `drawn` opens at: large enough for the
// panel, and no larger than the largest image the program makes of it (which
// 保存图片… and 复制图片 do), nor than memory allows.
QSize drawingClientSize(PixelSize drawn)
{
    const QSize client = toQSize(drawn)
                             .expandedTo(smallestDrawingClientSize())
                             .boundedTo(QSize(kLargestImageSide, kLargestImageSide));
    return backedSize(client, 1.0, canAllocateNow);
}

}  // namespace

ClientArea::ClientArea(QMainWindow& window, Canvas& canvas, WindowServices& services)
    : window_(window), canvas_(canvas), services_(services), view_(makeDrawingView(canvas, &window))
{
}

void ClientArea::placeAtStart()
{
    sizeToStart();
    window_.move(kStartingPosition);
    keepOnScreen();
}

void ClientArea::shownOnScreen()
{
    onScreen_ = true;
    keepOnScreen();
    if (const std::optional<PixelSize> drawn = std::exchange(pendingDrawingSize_, std::nullopt))
        QMetaObject::invokeMethod(&window_, [this, size = *drawn] { takeDrawingsSize(size); }, Qt::QueuedConnection);
}

// The menu bar's height depends on the font and the platform: lay the window
// out once, then grow it by what the client area lacks. The view stands for
// the canvas, which follows its size only once shown.
void ClientArea::sizeToStart()
{
    window_.resize(toQSize(kStartingClientSize));
    window_.layout()->activate();
    window_.resize(window_.size() + toQSize(kStartingClientSize) - view_->size());
    window_.layout()->invalidate();
    window_.layout()->activate();
}

// On a small screen, or at a large display scale, the window at its starting
// position reaches beyond the screen's edge: it is moved, and shrunk if need
// be, so that the user reaches all of it. Done once more when the window
// first shows on screen, as only then is the window manager's frame around it
// known.
void ClientArea::keepOnScreen()
{
    const QRect frame = window_.frameGeometry();
    const QRect fitted = frameOnScreen(frame, availableScreenArea(), view_->verticalScrollBar()->sizeHint().width());
    if (fitted == frame)
        return;
    if (fitted.size() != frame.size())
        scrollStartingClientArea();
    window_.resize(window_.size() - (frame.size() - fitted.size()));
    window_.move(fitted.topLeft());
}

// A window shrunk to fit the screen keeps the starting client area, with the
// plot's centre and the panel where they are in any other session: the user
// scrolls to the part the window does not show. Should the user enlarge the
// window, the canvas grows with it again, but never below that size.
void ClientArea::scrollStartingClientArea() { canvas_.setMinimumSize(toQSize(kStartingClientSize)); }

QRect ClientArea::availableScreenArea() const
{
    const QScreen* shownOn = QGuiApplication::screenAt(window_.frameGeometry().center());
    return (shownOn ? shownOn : window_.screen())->availableGeometry();
}

void ClientArea::takeDrawingsSize(PixelSize drawn)
{
    // A window not yet on screen has no frame yet: it would be sized without
    // one, as large as the screen, which window managers take as a wish to
    // cover it whole.
    if (!onScreen_) {
        pendingDrawingSize_ = drawn;
        return;
    }
    const QSize client = drawingClientSize(drawn);
    const QRect available = availableScreenArea();
    const QSize grown = window_.frameGeometry().size() + client - view_->maximumViewportSize();
    const bool fits = grown.width() <= available.width() && grown.height() <= available.height();
    canvas_.setMinimumSize(fits ? QSize(0, 0) : client);
    const QRect frame = frameOnScreen(QRect(window_.frameGeometry().topLeft(), grown), available,
                                      view_->verticalScrollBar()->sizeHint().width());
    window_.resize(window_.size() + frame.size() - window_.frameGeometry().size());
    window_.move(frame.topLeft());
    if (!fits)
        scrollToCentre();
    if (client != toQSize(drawn)) {
        const QSize smallest = smallestDrawingClientSize();
        services_.tell(
            QStringLiteral("这个作图的客户区是 %1 × %2 像素，窗口以 %3 × %4 像素的客户区打开它：客户区至少要 "
                           "%5 × %6 像素才放得下输入面板，每边至多 %7 像素。之后的作图以这个客户区的中心为中心。")
                .arg(drawn.width)
                .arg(drawn.height)
                .arg(client.width())
                .arg(client.height())
                .arg(smallest.width())
                .arg(smallest.height())
                .arg(kLargestImageSide));
    }
}

// Once laid out at its new size, the view shows the middle of the canvas.
void ClientArea::scrollToCentre()
{
    window_.layout()->activate();
    for (QScrollBar* bar : {view_->horizontalScrollBar(), view_->verticalScrollBar()})
        bar->setValue((bar->minimum() + bar->maximum()) / 2);
}

}  // namespace kurvix
