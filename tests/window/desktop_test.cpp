// SPDX-License-Identifier: MIT
// The real kurvix binary in a real X server: a parabola chosen from the menu
// with the mouse, typed in and plotted, then covered by another window and
// uncovered, and last the window resized; a window made too large for its
// image; a typed function chosen from the menu, typed where the caret is and
// plotted with Enter; the guided tour played from its menu item to its end, its boxes
// closed with Enter; the panel scrolled to and used at a display scale of 2;
// the program ended from outside in the middle of the tour; and, under a
// window manager, unsaved work asked about on closing and brought back after
// the program was killed.

#include <QDir>
#include <QtTest>
#include <algorithm>
#include <array>
#include <csignal>
#include <functional>
#include <optional>
#include <string_view>

#include "desktop_session.h"
#include "guided_tour_expectations.h"
#include "input/control_layout.h"
#include "input/function_kind.h"
#include "input/plot_command.h"
#include "input/unit_length_setting.h"
#include "recording_surface.h"
#include "tour_pictures.h"
#include "typical_parabola.h"

namespace kurvix::testing {

// Where the tour is when the window is closed or destroyed.
enum class TourMoment { NotStarted, InABox, InAPause };
enum class Ending { CloseRequest, Destroyed };

}  // namespace kurvix::testing

Q_DECLARE_METATYPE(kurvix::testing::TourMoment)
Q_DECLARE_METATYPE(kurvix::testing::Ending)

namespace kurvix::testing {

namespace {

constexpr QRgb kRed = qRgb(0xFF, 0x00, 0x00);

// The dots of the parabola that do not show red on the screen now.
QList<QPoint> missingDots(const DesktopSession& session)
{
    const QImage client = session.clientImage();
    QList<QPoint> missing;
    for (const QPoint& dot : visibleParabolaDots())
        if (client.pixel(dot) != kRed)
            missing << dot;
    return missing;
}

// A spot of the client area that no drawing of the tour reaches: it shows the
// background throughout.
constexpr QPoint kBackgroundSpot(600, 20);

QStringList pixelsNotShown(const QImage& client, const TourPicture& picture)
{
    return pixelsNotShown(client, picture, client.pixel(kBackgroundSpot));
}

// How many pixels above the input panel the test counts.
int pixelsAbovePanel(const QImage& client, const std::function<bool(QRgb)>& counted)
{
    int count = 0;
    for (int y = 0; y < 560; ++y)
        for (int x = 0; x < client.width(); ++x)
            count += counted(client.pixel(x, y));
    return count;
}

// What is wrong with the client image for the picture: its pixels that do not
// show, and any pixel above the panel in none of the canvas's colours, which
// another window left there, such as a box that has closed.
QStringList differences(const QImage& client, const TourPicture& picture)
{
    QStringList wrong = pixelsNotShown(client, picture);
    const QRgb background = client.pixel(kBackgroundSpot);
    QSet<QRgb> canvasColours;
    for (Ink ink : {Ink::Red, Ink::Yellow, Ink::Navy, Ink::Background})
        canvasColours.insert(colorOf(ink, background));
    if (const int stray = pixelsAbovePanel(client, [&](QRgb pixel) { return !canvasColours.contains(pixel); }))
        wrong << QStringLiteral("%1 pixels of another window").arg(stray);
    return wrong;
}

// Keeps what the screen showed when a check failed, for whoever reads the log.
QByteArray failureWithScreenshot(const DesktopSession& session, const QString& what)
{
    const QString file = QDir::current().absoluteFilePath(QStringLiteral("desktop_test_failure.png"));
    session.screen().save(file);
    return (what + QStringLiteral("; the screen is in ") + file).toLocal8Bit();
}

// A spot inside the first field the screen shows in the area: the first row
// from the top holding a run of white as long as the inside of a field at a
// display scale of 2.
std::optional<QPoint> fieldShown(const QImage& screen, const QRect& area)
{
    constexpr int fieldInside = 110;
    constexpr QRgb white = qRgb(0xFF, 0xFF, 0xFF);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int run = 0;
        for (int x = area.left(); x <= area.right(); ++x) {
            run = screen.pixel(x, y) == white ? run + 1 : 0;
            if (run == fieldInside)
                return QPoint(x - run / 2, y + 8);
        }
    }
    return std::nullopt;
}

// From the first field to each of the first three, in screen pixels at a
// display scale of 2.
constexpr std::array kDoubleScaleFieldSpacing{0, 2 * (kFieldB.x() - kFieldA.x()), 2 * (kFieldC.x() - kFieldA.x())};

int redPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == kRed;
    return count;
}

