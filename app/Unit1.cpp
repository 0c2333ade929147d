// SPDX-License-Identifier: MIT
#include "app/Unit1.h"

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <QSessionManager>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/backing_store_guard.h"
#include "app/field_stepping.h"
#include "app/keyboard_access.h"
#include "app/window_placement.h"
#include "app/utf8_text.h"
#include "app/window_system.h"
#include "drawing/coefficient_step.h"
#include "drawing/drawing_action.h"
#include "input/control_layout.h"
#include "input/decimal_separator.h"

namespace kurvix {

namespace {

constexpr QPoint kStartingPosition(449, 41);

constexpr QSize toQSize(PixelSize size) { return QSize(size.width, size.height); }
constexpr QRect toQRect(PixelRect rect) { return QRect(rect.left, rect.top, rect.width, rect.height); }

// A font with Chinese glyphs, whichever of the common ones is installed.
QFont interfaceFont(int pixelSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("Droid Sans Fallback")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

QWidget* createWidget(WidgetKind kind, QWidget* parent)
{
    switch (kind) {
    case WidgetKind::Label: {
        auto* label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case WidgetKind::Field: {
        auto* edit = new QLineEdit(parent);
        // What a drawing can hold; more is refused with a word (connectEdit).
        edit->setMaxLength(static_cast<int>(kLongestFieldText));
        return edit;
    }
    case WidgetKind::Button:
        return new QPushButton(parent);
    case WidgetKind::Panel:
        break;
    }
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setBackgroundRole(QPalette::Button);
    panel->setAutoFillBackground(true);
    return panel;
}

// The controls that Tab visits, in its order.
std::vector<ControlId> tabOrder()
{
    std::vector<const ControlInfo*> stops;
    for (const ControlInfo& control : kControls)
        if (control.tabPosition > 0)
            stops.push_back(&control);
    std::ranges::sort(stops, {}, &ControlInfo::tabPosition);
    std::vector<ControlId> order;
    for (const ControlInfo* control : stops)
        order.push_back(control->id);
    return order;
}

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

}  // namespace

TForm1::TForm1(std::unique_ptr<BoxPresenter> boxes, std::unique_ptr<Sleeper> sleeper, QWidget* parent)
    : QMainWindow(parent),
      drawing_(*this, localeDecimalSeparator()),
      core_(drawing_.core()),
      boxes_(std::move(boxes)),
      sleeper_(std::move(sleeper)),
      canvas_(new Canvas(core_, this)),
      drawingView_(makeDrawingView(*canvas_, this)),
      pictureExport_(new PictureExport(*canvas_, [this](const QString& text) { showError(text.toStdString()); })),
      drawingFiles_(new DrawingFiles(
          *canvas_, drawing_, [this](const QString& text) { showError(text.toStdString()); },
          [this](PixelSize size) { takeDrawingsClientArea(size); },
          [this](QMessageBox& box) { boxes_->present(box); })),
      dynamicGraph_(new DynamicGraph(
          *canvas_, drawing_, [this](int milliseconds) { return pauseUnlessEscaped(milliseconds); },
          [this](const QString& text) { showMessage(text.toStdString()); },
          [this](const QString& text) { showError(text.toStdString()); })),
      curveReading_(new CurveReading(
          *canvas_, drawing_, [this](const QString& text) { showMessage(text.toStdString()); },
          [this](const QString& text) { showError(text.toStdString()); })),
      windowWatch_(*this, [this] { close(); }, [this] { endAfterDestroyed(); })
{
    QCoreApplication::instance()->installEventFilter(new BackingStoreGuard(this));
    setObjectName(QStringLiteral("Form1"));
    showDrawingInTitle();
    drawingFiles_->setDocumentListener([this] { showDrawingInTitle(); });
    connect(qApp, &QGuiApplication::commitDataRequest, this, &TForm1::answerSessionEnd);
    setFont(interfaceFont(kWindowFontPixels));
    setCentralWidget(drawingView_);
    buildMenu();
    buildControls();
    orderTabs();
    giveMenuBarToKeyboard(*this);
    core_.panel().setChangeListener([this](ControlId id) { mirror(id); });
    sizeClientArea();
    move(kStartingPosition);
    keepOnScreen();
}

// The program's caption, then the drawing's file once it has one, marked
// while the drawing has changes saved nowhere.
void TForm1::showDrawingInTitle()
{
    const QString caption = fromUtf8(kProgramName) + QStringLiteral("  ") + fromUtf8(kMakerAddress);
    const QString file = drawingFiles_->filePath();
    setWindowTitle(file.isEmpty() ? caption : caption + QStringLiteral(" - ") + QFileInfo(file).fileName() + QStringLiteral("[*]"));
    setWindowModified(!file.isEmpty() && !drawing_.isClean());
}

// Whether the session may end asks as closing does; a session that cannot
// ask leaves the work in the recovery file.
void TForm1::answerSessionEnd(QSessionManager& manager)
{
    if (!drawingFiles_->maySessionEnd(manager.allowsInteraction()))
        manager.cancel();
    manager.release();
}

void TForm1::buildMenu()
{
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    std::array<QWidget*, 4> containers{menuBar()};  // by level: where the next item goes
    for (const MenuEntry& entry : kMainMenu) {
        const auto level = static_cast<std::size_t>(entry.level);
        QWidget* container = containers.at(level);
        QAction* action = nullptr;
        if (entry.opensSubmenu()) {
            auto* menu = new QMenu(fromUtf8(entry.caption), container);
            menu->setObjectName(fromUtf8(entry.name));
            menu->setAttribute(Qt::WA_WindowPropagation);  // the window's font
            containers.at(level + 1) = menu;
            action = menu->menuAction();
        } else {
            action = new QAction(fromUtf8(entry.caption), container);
        }
        action->setObjectName(fromUtf8(entry.name));
        container->addAction(action);
        connect(action, &QAction::triggered, this, [this, name = entry.name] { core_.click(name); });
    }
}

void TForm1::buildControls()
{
    for (const ControlInfo& info : kControls) {
        const ControlId id = info.id;
        const bool onClientArea = info.parent == ControlParent::ClientArea;
        QWidget* widget = createWidget(info.widget, onClientArea ? canvas_ : &control(ControlId::Panel1));
        widget->setObjectName(fromUtf8(info.name));
        widget->setGeometry(toQRect(info.geometry));
        if (onClientArea)  // not the drawing area: no picture menu there
            widget->setContextMenuPolicy(Qt::PreventContextMenu);
        if (info.fontPixels != kWindowFontPixels)
            widget->setFont(interfaceFont(info.fontPixels));
        controls_[static_cast<std::size_t>(id)] = widget;
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            connectEdit(id, *edit);
            passUndoToWindowWhenFieldHasNone(*edit);
            stepOnArrowsAndWheel(*edit, [this, id](int units) { stepField(id, units); });
        }
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            connect(button, &QPushButton::clicked, this, [this, id] { core_.click(controlName(id)); });
            clickOnEnter(*button);
        }
        mirror(id);
    }
}

void TForm1::orderTabs()
{
    const std::vector<ControlId> order = tabOrder();
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(&control(order[i]), &control(order[i + 1]));
}

// Only the user's typing goes back into the panel; texts the commands set
// arrive through mirror(). Enter in a field presses "ok".
void TForm1::connectEdit(ControlId id, QLineEdit& edit)
{
    connect(&edit, &QLineEdit::textEdited, this,
            [this, id](const QString& text) { core_.panel().setText(id, text.toStdString()); });
    connect(&edit, &QLineEdit::returnPressed, this,
            [this] { static_cast<QPushButton&>(control(ControlId::Button1)).click(); });
    connect(&edit, &QLineEdit::inputRejected, this, [&edit] {
        QToolTip::showText(edit.mapToGlobal(QPoint(0, edit.height())),
                           QStringLiteral("输入框最多 %1 个字符，多出的没有放进来").arg(kLongestFieldText), &edit);
    });
}

void TForm1::stepField(ControlId id, int units)
{
    if (const std::optional<std::string> error = stepCoefficient(drawing_, id, units))
        showError(*error);
    // A replaced curve is undone in the picture, not drawn over.
    canvas_->update();
}

void TForm1::mirror(ControlId id)
{
    QWidget& widget = control(id);
    const QString text = fromUtf8(core_.panel().text(id));
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        label->setText(text);
        label->adjustSize();
    } else if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        if (edit->text() != text)  // keeps the cursor where the user is typing
            edit->setText(text);
    } else if (auto* button = qobject_cast<QPushButton*>(&widget)) {
        button->setText(text);
    }
    if (id == ControlId::Panel1)
        showPanel(core_.panel().visible(id));
    else
        widget.setVisible(core_.panel().visible(id));
}

