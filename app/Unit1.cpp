// SPDX-License-Identifier: MIT
#include "app/Unit1.h"

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QSessionManager>
#include <QWindow>
#include <array>
#include <chrono>
#include <utility>

#include "app/backing_store_guard.h"
#include "app/keyboard_access.h"
#include "app/user_settings.h"
#include "app/window_system.h"
#include "input/decimal_separator.h"

namespace kurvix {

TForm1::TForm1(std::unique_ptr<BoxPresenter> boxes, std::unique_ptr<Sleeper> sleeper, QWidget* parent)
    : QMainWindow(parent),
      drawing_(*this, localeDecimalSeparator()),
      core_(drawing_.core()),
      boxes_(std::move(boxes)),
      sleeper_(std::move(sleeper)),
      canvas_(new Canvas(core_, this)),
      clientArea_(*this, *canvas_, *this),
      pictureExport_(new PictureExport(*canvas_, *this)),
      drawingFiles_(new DrawingFiles(*canvas_, drawing_, *this)),
      dynamicGraph_(new DynamicGraph(*canvas_, drawing_, *this)),
      curveReading_(new CurveReading(*canvas_, drawing_, *this)),
      contextMenu_(*canvas_, {*pictureExport_, *drawingFiles_, *dynamicGraph_, *curveReading_, drawing_}),
      windowWatch_(*this, [this] { close(); }, [this] { endAfterDestroyed(); })
{
    QCoreApplication::instance()->installEventFilter(new BackingStoreGuard(this));
    setObjectName(QStringLiteral("Form1"));
    showDrawingInTitle();
    drawingFiles_->setDocumentListener([this] {
        showDrawingInTitle();
        contextMenu_.update();
    });
    connect(qApp, &QGuiApplication::commitDataRequest, this, &TForm1::answerSessionEnd);
    setFont(interfaceFont(kWindowFontPixels));
    setCentralWidget(&clientArea_.view());
    buildMenu();
    viewMenu_ = std::make_unique<ViewMenu>(*this, core_, *canvas_);
    core_.setView(rememberedView());
    panelWidgets_ = std::make_unique<PanelWidgets>(drawing_, *canvas_, *this);
    giveMenuBarToKeyboard(*this);
    core_.panel().setChangeListener([this](ControlId id) { panelWidgets_->mirror(id); });
    clientArea_.placeAtStart();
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

void TForm1::viewChanged()
{
    if (viewMenu_)
        viewMenu_->follow();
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
        connect(action, &QAction::triggered, this, [this, name = entry.name, kind = entry.kind] {
            core_.click(name);
            // The typed function is what the user types next; on a screen
            // smaller than the window the view scrolls to it, as Tab does.
            if (kind && hasTypedFormula(*kind)) {
                control(kFormulaField).setFocus(Qt::OtherFocusReason);
                clientArea_.view().ensureWidgetVisible(&control(kFormulaField));
            }
        });
    }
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
        clientArea_.shownOnScreen();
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

void TForm1::showMessage(const QString& text)
{
    throwIfClosing();
    const std::unique_ptr<QMessageBox> box = makeInformationBox(text, font());
    boxes_->present(*box);
    throwIfClosing();
}

void TForm1::tell(const QString& text)
{
    if (closing_)
        return;
    const std::unique_ptr<QMessageBox> box = makeInformationBox(text, font());
    boxes_->present(*box);
}

void TForm1::showError(const QString& text)
{
    if (closing_)
        return;
    const std::unique_ptr<QMessageBox> box = makeErrorBox(text, font());
    boxes_->present(*box);
}

void TForm1::ask(QMessageBox& box) { boxes_->present(box); }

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

void TForm1::takeDrawingsClientArea(PixelSize drawn) { clientArea_.takeDrawingsSize(drawn); }

}  // namespace kurvix