// The typical parabola shows at least a hundred of its dots in the scrolled
// window, each four screen pixels at a display scale of 2.
constexpr int kRedPixelsOfThePlot = 4 * 100;

constexpr QPoint kEmptySpot(450, 150);

// The dots "ok" sets for a typed function on the starting client area, as
// kurvix-trace draws them, that lie above the input panel (two offsets may
// share one).
QSet<QPoint> typedFunctionDotsAbovePanel(std::string_view text)
{
    Panel panel;
    selectKind(panel, FunctionKind::Typed);
    panel.setText(kFormulaField, text);
    RecordingSurface surface;
    plotSelectedKind(panel, surface, kStartingUnitLength, '.');
    QSet<QPoint> dots;
    for (const Pixel& dot : surface.pixels)
        if (dot.x >= 0 && dot.x < kStartingClientSize.width && dot.y >= 0 && dot.y < 560)
            dots << QPoint(dot.x, dot.y);
    return dots;
}

// A program that has to end ends within this time: long enough for a build
// whose sanitizers slow every step down, short enough to catch a hang.
#ifdef KURVIX_ADDRESS_SANITIZER
constexpr int kEndingDeadline = 10 * 500;
#else
constexpr int kEndingDeadline = 500;
#endif

}  // namespace

class DesktopTest : public QObject {
    Q_OBJECT

private slots:
    void parabolaSurvivesCoverAndResize()
    {
        DesktopSession session;
        QVERIFY2(session.failure().isEmpty(), qPrintable(session.failure()));
        QVERIFY2(session.launch(QStringLiteral(KURVIX_BINARY)), qPrintable(session.failure()));
        QCOMPARE(session.windowArea().topLeft(), QPoint(449, 41));
        QCOMPARE(session.windowArea().width(), 633);

        QVERIFY(session.chooseMenuItem("N7"));
        typeTypicalParabola(session);
        session.clickClient(kOkButton);

        QList<QPoint> missing;
        if (!waitFor([&] { return (missing = missingDots(session)).isEmpty(); }))
            QFAIL(failureWithScreenshot(session, QStringLiteral("%1 dots missing after ok").arg(missing.size())));
        QCOMPARE(session.clientImage().pixel(316, 280), kRed);

        QVERIFY(session.coverScreen());
        if (!waitFor([&] { return session.clientImage().pixel(316, 280) != kRed; }))
            QFAIL(failureWithScreenshot(session, QStringLiteral("the cover never showed")));
        session.uncoverScreen();
        if (!waitFor([&] { return (missing = missingDots(session)).isEmpty(); }))
            QFAIL(failureWithScreenshot(session,
                                        QStringLiteral("%1 dots missing after uncovering").arg(missing.size())));

        // A real repaint of the whole client area, at a new size: the dots stay
        // where they were.
        QVERIFY(session.resizeClientArea(QSize(800, 700)));
        if (!waitFor([&] { return (missing = missingDots(session)).isEmpty(); }))
            QFAIL(failureWithScreenshot(session,
                                        QStringLiteral("%1 dots missing after resizing").arg(missing.size())));
    }

    // 作图 › 自定义函数 puts the caret in the typed function's field: the text
    // typed there and Enter show exactly the runner's dots, and no other red.
    void typedFunctionIsTypedWhereTheCaretIsAndPlottedWithEnter()
    {
        DesktopSession session;
        QVERIFY2(session.failure().isEmpty(), qPrintable(session.failure()));
        QVERIFY2(session.launch(QStringLiteral(KURVIX_BINARY)), qPrintable(session.failure()));
        QVERIFY(session.chooseMenuItem("N21"));
        const QString text = QStringLiteral("if(x<0, -x, x^2)");
        session.typeText(text);
        session.pressKey(QStringLiteral("Return"));

        const QSet<QPoint> dots = typedFunctionDotsAbovePanel(text.toStdString());
        QVERIFY(dots.size() > 100);
        const auto shown = [&] {
            const QImage client = session.clientImage();
            return std::ranges::all_of(dots, [&](QPoint dot) { return client.pixel(dot) == kRed; }) &&
                   pixelsAbovePanel(client, [](QRgb pixel) { return pixel == kRed; }) == dots.size();
        };
        if (!waitFor(shown))
            QFAIL(failureWithScreenshot(session, QStringLiteral("the typed function's dots do not show")));
    }