// The show button lies under the shown panel, where the keyboard must not
// reach it. The hide and show buttons lie at one spot, so the focus passes
// from the one that was pressed to the other.
void TForm1::showPanel(bool shown)
{
    QWidget* const focus = QApplication::focusWidget();
    QWidget* const hideButton = controls_[static_cast<std::size_t>(ControlId::Button2)];
    QWidget& showButton = control(ControlId::Button3);
    const bool onToggle = focus && (focus == hideButton || focus == &showButton);
    showButton.setFocusPolicy(shown ? Qt::NoFocus : Qt::StrongFocus);
    control(ControlId::Panel1).setVisible(shown);
    if (onToggle)
        (shown ? *hideButton : showButton).setFocus(Qt::OtherFocusReason);
}

// The menu bar's height depends on the font and the platform: lay the window
// out once, then grow it by what the client area lacks. The view stands for
// the canvas, which follows its size only once shown.
void TForm1::sizeClientArea()
{
    resize(toQSize(kStartingClientSize));
    layout()->activate();
    resize(size() + toQSize(kStartingClientSize) - drawingView_->size());
    layout()->invalidate();
    layout()->activate();
}

// On a small screen, or at a large display scale, the window at its starting
// position reaches beyond the screen's edge: it is moved, and shrunk if need
// be, so that the user reaches all of it. Done once more when the window
// first shows on screen, as only then is the window manager's frame around it
// known.
void TForm1::keepOnScreen()
{
    const QRect frame = frameGeometry();
    const QRect fitted =
        frameOnScreen(frame, availableScreenArea(), drawingView_->verticalScrollBar()->sizeHint().width());
    if (fitted == frame)
        return;
    if (fitted.size() != frame.size())
        scrollStartingClientArea();
    resize(size() - (frame.size() - fitted.size()));
    move(fitted.topLeft());
}

