// SPDX-License-Identifier: MIT
#include "desktop_session.h"

#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>
#include <signal.h>
#include <xcb/xcb.h>

#include "app/context_menu.h"
#include "form/form_core.h"
#include "input/control_layout.h"
#include "typical_parabola.h"

namespace kurvix::testing {

namespace {

// In milliseconds, like the two limits below. It bounds the start of Xvfb, the program, the window
// manager and the cover window, the wait for the display number, and the wait for the window
// manager to announce itself.
constexpr int kStartTimeout = 15000;
// Under wine the first window of a prefix waits for wine's own services.
constexpr int kMainWindowTimeout = 60000;
// Bounds each helper command in run and the end of the cover window.
constexpr int kCommandTimeout = 10000;
// Three places must agree on this size: the Xvfb screen, the area screen() asks the server for,
// and the geometry of the cover window. An image request reaching past the root window gets an
// error instead of a picture.
constexpr QSize kScreenSize(1280, 1024);

// A run of rows or columns with both ends included, so a single line has first equal to last. The
// middle rounds down for small screen coordinates: 10 to 13 gives 11. Equality lets menuItemSpot
// recognise a menu that is one solid band.
struct Band {
    int first;
    int last;
    int middle() const { return (first + last) / 2; }
    bool operator==(const Band&) const = default;
};

// qGray runs from 0 for black to 255 for white, so 109 still counts as ink and 110 does not. Text
// drawn in a lighter grey leaves no band, which is why contextMenuIndex avoids counting across
// items that can be disabled.
bool isInk(QRgb pixel) { return qGray(pixel) < 110; }

// Whether a row (across Qt::Horizontal) or a column of `area` holds a dark pixel.
bool lineHasInk(const QImage& image, QRect area, Qt::Orientation across, int line)
{
    // `line` is a y coordinate when scanning a row and an x coordinate when scanning a column;
    // `step` walks the other axis from the edge of the area. An area of no length has no ink.
    const bool row = across == Qt::Horizontal;
    for (int step = 0; step < (row ? area.width() : area.height()); ++step)
        if (isInk(image.pixel(row ? QPoint(area.left() + step, line) : QPoint(line, area.top() + step))))
            return true;
    return false;
}

// The stretches of rows (or columns) of `area` holding dark pixels, with gaps
// narrower than `joinGap` closed: one band per line of text (or per word).
std::vector<Band> inkBands(const QImage& image, QRect area, Qt::Orientation across, int joinGap)
{
    const bool rows = across == Qt::Horizontal;
    std::vector<Band> bands;
    // QRect's bottom() and right() are the last row and column inside the area, hence the
    // inclusive end.
    for (int line = rows ? area.top() : area.left(); line <= (rows ? area.bottom() : area.right()); ++line) {
        if (!lineHasInk(image, area, across, line))
            continue;
        // The difference of two neighbouring lines is 1, so a joinGap of 4 bridges up to three
        // blank lines: ink at 10 and 14 becomes one band, while ink at 10 and 15 becomes two.
        if (!bands.empty() && line - bands.back().last <= joinGap)
            bands.back().last = line;
        else
            bands.push_back({line, line});
    }
    return bands;
}

// The position of the item among its siblings, level by level, from the menu
// table the window builds its menu from.
std::vector<int> menuPath(std::string_view name)
{
    // One counter per menu level, starting at -1 so that the first entry of a level gets 0. An
    // entry deeper than four levels makes at() throw rather than write past the array.
    std::array<int, 4> position{-1, -1, -1, -1};
    for (const MenuEntry& entry : kMainMenu) {
        const auto level = static_cast<std::size_t>(entry.level);
        ++position.at(level);
        // A new entry starts a fresh list of children, so the deeper counters go back to -1.
        // Entries at levels 0, 1, 1, 0, 1 get the paths {0}, {0,0}, {0,1}, {1}, {1,0}; without the
        // reset the last would be {1,2}.
        std::fill(position.begin() + static_cast<std::ptrdiff_t>(level) + 1, position.end(), -1);
        if (entry.name == name)
            return {position.begin(), position.begin() + static_cast<std::ptrdiff_t>(level) + 1};
    }
    // An empty path means the name is not in the table; chooseMenuItem then fails before it
    // touches the mouse.
    return {};
}

// Tells chooseMenuItem whether the last click should bring up one more popup. An unknown name
// gives false, but menuPath has ruled that out by then.
bool opensSubmenu(std::string_view name)
{
    for (const MenuEntry& entry : kMainMenu)
        if (entry.name == name)
            return entry.opensSubmenu();
    return false;
}

// Where the item shows among the context menu's captions (its separators
// leave no ink), from the table the window builds the menu from. An item
// that may be disabled can show too faint to be found: the items after one
// are counted from the end (-1 the last). Nothing when the item is not in
// the menu or has such items on both sides.
std::optional<int> contextMenuIndex(std::string_view name)
{
    // Used for the search and for both counts, so that the result matches the bands of ink
    // menuItemSpot finds, where separators are missing too.
    const auto shown = [](const ContextMenuEntry& entry) { return entry.item != ContextItem::Separator; };
    const auto found = std::ranges::find_if(kContextMenu, [&](const ContextMenuEntry& entry) {
        return shown(entry) && entry.name == name;
    });
    if (found == kContextMenu.end())
        return std::nullopt;
    // An entry with an `available` member can be disabled, so its caption may or may not show up
    // as a band.
    const auto faintBetween = [](auto first, auto last) {
        return std::any_of(first, last, [](const ContextMenuEntry& entry) { return entry.available != nullptr; });
    };
    // The item itself is left out of the test, as only the captions counted over matter. In a menu
    // of A, separator, B, C (can be disabled), D, this gives B the index 1 and C the index 2.
    if (!faintBetween(kContextMenu.begin(), found))
        return static_cast<int>(std::count_if(kContextMenu.begin(), found, shown));
    // In the same menu D has C before it and nothing after it, so it becomes -1, the last band,
    // whether or not C shows.
    if (!faintBetween(found + 1, kContextMenu.end()))
        return -1 - static_cast<int>(std::count_if(found + 1, kContextMenu.end(), shown));
    return std::nullopt;
}

}  // namespace

// Holds this one variable only; launch lays it over the session's environment. The option is
// appended to the caller's ASAN_OPTIONS, so the other settings stay in force and this one, coming
// last, overrides an earlier detect_leaks.
QProcessEnvironment withoutLeakCheckAtExit()
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       qEnvironmentVariable("ASAN_OPTIONS") + QStringLiteral(":detect_leaks=0"));
    return environment;
}