    // The X server gives a window any size a program asks for. At 40000 ×
    // 40000 the toolkit's image of the window would take 6.4 GB, more than
    // the program's 4 GB of address space here: with the caret in field a,
    // whose painting crashed on the missing image, the program lives through
    // it, and the axes drawn before are still there after the shrink.
    void survivesAWindowTooLargeForItsImage()
    {
#ifdef KURVIX_ADDRESS_SANITIZER
        QSKIP("a program built with AddressSanitizer cannot start under an address-space limit");
#endif
        constexpr QRgb kYellow = qRgb(0xFF, 0xFF, 0x00);
        constexpr QPoint kOnTheYAxis(316, 10);
        DesktopSession session;
        QVERIFY2(session.failure().isEmpty(), qPrintable(session.failure()));
        QVERIFY2(session.launch(QStringLiteral("prlimit"), {},
                                {QStringLiteral("--as=4000000000"), QStringLiteral(KURVIX_BINARY)}),
                 qPrintable(session.failure()));
        session.clickClient(kFieldA);
        QVERIFY(session.chooseMenuItem("N3"));
        QVERIFY(waitFor([&] { return session.clientImage().pixel(kOnTheYAxis) == kYellow; }));

        session.askForWindowSize(QSize(40000, 40000));
        QCOMPARE(session.exitStatusWithin(3000), std::nullopt);
        QVERIFY(session.resizeClientArea(QSize(633, 640)));
        QCOMPARE(session.exitStatusWithin(500), std::nullopt);
        if (!waitFor([&] { return session.clientImage().pixel(kOnTheYAxis) == kYellow; }))
            QFAIL(failureWithScreenshot(session, QStringLiteral("the axes are gone after the shrink")));
        QVERIFY(session.chooseMenuItem("N3"));
        QCOMPARE(session.exitStatusWithin(500), std::nullopt);
        QCOMPARE(session.clientImage().pixel(kOnTheYAxis), kYellow);
    }

    // Each box is closed with Enter once it has the keyboard focus. After the
    // box before a pause closes, the step's drawing must show on the screen
    // before the next box opens, during the pause, and the closed box must not.
    void guidedTourShowsEachDrawingDuringItsPause()
    {
        DesktopSession session;
        QVERIFY2(session.failure().isEmpty(), qPrintable(session.failure()));
        QVERIFY2(session.launch(QStringLiteral(KURVIX_BINARY)), qPrintable(session.failure()));
        QSet<QString> seen = session.visibleWindowsOfProgram();
        QVERIFY(session.chooseMenuItem("N20"));

        std::size_t pause = 0;
        for (const std::string& shown : kTourShows) {
            if (shown.starts_with("pause ")) {
                showsDuringThePause(session, seen, kPicturesAtThePauses.at(pause++));
                if (QTest::currentTestFailed())
                    return;
                continue;
            }
            const QString box = session.waitForNewDialog(seen);
            if (box.isEmpty())
                QFAIL(failureWithScreenshot(session, QStringLiteral("no box for ") + QString::fromStdString(shown)));
            seen.insert(box);
            QVERIFY2(waitFor([&] { return session.focusedWindow() == box; }), shown.c_str());
            session.pressKey(QStringLiteral("Return"));
            QVERIFY2(waitFor([&] { return !session.visibleWindowsOfProgram().contains(box); }), shown.c_str());
        }
        QCOMPARE(pause, kPicturesAtThePauses.size());

        QStringList wrong;
        const bool restored = waitFor([&] {
            const QImage client = session.clientImage();
            wrong = differences(client, kPictureAfterTheTour);
            if (const int red = pixelsAbovePanel(client, [](QRgb pixel) { return pixel == kRed; }))
                wrong << QStringLiteral("%1 red pixels").arg(red);
            return wrong.isEmpty();
        });
        if (!restored)
            QFAIL(failureWithScreenshot(session, QStringLiteral("after the tour: ") + wrong.join(QStringLiteral(", "))));
        QCOMPARE(session.newDialogs(seen), QSet<QString>());
    }

