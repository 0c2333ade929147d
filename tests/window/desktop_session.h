// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QSet>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "input/controls.h"

struct xcb_connection_t;

namespace kurvix::testing {

// A private X server (Xvfb) with the real kurvix binary in it, worked as a
// person would: real mouse clicks and key presses through xdotool, and
// screenshots of what the screen shows. Menu items are found on the screen
// from the glyphs their captions leave, so nothing in the program helps.
// Everything started here is stopped when the session ends. The programs
// get a state folder and a settings folder of the session's own, so the work
// and the choices one leaves behind reach no other session and no user's.
class DesktopSession {
public:
    DesktopSession();
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // Why the session could not start, or empty when it runs.
    const QString& failure() const { return failure_; }

    // Starts a window manager (openbox) and waits until it manages the
    // screen. Without one the program's windows have no frames.
    bool startWindowManager(const QString& windowManager);

    // Starts the program and waits for its main window; `environment` adds
    // to the program's environment. Once it has ended, it can be started
    // again.
    bool launch(const QString& program, const QProcessEnvironment& environment = {},
                const QStringList& arguments = {});
    // Kills the program with SIGKILL, as a crash or a power cut ends it, and
    // waits for its end.
    void killProgram();
    // Sends the program the signal, without waiting; endedWithin tells.
    void signalProgram(int signal);
    // Whether the program has ended, however, within the time.
    bool endedWithin(int milliseconds) { return program_.waitForFinished(milliseconds); }
    // The state folder the programs get, where the recovery files lie.
    QString stateFolder() const { return stateFolder_.path(); }

    // The main window's client area (below the menu) in screen coordinates.
    QRect clientArea() const { return clientArea_; }
    QRect windowArea() const { return windowArea_; }
    QRect windowGeometry(const QString& window) const;
    const QString& mainWindow() const { return mainWindow_; }

    // Opens the menus down to the item and clicks it; an item with a submenu
    // is left open.
    bool chooseMenuItem(std::string_view name);
    void clickClient(QPoint clientPoint);
    void clickScreen(QPoint onScreen);
    // Turns the mouse wheel over the screen point by notches, down for a
    // positive count.
    void turnWheel(QPoint onScreen, int notches);
    // Right-clicks the client point and clicks the item of the context menu
    // that opens, found by its name in the table the window builds the menu
    // from.
    bool chooseContextMenuItem(QPoint clientPoint, std::string_view name);
    void typeText(const QString& text);
    // Presses and releases a key (an xdotool key name such as "Return") in
    // the window that has the keyboard focus.
    void pressKey(const QString& key);
    // Replaces the text of the field at the client point.
    void typeIntoField(QPoint clientPoint, const QString& text);
    // Moves the mouse to the client point, then presses and releases the key
    // (an xdotool key name such as "shift") there.
    void pressKeyAt(QPoint clientPoint, const QString& key);
    // The text on the clipboard as a program pasting it gets it; empty when
    // there is none within a second.
    QString clipboardText() const;

    // What the screen shows now.
    QImage screen() const;
    QImage clientImage() const { return screen().copy(clientArea_); }

    // Resizes the main window so that its client area gets the size.
    bool resizeClientArea(QSize size);
    // Asks the X server for that size of the main window, as `xdotool
    // windowsize` does, and leaves the rest to the program.
    void askForWindowSize(QSize size);

    // The program's windows that are on screen now: the main window, open
    // menus and boxes.
    QSet<QString> visibleWindowsOfProgram() const;
    // The program's dialogs (its boxes) on screen now that are not among
    // `known`, and the same waited for until there is one.
    QSet<QString> newDialogs(const QSet<QString>& known) const;
    QString waitForNewDialog(const QSet<QString>& known) const;
    QString focusedWindow() const;

    // Asks the main window to close as a window manager does (a
    // WM_DELETE_WINDOW message), or destroys it as `xdotool windowclose` does.
    void requestClose();
    void destroyMainWindow();
    // The program's exit status once it has ended within the time, or nullopt.
    std::optional<int> exitStatusWithin(int milliseconds);

    // Puts another window over the whole screen, or takes it away.
    bool coverScreen();
    void uncoverScreen();

private:
    QByteArray run(const QString& program, const QStringList& arguments) const;
    QString waitForNewPopup(const QSet<QString>& known) const;
    bool isPopup(const QString& window) const;
    std::optional<QPoint> menuItemSpot(QRect menu, bool isMenuBar, int index) const;
    unsigned atom(std::string_view name) const;

    QTemporaryDir stateFolder_;
    QProcessEnvironment environment_;
    QString failure_;
    QProcess server_;
    QProcess windowManager_;
    QProcess program_;
    QProcess cover_;
    xcb_connection_t* display_ = nullptr;  // for screenshots
    QString mainWindow_;
    QRect windowArea_;
    QRect clientArea_;
};

// The client point in the middle of a control, from the controls' table.
constexpr QPoint centreOf(ControlId control)
{
    const PixelRect area = controlInfo(control).geometry;
    const PixelRect panel = controlInfo(ControlId::Panel1).geometry;
    const QPoint parent = controlInfo(control).parent == ControlParent::Panel1 ? QPoint(panel.left, panel.top) : QPoint();
    return parent + QPoint(area.left + area.width / 2, area.top + area.height / 2);
}

inline constexpr QPoint kFieldA = centreOf(ControlId::Edit1);
inline constexpr QPoint kFieldB = centreOf(ControlId::Edit2);
inline constexpr QPoint kFieldC = centreOf(ControlId::Edit3);
inline constexpr QPoint kFieldD = centreOf(ControlId::Edit4);
inline constexpr QPoint kOkButton = centreOf(ControlId::Button1);

// The typical parabola's coefficients typed into fields a, b and c.
void typeTypicalParabola(DesktopSession& session);

// An environment for launch that leaves out the sanitizer build's leak check
// at exit, which would take its time and set the exit status for a buffer
// the system's D-Bus library keeps.
QProcessEnvironment withoutLeakCheckAtExit();

// Waits for a condition, checking it every tenth of a second.
bool waitFor(const std::function<bool()>& condition, int milliseconds = 10000);

}  // namespace kurvix::testing