// The condition is checked before the clock, so one that already holds returns without sleeping.
// Its own running time counts, but it is not interrupted: a slow condition can take the wait past
// the limit.
bool waitFor(const std::function<bool()>& condition, int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds)
            return false;
        // No Qt events are processed while this sleeps, so a condition has to fetch its own news,
        // as those here do by running xdotool or by asking the X server.
        QThread::msleep(100);
    }
    return true;
}

void typeTypicalParabola(DesktopSession& session)
{
    for (const auto& [field, text] : {std::pair{kFieldA, kParabolaA}, {kFieldB, kParabolaB}, {kFieldC, kParabolaC}})
        session.typeIntoField(field, QString::fromLatin1(text));
}

// Works in stages, each needing the one before: start Xvfb, read its display number, complete the
// environment for later programs, connect. A failing stage leaves its reason in failure_, so
// failure() has to be looked at before anything else is called. With -bs the server keeps no copy
// of covered window contents, so the program has to paint them again once they are uncovered.
DesktopSession::DesktopSession() : environment_(QProcessEnvironment::systemEnvironment())
{
    // -displayfd picks a free display and writes its number to standard output.
    server_.start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                   QStringLiteral("%1x%2x24").arg(kScreenSize.width()).arg(kScreenSize.height()),
                   QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-bs")});
    if (!server_.waitForStarted(kStartTimeout)) {
        failure_ = QStringLiteral("Xvfb does not start: ") + server_.errorString();
        return;
    }
    // Waits for a complete line, since the number could arrive in pieces. waitForReadyRead gives
    // false on a timeout or when the server ends, which leaves the loop with whatever has come,
    // possibly nothing.
    while (!server_.canReadLine() && server_.waitForReadyRead(kStartTimeout)) {
    }
    const QByteArray display = server_.readLine().trimmed();
    if (display.isEmpty()) {
        failure_ = QStringLiteral("Xvfb names no display: ") + QString::fromLocal8Bit(server_.readAllStandardError());
        return;
    }
    // From here on, each program started with this environment draws on the private display: the
    // number 99 becomes ":99".
    environment_.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(display));
    environment_.insert(QStringLiteral("XDG_STATE_HOME"), stateFolder_.path());
    // The settings too (the recent drawings, the view): a session's choices
    // reach no other session and not the user's.
    environment_.insert(QStringLiteral("XDG_CONFIG_HOME"), stateFolder_.path() + QStringLiteral("/config"));
    environment_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // xcb_connect returns a connection object even when it fails, so the error has to be asked for
    // separately, and the object still has to be disconnected. The destructor therefore tests only
    // the pointer.
    display_ = xcb_connect((':' + display).constData(), nullptr);
    if (xcb_connection_has_error(display_))
        failure_ = QStringLiteral("cannot connect to Xvfb's display :") + QString::fromLatin1(display);
}