// A window shrunk to fit the screen keeps the starting client area, with the
// plot's centre and the panel where they are in any other session: the user
// scrolls to the part the window does not show. Should the user enlarge the
// window, the canvas grows with it again, but never below that size.
void TForm1::scrollStartingClientArea() { canvas_->setMinimumSize(toQSize(kStartingClientSize)); }

// The smallest client area that shows the whole input panel and the show
// button: a drawing is never opened at less.
QSize TForm1::smallestDrawingClientSize()
{
    QRect controls;
    for (const ControlInfo& info : kControls)
        if (info.parent == ControlParent::ClientArea)
            controls |= toQRect(info.geometry);
    return QSize(controls.right() + 1, controls.bottom() + 1);
}

QRect TForm1::availableScreenArea() const
{
    const QScreen* shownOn = QGuiApplication::screenAt(frameGeometry().center());
    return (shownOn ? shownOn : screen())->availableGeometry();
}

// The client area a drawing made at `drawn` opens at: large enough for the
// panel, and no larger than the largest image the program makes of it (which
// 保存图片… and 复制图片 do), nor than memory allows.
QSize TForm1::drawingClientSize(PixelSize drawn)
{
    const QSize client = toQSize(drawn)
                             .expandedTo(smallestDrawingClientSize())
                             .boundedTo(QSize(kLargestImageSide, kLargestImageSide));
    return backedSize(client, 1.0, canAllocateNow);
}

