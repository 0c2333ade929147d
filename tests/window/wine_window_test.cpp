// SPDX-License-Identifier: MIT
// The window built for Windows, kurvix.exe, under wine in a real X server,
// worked with the same clicks and keys as the Linux window in another: what the
// two draw must be the same pixels, step by step and after the guided tour;
// and a close request or 系统 › 退出 ends the Windows program with status 0.
//
// KURVIX_WINDOWS_WINDOW names kurvix.exe. Wine keeps its state in WINEPREFIX
// when that is set, else in a prefix made for this run.

#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "app/recovery_file.h"
#include "desktop_session.h"
#include "guided_tour_expectations.h"
#include "input/controls.h"
#include "tour_pictures.h"
#include "typical_parabola.h"

namespace kurvix::testing {

namespace {

const QString kWine = QStringLiteral(KURVIX_WINE64);
const QString kWineServer = QStringLiteral(KURVIX_WINESERVER);

constexpr QRgb kRed = qRgb(0xFF, 0x00, 0x00);
constexpr QRgb kYellow = qRgb(0xFF, 0xFF, 0x00);
constexpr QRgb kWhite = qRgb(0xFF, 0xFF, 0xFF);
// Never drawn on by the steps below or by the tour.
constexpr QPoint kBackgroundSpot(600, 20);
// On the vertical axis between two ticks, under the input panel.
constexpr QPoint kAxisUnderThePanel(316, 610);

// The pixels of the client image that show a drawing: those under no control
// on screen and not of the background's colour; the rest are transparent. The
// controls and the background take their colours from the platform's style,
// the drawing does not.
QImage drawnPixels(const QImage& client, bool panelShown)
{
    const QRgb background = client.pixel(kBackgroundSpot);
    const PixelRect covered = controlInfo(panelShown ? ControlId::Panel1 : ControlId::Button3).geometry;
    QImage drawn(client.size(), QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    for (int y = 0; y < client.height(); ++y)
        for (int x = 0; x < client.width(); ++x)
            if (!covered.contains(x, y) && client.pixel(x, y) != background)
                drawn.setPixel(x, y, client.pixel(x, y));
    return drawn;
}

QString described(QRgb pixel)
{
    return qAlpha(pixel) == 0 ? QStringLiteral("nothing")
                              : QStringLiteral("#%1").arg(pixel & RGB_MASK, 6, 16, QLatin1Char('0'));
}

// How the drawn pixels of the two client images differ: their number and the
// first few.
QStringList drawingDifferences(const QImage& linuxClient, const QImage& windowsClient, bool panelShown)
{
    const QImage onLinux = drawnPixels(linuxClient, panelShown);
    const QImage onWindows = drawnPixels(windowsClient, panelShown);
    if (onLinux.size() != onWindows.size())
        return {QStringLiteral("client areas of different sizes")};
    QStringList differences;
    int count = 0;
    for (int y = 0; y < onLinux.height(); ++y)
        for (int x = 0; x < onLinux.width(); ++x)
            if (onLinux.pixel(x, y) != onWindows.pixel(x, y) && ++count <= 5)
                differences << QStringLiteral("(%1, %2) shows %3 on Linux, %4 on Windows")
                                   .arg(x)
                                   .arg(y)
                                   .arg(described(onLinux.pixel(x, y)), described(onWindows.pixel(x, y)));
    if (count > 0)
        differences.prepend(QStringLiteral("%1 drawn pixels differ").arg(count));
    return differences;
}

// A step of work done the same way in both windows, and what shows that its
// drawing is on the screen.
struct Step {
    const char* what;
    std::function<void(DesktopSession&)> act;
    std::function<bool(const QImage&)> shown;
    bool panelShown;
};

const std::vector<Step>& scenario()
{
    static const std::vector<Step> steps = {
        {"the axes", [](DesktopSession& session) { QVERIFY(session.chooseMenuItem("N3")); },
         [](const QImage& client) { return client.pixel(316, 105) == kYellow; }, true},
        {"the parabola 0.3, -3, 2 typed and plotted with ok",
         [](DesktopSession& session) {
             QVERIFY(session.chooseMenuItem("N7"));
             typeTypicalParabola(session);
             session.clickClient(kOkButton);
         },
         [](const QImage& client) {
             return std::ranges::all_of(visibleParabolaDots(), [&](QPoint dot) { return client.pixel(dot) == kRed; });
         },
         true},
        {"the panel hidden", [](DesktopSession& session) { session.clickClient(centreOf(ControlId::Button2)); },
         [](const QImage& client) { return client.pixel(kFieldA) != kWhite; }, false},
        {"the canvas blanked with the panel hidden", [](DesktopSession& session) { QVERIFY(session.chooseMenuItem("N5")); },
         [](const QImage& client) { return client.pixel(316, 105) != kYellow; }, false},
        {"the axes drawn with the panel hidden, under it too",
         [](DesktopSession& session) { QVERIFY(session.chooseMenuItem("N3")); },
         [](const QImage& client) { return client.pixel(kAxisUnderThePanel) == kYellow; }, false},
        {"the panel shown again", [](DesktopSession& session) { session.clickClient(centreOf(ControlId::Button3)); },
         [](const QImage& client) { return client.pixel(kFieldA) == kWhite; }, true},
    };
    return steps;
}

QByteArray failureWithScreens(const DesktopSession& linuxSession, const DesktopSession& windowsSession,
                              const QString& what)
{
    const QString linuxFile = QDir::current().absoluteFilePath(QStringLiteral("wine_test_failure_linux.png"));
    const QString windowsFile = QDir::current().absoluteFilePath(QStringLiteral("wine_test_failure_windows.png"));
    linuxSession.screen().save(linuxFile);
    windowsSession.screen().save(windowsFile);
    return (what + QStringLiteral("; the screens are in ") + linuxFile + QStringLiteral(" and ") + windowsFile)
        .toLocal8Bit();
}

// Closes the box the way that works with or without a window manager: wine
// gives the keyboard to a box only once it is clicked.
bool closeBox(DesktopSession& session, const QString& box)
{
    session.clickScreen(session.windowGeometry(box).topLeft() + QPoint(8, 8));
    session.pressKey(QStringLiteral("Return"));
    return waitFor([&] { return !session.visibleWindowsOfProgram().contains(box); }, 5000);
}

}  // namespace

class WineWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        windowsProgram_ = qEnvironmentVariable("KURVIX_WINDOWS_WINDOW");
        QVERIFY2(QFileInfo(windowsProgram_).isFile(), "KURVIX_WINDOWS_WINDOW names no kurvix.exe");
        if (!qEnvironmentVariableIsSet("WINEPREFIX")) {
            QVERIFY(prefixFolder_.isValid());
            wineEnvironment_.insert(QStringLiteral("WINEPREFIX"), prefixFolder_.path());
        }
        wineEnvironment_.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
        // Making a prefix takes longer than a window is given to appear.
        QProcess boot;
        boot.setProcessEnvironment(withWine());
        boot.start(kWine, {QStringLiteral("wineboot"), QStringLiteral("--init")});
        QVERIFY(boot.waitForFinished(120000));
        QCOMPARE(boot.exitCode(), 0);
        endWine();
        forgetUnsavedDrawings();
    }