DesktopSession::~DesktopSession()
{
    if (display_)
        xcb_disconnect(display_);
    // Clients end before the server, which comes last; otherwise they would lose their display
    // while still running. Each process gets five seconds to end by itself before it is killed.
    // The state folder is the first member declared, so it is removed only after the processes are
    // gone.
    for (QProcess* process : {&cover_, &program_, &windowManager_, &server_}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(5000)) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
}

// Blocks until the command ends and returns its standard output. An empty result stands for a
// command that did not start, one that ran out of time and one that printed nothing; the callers
// that search for windows take it as nothing found.
QByteArray DesktopSession::run(const QString& program, const QStringList& arguments) const
{
    QProcess process;
    process.setProcessEnvironment(environment_);
    process.start(program, arguments);
    if (!process.waitForFinished(kCommandTimeout)) {
        // The process has to be over before the local QProcess goes out of scope.
        process.kill();
        process.waitForFinished();
        return {};
    }
    return process.readAllStandardOutput();
}

bool DesktopSession::launch(const QString& program, const QProcessEnvironment& environment,
                            const QStringList& arguments)
{
    // Works on a copy, so the additions last for this launch only. Being inserted second, they
    // replace session values of the same name.
    QProcessEnvironment programEnvironment = environment_;
    programEnvironment.insert(environment);
    program_.setProcessEnvironment(programEnvironment);
    // The program writes straight to the test's own output, so no pipe has to be read.
    program_.setProcessChannelMode(QProcess::ForwardedChannels);
    program_.start(program, arguments);
    if (!program_.waitForStarted(kStartTimeout)) {
        failure_ = program + QStringLiteral(" does not start");
        return false;
    }
    // The search matches the beginning of the window title. It can list several windows, one id
    // per line, of which the first is kept. Each poll overwrites mainWindow_, so a second launch
    // does not keep the id of the first.
    const bool shown = waitFor([this] {
        const QByteArray found = run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                                 QStringLiteral("--name"), QStringLiteral("^Kurvixv1\\.0")});
        mainWindow_ = QString::fromLatin1(found).section(QLatin1Char('\n'), 0, 0).trimmed();
        return !mainWindow_.isEmpty();
    }, kMainWindowTimeout);
    if (!shown) {
        failure_ = QStringLiteral("no main window appears");
        return false;
    }
    // The menu bar is the part of the window above the client area, so the client area is measured
    // up from the bottom edge. With a window at top 100 and 420 high, bottom() is 519, and a
    // client height of 400 puts the client top at 120, under a menu of 20 rows. Both rectangles
    // are kept, not followed: only launch and resizeClientArea measure them again.
    windowArea_ = windowGeometry(mainWindow_);
    const QSize client(kStartingClientSize.width, kStartingClientSize.height);
    clientArea_ = QRect(QPoint(windowArea_.left(), windowArea_.bottom() + 1 - client.height()), client);
    return true;
}

void DesktopSession::killProgram()
{
    program_.kill();
    program_.waitForFinished(kStartTimeout);
}

void DesktopSession::signalProgram(int signal) { ::kill(static_cast<pid_t>(program_.processId()), signal); }