    // The axes are drawn under another window, which goes away as the pause
    // begins: the picture shows before the pause is over.
    void pauseRepaintsWhatAnotherWindowCovered()
    {
        DesktopSession session;
        QVERIFY2(session.failure().isEmpty(), qPrintable(session.failure()));
        QVERIFY2(session.launch(QStringLiteral(KURVIX_BINARY)), qPrintable(session.failure()));
        QSet<QString> seen = session.visibleWindowsOfProgram();
        QVERIFY(session.chooseMenuItem("N20"));
        for (int box = 0; box < 2; ++box)
            closeNextBox(session, seen);
        const QString axesBox = waitForFocusedBox(session, seen);
        QVERIFY(session.coverScreen());
        QVERIFY(waitFor([&] { return session.clientImage().pixel(kBackgroundSpot) == qRgb(0xFF, 0xFF, 0xFF); }));
        closeBox(session, axesBox);
        session.uncoverScreen();
        showsDuringThePause(session, seen, kPicturesAtThePauses.at(0));
    }

    // At a display scale of 2 the window is larger than the 1280 × 1024
    // screen's 640 × 512 scaled pixels: it is placed and shrunk onto it, and
    // its client area scrolls. The panel, below the window's edge at first,
    // is scrolled to with the wheel and used to plot.
    void panelIsReachedAtDoubleScale()
    {
        DesktopSession session;
        QVERIFY2(session.failure().isEmpty(), qPrintable(session.failure()));
        QProcessEnvironment scaled;
        scaled.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
        QVERIFY2(session.launch(QStringLiteral(KURVIX_BINARY), scaled), qPrintable(session.failure()));
        const QRect window = session.windowArea();
        const QRect screen(QPoint(0, 0), session.screen().size());
        QVERIFY2(screen.contains(window),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(window.x()).arg(window.y()).arg(window.width()).arg(window.height())));
        QVERIFY(!fieldShown(session.screen(), window));

