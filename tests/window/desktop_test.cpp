// The real kurvix binary in a real X server: a parabola chosen from the menu
// with the mouse, typed in and plotted, then covered by another window and
// uncovered, and last the window resized.

#include <QtTest>

#include "desktop_session.h"
#include "typical_parabola.h"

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

// Keeps what the screen showed when a check failed, for whoever reads the log.
QByteArray failureWithScreenshot(const DesktopSession& session, const QString& what)
{
    const QString file = QDir::current().absoluteFilePath(QStringLiteral("desktop_test_failure.png"));
    session.screen().save(file);
    return (what + QStringLiteral("; the screen is in ") + file).toLocal8Bit();
}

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
        for (const auto& [field, text] : {std::pair{kFieldA, kParabolaA}, {kFieldB, kParabolaB}, {kFieldC, kParabolaC}})
            session.typeIntoField(field, QString::fromLatin1(text));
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
};

}  // namespace kurvix::testing

QTEST_GUILESS_MAIN(kurvix::testing::DesktopTest)
#include "desktop_test.moc"