// A window manager announces itself in the root window's
// _NET_SUPPORTING_WM_CHECK.
bool DesktopSession::startWindowManager(const QString& windowManager)
{
    // Best called before launch, which measures the main window's position just once.
    windowManager_.setProcessEnvironment(environment_);
    windowManager_.start(windowManager, {});
    if (!windowManager_.waitForStarted(kStartTimeout)) {
        failure_ = windowManager + QStringLiteral(" does not start");
        return false;
    }
    const QByteArray name = "_NET_SUPPORTING_WM_CHECK";
    // The 0 has the server create the atom if nobody has named it yet, so its id is usable before
    // the window manager sets the property. XCB replies are allocated with malloc, so here and
    // below a unique_ptr hands them to free.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(display_, xcb_intern_atom(display_, 0, static_cast<std::uint16_t>(name.size()), name.constData()),
                              nullptr),
        &std::free);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(display_)).data->root;
    // Without an atom this fails at once. Otherwise it polls until the root window has the
    // property with type WINDOW; an absent property, or one of another type, comes back with
    // length 0 and keeps the wait going.
    const bool managing = atom && waitFor([&] {
        const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
            xcb_get_property_reply(display_, xcb_get_property(display_, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1),
                                   nullptr),
            &std::free);
        return property && xcb_get_property_value_length(property.get()) > 0;
    }, kStartTimeout);
    if (!managing)
        failure_ = windowManager + QStringLiteral(" does not manage the screen");
    return managing;
}

// Asked of the X server itself: under a window manager that puts the window
// in a frame, `xdotool getwindowgeometry` adds the frame's offset twice.
QRect DesktopSession::windowGeometry(const QString& window) const
{
    // Window ids travel through this class as the decimal text xdotool prints. A text that is no
    // number becomes 0, which is no window, and the result is an empty rectangle.
    const xcb_window_t id = window.toUInt();
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(display_, xcb_get_geometry(display_, id), nullptr), &std::free);
    if (!geometry)
        return {};
    // The position in the geometry reply is relative to the parent, which is the frame when a
    // window manager has added one. Translating the window's own corner (0, 0) to the root gives
    // screen coordinates in either case.
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> onRoot(
        xcb_translate_coordinates_reply(display_, xcb_translate_coordinates(display_, id, geometry->root, 0, 0),
                                        nullptr),
        &std::free);
    if (!onRoot)
        return {};
    return QRect(onRoot->dst_x, onRoot->dst_y, geometry->width, geometry->height);
}

QSet<QString> DesktopSession::visibleWindowsOfProgram() const
{
    const QByteArray found = run(QStringLiteral("xdotool"),
                                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                  QString::number(program_.processId())});
    QSet<QString> windows;
    // The output ends with a newline, so the split leaves an empty last piece, which must not pass
    // for a window.
    for (const QByteArray& line : found.split('\n'))
        if (!line.trimmed().isEmpty())
            windows.insert(QString::fromLatin1(line.trimmed()));
    return windows;
}

// `known` has to be taken before the click that opens the popup. Any visible window of the program
// outside that set counts here, without a look at its kind; an empty string means none came within
// waitFor's default ten seconds.
QString DesktopSession::waitForNewPopup(const QSet<QString>& known) const
{
    QString popup;
    waitFor([&] {
        for (const QString& window : visibleWindowsOfProgram())
            if (!known.contains(window))
                popup = window;
        return !popup.isEmpty();
    });
    return popup;
}

// Menus and tooltips bypass the window manager; boxes and dialogs are
// ordinary top-level windows. Wine marks its boxes as normal windows, not as
// dialogs, so the window type cannot tell them apart.
bool DesktopSession::isPopup(const QString& window) const
{
    // Reads override_redirect, the flag by which a window asks the X server to leave the window
    // manager out. The window sets it itself, so the test works with no window manager running
    // too.
    const xcb_get_window_attributes_cookie_t cookie = xcb_get_window_attributes(display_, window.toUInt());
    const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
        xcb_get_window_attributes_reply(display_, cookie, nullptr), &std::free);
    return attributes && attributes->override_redirect;
}

// The main window is no popup either, so it would be reported as a dialog unless `known` contains
// it. The result of visibleWindowsOfProgram from before the action under test serves as `known`.
QSet<QString> DesktopSession::newDialogs(const QSet<QString>& known) const
{
    QSet<QString> dialogs;
    for (const QString& window : visibleWindowsOfProgram() - known)
        if (!isPopup(window))
            dialogs.insert(window);
    return dialogs;
}