        session.turnWheel(window.center(), 10);
        std::optional<QPoint> fieldA;
        if (!waitFor([&] { return (fieldA = fieldShown(session.screen(), window)).has_value(); }))
            QFAIL(failureWithScreenshot(session, QStringLiteral("no field after scrolling")));
        // The quadratic function from the menu by the keyboard, as the
        // captions' glyphs at this scale are not what chooseMenuItem() looks
        // for; the click gives the window the keyboard.
        session.clickScreen(*fieldA);
        const QSet<QString> before = session.visibleWindowsOfProgram();
        for (const char* key : {"F10", "Right", "Down"})
            session.pressKey(QString::fromLatin1(key));
        QVERIFY(waitFor([&] { return session.visibleWindowsOfProgram() != before; }));
        for (const char* key : {"Down", "Down", "Down", "Return"})
            session.pressKey(QString::fromLatin1(key));
        QVERIFY(waitFor([&] { return session.visibleWindowsOfProgram() == before; }));
        const std::array coefficients{kParabolaA, kParabolaB, kParabolaC};
        for (std::size_t field = 0; field < coefficients.size(); ++field) {
            session.clickScreen(*fieldA + QPoint(kDoubleScaleFieldSpacing[field], 0));
            session.typeText(QString::fromLatin1(coefficients[field]));
        }
        session.pressKey(QStringLiteral("Return"));
        if (!waitFor([&] { return redPixels(session.screen().copy(window)) >= kRedPixelsOfThePlot; }))
            QFAIL(failureWithScreenshot(session, QStringLiteral("no curve after Enter")));
    }

    void endingFromOutsideStopsEverything_data()
    {
        QTest::addColumn<TourMoment>("moment");
        QTest::addColumn<Ending>("ending");
        QTest::newRow("close request during a box") << TourMoment::InABox << Ending::CloseRequest;
        QTest::newRow("close request during a pause") << TourMoment::InAPause << Ending::CloseRequest;
        QTest::newRow("destroyed while idle") << TourMoment::NotStarted << Ending::Destroyed;
        QTest::newRow("destroyed during a box") << TourMoment::InABox << Ending::Destroyed;
        QTest::newRow("destroyed during a pause") << TourMoment::InAPause << Ending::Destroyed;
    }
    void endingFromOutsideStopsEverything()
    {
        QFETCH(TourMoment, moment);
        QFETCH(Ending, ending);
        DesktopSession session;
        QVERIFY2(session.failure().isEmpty(), qPrintable(session.failure()));
        QVERIFY2(session.launch(QStringLiteral(KURVIX_BINARY), withoutLeakCheckAtExit()), qPrintable(session.failure()));
        if (moment != TourMoment::NotStarted) {
            QSet<QString> seen = session.visibleWindowsOfProgram();
            QVERIFY(session.chooseMenuItem("N20"));
            // The first box, then the axes' box; closing the latter starts a pause.
            for (int box = 0; box < (moment == TourMoment::InABox ? 1 : 3); ++box)
                closeNextBox(session, seen);
            if (moment == TourMoment::InABox)
                QVERIFY(!session.waitForNewDialog(seen).isEmpty());
            else
                showsDuringThePause(session, seen, kPicturesAtThePauses.at(0));
            if (QTest::currentTestFailed())
                return;
        }
        if (ending == Ending::CloseRequest)
            session.requestClose();
        else
            session.destroyMainWindow();
        const std::optional<int> status = session.exitStatusWithin(kEndingDeadline);
        if (!status)
            QFAIL(failureWithScreenshot(session, QStringLiteral("still running after %1 ms").arg(kEndingDeadline)));
        QCOMPARE(*status, 0);
    }

    void unsavedWorkIsAskedAboutAndSurvivesAKill_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGKILL") << SIGKILL;
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    // With a window manager, as a person works: Alt+F4 with unsaved work asks,
    // and Esc (取消) keeps the window and its drawing. Killed, or ended at
    // once by SIGTERM or SIGHUP, the program offers the drawing back at its
    // next start, Return restores the same picture, and of the window that
    // ended nothing is left in the state folder.
    void unsavedWorkIsAskedAboutAndSurvivesAKill()
    {
        QFETCH(int, signal);
        DesktopSession session;
        QVERIFY2(session.failure().isEmpty(), qPrintable(session.failure()));
        QVERIFY2(session.startWindowManager(QStringLiteral(KURVIX_OPENBOX)), qPrintable(session.failure()));
        QVERIFY2(session.launch(QStringLiteral(KURVIX_BINARY)), qPrintable(session.failure()));
        QVERIFY(session.chooseMenuItem("N3"));
        QVERIFY(session.chooseMenuItem("N7"));
        // The window manager gives the window the keyboard once the menu has gone.
        QVERIFY(waitFor([&] { return session.focusedWindow() == session.mainWindow(); }));
        typeTypicalParabola(session);
        session.clickClient(kOkButton);
        if (!waitFor([&] { return missingDots(session).isEmpty(); }))
            QFAIL(failureWithScreenshot(session, QStringLiteral("the parabola is not drawn")));
        const QImage drawn = pictureAbovePanel(session);

        QSet<QString> seen = session.visibleWindowsOfProgram();
        session.pressKey(QStringLiteral("alt+F4"));
        const QString box = waitForFocusedBox(session, seen);
        QVERIFY(!box.isEmpty());
        session.pressKey(QStringLiteral("Escape"));
        QVERIFY(waitFor([&] { return !session.visibleWindowsOfProgram().contains(box); }));
        QCOMPARE(session.exitStatusWithin(500), std::nullopt);
        if (!waitFor([&] { return pictureAbovePanel(session) == drawn; }))
            QFAIL(failureWithScreenshot(session, QStringLiteral("the drawing is not kept after 取消")));

        session.signalProgram(signal);
        QVERIFY(session.endedWithin(kEndingDeadline));
        QVERIFY2(session.launch(QStringLiteral(KURVIX_BINARY)), qPrintable(session.failure()));
        QSet<QString> started{session.mainWindow()};
        const QString offer = waitForFocusedBox(session, started);
        QVERIFY(!offer.isEmpty());
        closeBox(session, offer);
        if (!waitFor([&] { return pictureAbovePanel(session) == drawn; }))
            QFAIL(failureWithScreenshot(session, QStringLiteral("the drawing is not restored")));
        // The restored drawing is the new window's, in its own file.
        QTRY_COMPARE(QDir(session.stateFolder() + QStringLiteral("/kurvix")).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    // While a dynamic graph plays, Alt+F4 asks about the curves already
    // drawn, and the question takes its keys although the graph's pauses drop
    // the user's input: Escape there keeps the window, and the graph plays on.
    void closeQuestionMidGraphIsAnswered()
    {
        DesktopSession session;
        startWithTheParabolaChosen(session);
        if (QTest::currentTestFailed())
            return;
        typeTypicalParabola(session);

        QSet<QString> seen = session.visibleWindowsOfProgram();
        QVERIFY(session.chooseContextMenuItem(kEmptySpot, "dynamicGraph"));
        const QString dialog = waitForFocusedBox(session, seen);
        QVERIFY(!dialog.isEmpty());
        const QImage before = pictureAbovePanel(session);
        session.pressKey(QStringLiteral("Return"));  // 开始, from 0.5 to 3 by 0.5, half a second a curve
        if (!waitFor([&] { return pictureAbovePanel(session) != before; }))
            QFAIL(failureWithScreenshot(session, QStringLiteral("the graph does not start")));

        session.pressKey(QStringLiteral("alt+F4"));
        const QString question = waitForFocusedBox(session, seen);
        QVERIFY(!question.isEmpty());
        session.pressKey(QStringLiteral("Escape"));
        if (!waitFor([&] { return !session.visibleWindowsOfProgram().contains(question); }, 3000))
            QFAIL(failureWithScreenshot(session, QStringLiteral("the question takes no keys mid-graph")));
        QCOMPARE(session.exitStatusWithin(500), std::nullopt);
        const QImage answered = pictureAbovePanel(session);
        if (!waitFor([&] { return pictureAbovePanel(session) != answered; }, 3000))
            QFAIL(failureWithScreenshot(session, QStringLiteral("the graph stopped with the question")));
    }

    // The parabola y = x^2 - 2x - 3 read in the real window: Shift over it
    // shows the marker's label, the arrows move it along; 关键点… marks its
    // zeros, vertex and y-intercept and copies their list; 函数值表… copies
    // a table a spreadsheet pastes as two columns.
    void theParabolaIsReadOffTheScreen()
    {
        DesktopSession session;
        startWithTheParabolaChosen(session);
        if (QTest::currentTestFailed())
            return;
        for (const auto& [field, text] : {std::pair{kFieldA, "1"}, {kFieldB, "-2"}, {kFieldC, "-3"}})
            session.typeIntoField(field, QString::fromLatin1(text));
        session.clickClient(kOkButton);
        QVERIFY(waitFor([&] { return session.clientImage().pixel(336, 400) == kRed; }));

        session.pressKeyAt(QPoint(336, 395), QStringLiteral("shift"));
        std::optional<QRect> label;
        if (!waitFor([&] { return (label = areaOf(session.clientImage(), kLabelColour)).has_value(); }))
            QFAIL(failureWithScreenshot(session, QStringLiteral("Shift shows no marker")));
        for (int step = 0; step < 10; ++step)
            session.pressKey(QStringLiteral("Right"));
        std::optional<QRect> moved;
        if (!waitFor([&] {
                moved = areaOf(session.clientImage(), kLabelColour);
                return moved && moved->left() >= label->left() + 10;
            }))
            QFAIL(failureWithScreenshot(session, QStringLiteral("the arrows do not move the marker")));

        QSet<QString> seen = session.visibleWindowsOfProgram();
        QVERIFY(session.chooseContextMenuItem(kEmptySpot, "keyPoints"));
        QVERIFY(!waitForFocusedBox(session, seen).isEmpty());
        session.pressKey(QStringLiteral("alt+c"));
        QString copied;
        const QString keyPoints = QStringLiteral("零点\t-1\t0\ny 轴截距\t0\t-3\n极小值\t1\t-4\n零点\t3\t0\n");
        if (!waitFor([&] { return (copied = session.clipboardText()) == keyPoints; }))
            QFAIL(qPrintable(QStringLiteral("key points copied as ") + copied));
        session.pressKey(QStringLiteral("Escape"));
        for (const QPoint point : {QPoint(296, 320), QPoint(316, 380), QPoint(336, 400), QPoint(376, 320)})
            if (!waitFor([&] { return areaOf(session.clientImage().copy(QRect(point - QPoint(6, 6), QSize(13, 13))),
                                              kMarkColour).has_value(); }))
                QFAIL(failureWithScreenshot(session, QStringLiteral("no mark at (%1, %2)").arg(point.x()).arg(point.y())));

        QVERIFY(session.chooseContextMenuItem(kEmptySpot, "valueTable"));
        QVERIFY(!waitForFocusedBox(session, seen).isEmpty());
        session.pressKey(QStringLiteral("alt+l"));  // 列表, x from -5 to 5 by 1
        session.pressKey(QStringLiteral("alt+c"));
        if (!waitFor([&] { return (copied = session.clipboardText()).startsWith(QStringLiteral("x\ty\n-5\t32\n")); }))
            QFAIL(qPrintable(QStringLiteral("the table copied as ") + copied));
        const QStringList lines = copied.trimmed().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 12);
        for (const QString& line : lines)
            QCOMPARE(line.split(QLatin1Char('\t')).size(), 2);
        QCOMPARE(lines.last(), QStringLiteral("5\t12"));
    }

private:
    // The program under a window manager, the parabola chosen from the menu
    // and the window with the keyboard.
    static void startWithTheParabolaChosen(DesktopSession& session)
    {
        QVERIFY2(session.failure().isEmpty(), qPrintable(session.failure()));
        QVERIFY2(session.startWindowManager(QStringLiteral(KURVIX_OPENBOX)), qPrintable(session.failure()));
        QVERIFY2(session.launch(QStringLiteral(KURVIX_BINARY)), qPrintable(session.failure()));
        QVERIFY(session.chooseMenuItem("N7"));
        QVERIFY(waitFor([&] { return session.focusedWindow() == session.mainWindow(); }));
    }
    // The marker's label and the marks, in colours of their own.
    static constexpr QRgb kLabelColour = qRgb(0xFF, 0xFF, 0xE1);
    static constexpr QRgb kMarkColour = qRgb(0x00, 0x80, 0x00);
    // Where the image shows the colour, or nothing.
    static std::optional<QRect> areaOf(const QImage& image, QRgb colour)
    {
        QRect area;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == colour)
                    area |= QRect(x, y, 1, 1);
        return area.isNull() ? std::nullopt : std::optional<QRect>(area);
    }

    // The client area above the input panel, where no caret blinks.
    static QImage pictureAbovePanel(const DesktopSession& session)
    {
        return session.clientImage().copy(0, 0, kStartingClientSize.width, 560);
    }
    void closeNextBox(DesktopSession& session, QSet<QString>& seen)
    {
        const QString box = waitForFocusedBox(session, seen);
        if (!box.isEmpty())
            closeBox(session, box);
    }
    QString waitForFocusedBox(const DesktopSession& session, QSet<QString>& seen)
    {
        const QString box = session.waitForNewDialog(seen);
        seen.insert(box);
        if (box.isEmpty() || !waitFor([&] { return session.focusedWindow() == box; })) {
            QTest::qFail("no box takes the keyboard", __FILE__, __LINE__);
            return {};
        }
        return box;
    }
    void closeBox(DesktopSession& session, const QString& box)
    {
        session.pressKey(QStringLiteral("Return"));
        QVERIFY(waitFor([&] { return !session.visibleWindowsOfProgram().contains(box); }));
    }

    // The screen is watched until it shows the picture, and nothing of another
    // window over the canvas, or until the next box opens.
    void showsDuringThePause(const DesktopSession& session, const QSet<QString>& seen, const TourPicture& picture)
    {
        QStringList wrong;
        bool nextBoxOpen = false;
        waitFor([&] {
            wrong = differences(session.clientImage(), picture);
            nextBoxOpen = !session.newDialogs(seen).isEmpty();  // looked at after the screen
            return wrong.isEmpty() || nextBoxOpen;
        });
        if (!wrong.isEmpty() || nextBoxOpen)
            QFAIL(failureWithScreenshot(session, QString::fromUtf8(picture.drawing) +
                                                     (wrong.isEmpty() ? QStringLiteral(": shown only after its pause")
                                                                      : QStringLiteral(": ") + wrong.join(QStringLiteral(", ")))));
    }
};

}  // namespace kurvix::testing

QTEST_GUILESS_MAIN(kurvix::testing::DesktopTest)
#include "desktop_test.moc"