// A drawing opened ends with the client size it was made at, so that new
// plots keep its centre: the window takes that size when the whole window
// then still fits on its screen; otherwise the canvas keeps it and the window
// fills the screen and scrolls, opening on the drawing's centre. A size the
// window cannot take is told.
void TForm1::takeDrawingsClientArea(PixelSize drawn)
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
    const QSize grown = frameGeometry().size() + client - drawingView_->maximumViewportSize();
    const bool fits = grown.width() <= available.width() && grown.height() <= available.height();
    canvas_->setMinimumSize(fits ? QSize(0, 0) : client);
    const QRect frame = frameOnScreen(QRect(frameGeometry().topLeft(), grown), available,
                                      drawingView_->verticalScrollBar()->sizeHint().width());
    resize(size() + frame.size() - frameGeometry().size());
    move(frame.topLeft());
    if (!fits)
        scrollToCentre();
    if (client != toQSize(drawn)) {
        const QSize smallest = smallestDrawingClientSize();
        tell(QStringLiteral("这个作图的客户区是 %1 × %2 像素，窗口以 %3 × %4 像素的客户区打开它：客户区至少要 "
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
void TForm1::scrollToCentre()
{
    layout()->activate();
    for (QScrollBar* bar : {drawingView_->horizontalScrollBar(), drawingView_->verticalScrollBar()})
        bar->setValue((bar->minimum() + bar->maximum()) / 2);
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (shownBefore_)
        return;
    shownBefore_ = true;
    windowHandle()->installEventFilter(this);
    core_.FormShow();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        onScreen_ = true;
        keepOnScreen();
        if (const std::optional<PixelSize> drawn = std::exchange(pendingDrawingSize_, std::nullopt))
            QMetaObject::invokeMethod(this, [this, size = *drawn] { takeDrawingsClientArea(size); }, Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (!drawingFiles_->mayThrowAwayWork()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    if (!event->isAccepted())
        return;
    drawingFiles_->windowClosed();
    abandonCommand();
}

void TForm1::abandonCommand()
{
    closing_ = true;
    sleeper_->wake();
    closeModalWindows();
}

// A modal box would otherwise keep its own event loop, and the command
// waiting on it, running after the window has gone.
void TForm1::closeModalWindows()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isModal() && window->isVisible())
            window->close();
}

// The window is gone, so it is neither closed nor hidden: whatever runs is
// abandoned and the program ends.
void TForm1::endAfterDestroyed()
{
    abandonCommand();
    QCoreApplication::exit(0);
}

void TForm1::throwIfClosing() const
{
    if (closing_)
        throw CommandAbandoned();
}

void TForm1::showMessage(std::string_view text)
{
    throwIfClosing();
    const std::unique_ptr<QMessageBox> box = makeInformationBox(fromUtf8(text), font());
    boxes_->present(*box);
    throwIfClosing();
}

// An information box outside any command.
void TForm1::tell(const QString& text)
{
    if (closing_)
        return;
    const std::unique_ptr<QMessageBox> box = makeInformationBox(text, font());
    boxes_->present(*box);
}

void TForm1::showError(std::string_view text)
{
    if (closing_)
        return;
    const std::unique_ptr<QMessageBox> box = makeErrorBox(fromUtf8(text), font());
    boxes_->present(*box);
}

// Everything drawn or shown so far goes to the screen first, and only then
// the sleep begins, during which the window repaints and can be closed but
// acts on no input. Controls just made visible ask for their first paint
// through posted events, which are delivered now, and input is not among
// them. What is due is then painted, and the whole window is handed to the
// window system again: a box that has just closed leaves its image over the
// window until the window system has an event handled for it, and a repaint
// covers only what changed. Last the window system is waited for until it has
// put the pixels on screen.
void TForm1::pause(int milliseconds)
{
    showWhatIsDrawn();
    if (milliseconds > 0)
        sleeper_->sleepFor(std::chrono::milliseconds(milliseconds));
    throwIfClosing();
}

bool TForm1::pauseUnlessEscaped(int milliseconds)
{
    showWhatIsDrawn();
    const bool escaped = sleeper_->sleepUnlessEscaped(std::chrono::milliseconds(milliseconds));
    throwIfClosing();
    return !escaped;
}

void TForm1::showWhatIsDrawn()
{
    throwIfClosing();
    canvas_->updateDrawnArea();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    repaint();
    if (QBackingStore* store = backingStore(); store && isVisible())
        store->flush(QRegion(rect()));
    waitForWindowSystem();
}

void TForm1::closeWindow() { close(); }

}  // namespace kurvix