QString DesktopSession::waitForNewDialog(const QSet<QString>& known) const
{
    QSet<QString> dialogs;
    // The assignment inside the condition keeps the set of the last check for the return below. If
    // several dialogs came at once, any one of them is returned.
    waitFor([&] { return !(dialogs = newDialogs(known)).isEmpty(); });
    return dialogs.isEmpty() ? QString() : *dialogs.begin();
}

// Menu captions are found on the screen: the bar's titles as runs of ink
// columns, a menu's items as runs of ink rows.
std::optional<QPoint> DesktopSession::menuItemSpot(QRect menu, bool isMenuBar, int index) const
{
    // What a solid black menu would yield: one band from edge to edge along the axis being
    // scanned, compared with the real bands below.
    const Band whole = isMenuBar ? Band{menu.left(), menu.right()} : Band{menu.top(), menu.bottom()};
    std::vector<Band> items;
    // A window shown but not painted yet is black: one band of ink over the
    // whole menu, whose middle is no item.
    const bool found = waitFor([&] {
        // Takes a new screenshot at each poll. The join gap closes the small gaps inside one
        // caption: up to five blank columns between the letters of a title in the bar, up to three
        // blank rows within an item.
        items = inkBands(screen(), menu, isMenuBar ? Qt::Vertical : Qt::Horizontal, isMenuBar ? 6 : 4);
        const bool unpainted = items == std::vector<Band>{whole};
        // Waits until enough captions show for the index. Index 2 needs three bands; -1 needs one,
        // and -2 needs two.
        return !unpainted && items.size() > static_cast<std::size_t>(index < 0 ? -index - 1 : index);
    });
    if (!found)
        return std::nullopt;
    // A negative index counts from the end: with five bands, -1 is band 4.
    const int middle = items[static_cast<std::size_t>(index < 0 ? std::ssize(items) + index : index)].middle();
    return isMenuBar ? QPoint(middle, menu.center().y()) : QPoint(menu.center().x(), middle);
}

bool DesktopSession::chooseMenuItem(std::string_view name)
{
    const std::vector<int> path = menuPath(name);
    if (path.empty())
        return false;
    // A menu just closed may still be on the screen; opened again, it can
    // come back as the same window, which must not count as known.
    waitFor([this] { return std::ranges::none_of(visibleWindowsOfProgram(), [this](const QString& window) {
        return isPopup(window);
    }); });
    // Taken after the wait above, so that a popup left from an earlier choice does not hide the
    // one about to open.
    QSet<QString> known = visibleWindowsOfProgram();
    // The menu bar lies between the top of the window and the row above the client area: with tops
    // at 100 and 120, rows 100 to 119.
    QRect menu(windowArea_.topLeft(), QPoint(windowArea_.right(), clientArea_.top() - 1));
    for (std::size_t level = 0; level < path.size(); ++level) {
        // Level 0 is the bar inside the main window; each deeper level is a popup opened by the
        // click of the round before.
        if (level > 0) {
            const QString popup = waitForNewPopup(known);
            if (popup.isEmpty())
                return false;
            // The next round must find the submenu, not this popup again.
            known.insert(popup);
            // Trims three pixels from each side to keep the popup's edge out of the search. A dark
            // line down the side would put ink in each row and run the captions together.
            menu = windowGeometry(popup).adjusted(3, 3, -3, -3);
        }
        const std::optional<QPoint> spot = menuItemSpot(menu, level == 0, path[level]);
        if (!spot)
            return false;
        clickScreen(*spot);
    }
    // For an item with a submenu, success means that its popup has appeared. For other items it
    // means only that the click was sent; the caller waits for the effect.
    return !opensSubmenu(name) || !waitForNewPopup(known).isEmpty();
}

void DesktopSession::clickClient(QPoint clientPoint) { clickScreen(clientArea_.topLeft() + clientPoint); }