    // Ending wine kills a window with its drawing unsaved, which the next
    // start would offer back: each test starts without one.
    void cleanup()
    {
        endWine();
        forgetUnsavedDrawings();
    }

    void drawsTheLinuxWindowsPixels()
    {
        DesktopSession linuxSession;
        DesktopSession windowsSession;
        launchBoth(linuxSession, windowsSession);
        if (QTest::currentTestFailed())
            return;
        for (const Step& step : scenario()) {
            for (DesktopSession* session : {&linuxSession, &windowsSession}) {
                step.act(*session);
                if (QTest::currentTestFailed())
                    return;
                if (!waitFor([&] { return step.shown(session->clientImage()); }))
                    QFAIL(failureWithScreens(linuxSession, windowsSession,
                                             QStringLiteral("%1: not shown").arg(QString::fromLatin1(step.what))));
            }
            expectSameDrawing(linuxSession, windowsSession, step.panelShown, QString::fromLatin1(step.what));
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Both tours are played box by box side by side; each box is closed once
    // it shows.
    void guidedTourRunsToItsEnd()
    {
        DesktopSession linuxSession;
        DesktopSession windowsSession;
        launchBoth(linuxSession, windowsSession);
        if (QTest::currentTestFailed())
            return;
        std::array<QSet<QString>, 2> seen{linuxSession.visibleWindowsOfProgram(),
                                          windowsSession.visibleWindowsOfProgram()};
        QVERIFY(linuxSession.chooseMenuItem("N20"));
        QVERIFY(windowsSession.chooseMenuItem("N20"));
        for (const std::string& shown : kTourShows) {
            if (shown.starts_with("pause "))
                continue;
            std::size_t side = 0;
            for (DesktopSession* session : {&linuxSession, &windowsSession}) {
                const QString box = session->waitForNewDialog(seen.at(side));
                if (box.isEmpty())
                    QFAIL(failureWithScreens(linuxSession, windowsSession,
                                             QStringLiteral("no box for ") + QString::fromStdString(shown)));
                seen.at(side++).insert(box);
                QVERIFY2(closeBox(*session, box), shown.c_str());
            }
        }
        QVERIFY(waitFor([&] {
            return pixelsNotShown(windowsSession.clientImage(), kPictureAfterTheTour,
                                  windowsSession.clientImage().pixel(kBackgroundSpot))
                .isEmpty();
        }));
        expectSameDrawing(linuxSession, windowsSession, true, QStringLiteral("after the tour"));
        QCOMPARE(windowsSession.newDialogs(seen.at(1)), QSet<QString>());
    }

    void closingEndsTheProgram_data()
    {
        QTest::addColumn<bool>("fromTheMenu");
        QTest::newRow("a close request") << false;
        QTest::newRow("系统 › 退出") << true;
    }

    void closingEndsTheProgram()
    {
        QFETCH(bool, fromTheMenu);
        DesktopSession session;
        QVERIFY2(session.failure().isEmpty(), qPrintable(session.failure()));
        QVERIFY2(session.launch(kWine, wineEnvironment_, {windowsProgram_}), qPrintable(session.failure()));
        if (fromTheMenu)
            QVERIFY(session.chooseMenuItem("N6"));
        else
            session.requestClose();
        QCOMPARE(session.exitStatusWithin(10000), std::optional<int>(0));
    }

private:
    // Ends what wine keeps running for the prefix, its desktop among it: the
    // desktop stays on the display it started on, and wine shows the windows
    // of every later program there, so each session needs its own.
    void endWine() const
    {
        QProcess server;
        server.setProcessEnvironment(withWine());
        server.start(kWineServer, {QStringLiteral("-k")});
        server.waitForFinished(30000);
        server.start(kWineServer, {QStringLiteral("-w")});
        server.waitForFinished(30000);
    }

    // The recovery files are in the state folder under each of the prefix's
    // users' %LOCALAPPDATA%.
    void forgetUnsavedDrawings() const
    {
        const QDir users(withWine().value(QStringLiteral("WINEPREFIX")) + QStringLiteral("/drive_c/users"));
        for (const QString& user : users.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QDir(windowsRecoveryFolder(users.filePath(user + QStringLiteral("/AppData/Local")))).removeRecursively();
    }

    QProcessEnvironment withWine() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(wineEnvironment_);
        return environment;
    }

    void launchBoth(DesktopSession& linuxSession, DesktopSession& windowsSession)
    {
        QVERIFY2(linuxSession.failure().isEmpty(), qPrintable(linuxSession.failure()));
        QVERIFY2(windowsSession.failure().isEmpty(), qPrintable(windowsSession.failure()));
        QVERIFY2(linuxSession.launch(QStringLiteral(KURVIX_BINARY)), qPrintable(linuxSession.failure()));
        QVERIFY2(windowsSession.launch(kWine, wineEnvironment_, {windowsProgram_}), qPrintable(windowsSession.failure()));
    }

    // The screens are read again until they agree, or for a few seconds: a
    // window may still be painting.
    static void expectSameDrawing(const DesktopSession& linuxSession, const DesktopSession& windowsSession,
                                  bool panelShown, const QString& what)
    {
        QStringList differences;
        const bool same = waitFor([&] {
            differences = drawingDifferences(linuxSession.clientImage(), windowsSession.clientImage(), panelShown);
            return differences.isEmpty();
        }, 5000);
        if (!same)
            QFAIL(failureWithScreens(linuxSession, windowsSession,
                                     what + QStringLiteral(": ") + differences.join(QStringLiteral("; "))));
    }

    QString windowsProgram_;
    QTemporaryDir prefixFolder_;
    QProcessEnvironment wineEnvironment_;
};

}  // namespace kurvix::testing

QTEST_GUILESS_MAIN(kurvix::testing::WineWindowTest)
#include "wine_window_test.moc"