bool DesktopSession::chooseContextMenuItem(QPoint clientPoint, std::string_view name)
{
    const std::optional<int> index = contextMenuIndex(name);
    if (!index)
        return false;
    // Has to come before the right click, or the context menu itself would count as known.
    const QSet<QString> known = visibleWindowsOfProgram();
    const QPoint onScreen = clientArea_.topLeft() + clientPoint;
    // Moving and clicking (button 3, the right one) go in one xdotool run, which carries them out
    // in order.
    run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(onScreen.x()),
                                    QString::number(onScreen.y()), QStringLiteral("click"), QStringLiteral("3")});
    const QString popup = waitForNewPopup(known);
    if (popup.isEmpty())
        return false;
    const std::optional<QPoint> spot = menuItemSpot(windowGeometry(popup).adjusted(3, 3, -3, -3), false, *index);
    if (!spot)
        return false;
    clickScreen(*spot);
    return true;
}

void DesktopSession::clickScreen(QPoint onScreen)
{
    run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(onScreen.x()),
                                    QString::number(onScreen.y()), QStringLiteral("click"), QStringLiteral("1")});
}

void DesktopSession::turnWheel(QPoint onScreen, int notches)
{
    // X reports the wheel as mouse buttons, 4 for up and 5 for down, one click a notch: -3 becomes
    // three clicks of button 4.
    run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(onScreen.x()),
                                    QString::number(onScreen.y()), QStringLiteral("click"), QStringLiteral("--repeat"),
                                    QString::number(std::abs(notches)), notches > 0 ? QStringLiteral("5") : QStringLiteral("4")});
}

void DesktopSession::typeIntoField(QPoint clientPoint, const QString& text)
{
    // The click gives the field the focus and ctrl+a selects its contents, so the first typed
    // character replaces them. The order matters, as keys go to whatever has the focus.
    clickClient(clientPoint);
    run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+a")});
    typeText(text);
}

void DesktopSession::typeText(const QString& text)
{
    // The "--" ends the options, so a text such as "-2" is typed and not read as one. At 30 ms a
    // character, run's ten seconds are enough for about 330 characters.
    run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"),
                                    QStringLiteral("--"), text});
}

QString DesktopSession::focusedWindow() const
{
    return QString::fromLatin1(run(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}).trimmed());
}

void DesktopSession::pressKey(const QString& key)
{
    run(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
}

// Read straight from the server, which takes a few milliseconds: quick enough
// to catch what the screen shows during a pause of the program.
QImage DesktopSession::screen() const
{
    if (!display_ || xcb_connection_has_error(display_))
        return {};
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(display_)).data->root;
    // Asks for the whole root window with all planes, which includes the windows shown on top of
    // it.
    const xcb_get_image_cookie_t cookie =
        xcb_get_image(display_, XCB_IMAGE_FORMAT_Z_PIXMAP, root, 0, 0, static_cast<std::uint16_t>(kScreenSize.width()),
                      static_cast<std::uint16_t>(kScreenSize.height()), ~0U);
    const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(display_, cookie, nullptr), &std::free);
    // At depth 24 the server keeps 32 bits a pixel, in the order of QImage::Format_RGB32.
    const qsizetype bytes = static_cast<qsizetype>(kScreenSize.width()) * kScreenSize.height() * 4;
    // 1280 by 1024 pixels of 4 bytes are 5242880 bytes. A reply of another depth or length would
    // be misread as RGB32, so it gives a null image instead.
    if (!reply || reply->depth != 24 || xcb_get_image_data_length(reply.get()) != bytes)
        return {};
    // This QImage only points into the reply, which is freed on return; copy() gives the caller
    // pixels of its own.
    return QImage(xcb_get_image_data(reply.get()), kScreenSize.width(), kScreenSize.height(), QImage::Format_RGB32)
        .copy();
}

bool DesktopSession::resizeClientArea(QSize size)
{
    // Taken from the old rectangles before they change, on the footing that the menu keeps its
    // height. With a menu of 20 rows, a client area of 600 by 400 asks for a window of 600 by 420.
    const int menuHeight = clientArea_.top() - windowArea_.top();
    askForWindowSize(size + QSize(0, menuHeight));
    const bool resized = waitFor([&] { return windowGeometry(mainWindow_).size() == size + QSize(0, menuHeight); });
    // The position is read again along with the size, since the window may have moved, and clicks
    // at client points are reckoned from these rectangles.
    windowArea_ = windowGeometry(mainWindow_);
    clientArea_ = QRect(windowArea_.topLeft() + QPoint(0, menuHeight), size);
    return resized;
}

void DesktopSession::askForWindowSize(QSize size)
{
    run(QStringLiteral("xdotool"), {QStringLiteral("windowsize"), mainWindow_, QString::number(size.width()),
                                    QString::number(size.height())});
}

// Creates the atom when the server does not know the name yet. The length is passed along, so the
// name needs no terminating zero.
unsigned DesktopSession::atom(std::string_view name) const
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(display_, 0, static_cast<std::uint16_t>(name.size()), name.data());
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(display_, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

void DesktopSession::pressKeyAt(QPoint clientPoint, const QString& key)
{
    const QPoint onScreen = clientArea_.topLeft() + clientPoint;
    // The pause of 0.2 seconds gives the program time to take in the mouse move before the key
    // arrives.
    run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(onScreen.x()),
                                    QString::number(onScreen.y()), QStringLiteral("sleep"), QStringLiteral("0.2"),
                                    QStringLiteral("key"), key});
}

// Asks the clipboard's owner for UTF-8 text into a window of the test's own,
// as any program that pastes does.
QString DesktopSession::clipboardText() const
{
    if (!display_ || xcb_connection_has_error(display_))
        return {};
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(display_)).data;
    // The window is never mapped, so it does not show in screenshots. It exists because a
    // selection is delivered as a property on the asking client's window.
    const xcb_window_t window = xcb_generate_id(display_);
    xcb_create_window(display_, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    const xcb_atom_t pasted = atom("KURVIX_PASTED");
    xcb_convert_selection(display_, window, atom("CLIPBOARD"), atom("UTF8_STRING"), pasted, XCB_CURRENT_TIME);
    // Without the flush the request could stay in the connection's buffer while waitFor sleeps.
    xcb_flush(display_);
    bool answered = false;
    waitFor([&] {
        while (xcb_generic_event_t* event = xcb_poll_for_event(display_)) {
            // The top bit marks events sent by another client, as a clipboard owner's answer is;
            // 0x7f strips it, so 159 becomes 31, SelectionNotify. With no owner the server sends
            // the event itself, no property is set, and the text stays empty. Other events in the
            // queue are dropped.
            answered = answered || (event->response_type & 0x7f) == XCB_SELECTION_NOTIFY;
            std::free(event);
        }
        return answered;
    }, 1000);
    QString text;
    if (answered) {
        // The 1 deletes the property once it has been read to its end. The length counts units of
        // four bytes, so up to 4 MiB are fetched.
        const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
            xcb_get_property_reply(display_,
                                   xcb_get_property(display_, 1, window, pasted, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 20),
                                   nullptr),
            &std::free);
        if (property)
            text = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(property.get())),
                                     xcb_get_property_value_length(property.get()));
    }
    xcb_destroy_window(display_, window);
    xcb_flush(display_);
    return text;
}

void DesktopSession::requestClose()
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    // The data is five 32-bit values: the protocol meant, then a time.
    message.format = 32;
    message.window = mainWindow_.toUInt();
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the X server delivers the message to the client that created the
    // window. Nothing is awaited here; exitStatusWithin or waitForNewDialog shows how the program
    // took it.
    xcb_send_event(display_, 0, message.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(display_);
}

void DesktopSession::destroyMainWindow() { run(QStringLiteral("xdotool"), {QStringLiteral("windowclose"), mainWindow_}); }

std::optional<int> DesktopSession::exitStatusWithin(int milliseconds)
{
    // nullopt covers a program still running and one ended by a signal. QProcess also returns
    // false when the end has already been waited for, so ask once per launch, and not after
    // endedWithin has returned true.
    if (!program_.waitForFinished(milliseconds) || program_.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return program_.exitCode();
}

bool DesktopSession::coverScreen()
{
    cover_.setProcessEnvironment(environment_);
    cover_.start(QStringLiteral("xmessage"),
                 {QStringLiteral("-geometry"),
                  QStringLiteral("%1x%2+0+0").arg(kScreenSize.width()).arg(kScreenSize.height()),
                  QStringLiteral("covering the plotter")});
    // True means that xmessage runs, not that its window already covers the screen.
    return cover_.waitForStarted(kStartTimeout);
}

void DesktopSession::uncoverScreen()
{
    // When xmessage ends, the X server removes its window and asks the program to paint what lay
    // beneath. That painting can still be under way when this returns.
    cover_.terminate();
    cover_.waitForFinished(kCommandTimeout);
}

}  // namespace kurvix::testing
