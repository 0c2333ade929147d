// SPDX-License-Identifier: MIT
// The 查看 menu in the real kurvix binary under Xvfb: 彩色曲线 and 图例 turned
// on from the menu show y = 2^x, y = log(2, x) and y = x in three colours with
// a legend, and the choices are there again after the program is restarted.

#include <QtTest>

#include "desktop_session.h"
#include "view/curve_colours.h"

namespace kurvix::testing {

namespace {

QRgb shownColour(std::size_t n)
{
    const std::uint32_t rgb = kCurveColours[n];
    return qRgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

void plot(DesktopSession& session, const char* kindItem, std::initializer_list<const char*> fields)
{
    QVERIFY(session.chooseMenuItem(kindItem));
    const QPoint places[] = {kFieldA, kFieldB, kFieldC, kFieldD};
    int field = 0;
    for (const char* text : fields)
        session.typeIntoField(places[field++], QString::fromLatin1(text));
    session.clickClient(kOkButton);
}

int whitePixelsInTopCorners(const QImage& client)
{
    int white = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < client.width(); ++x)
            white += client.pixel(x, y) == qRgb(0xFF, 0xFF, 0xFF);
    return white;
}

}  // namespace

class DesktopViewTest : public QObject {
    Q_OBJECT

private slots:
    void colouredCurvesWithTheirLegendSurviveARestart()
    {
        DesktopSession session;
        QVERIFY2(session.failure().isEmpty(), qPrintable(session.failure()));
        QVERIFY2(session.launch(QStringLiteral(KURVIX_BINARY), withoutLeakCheckAtExit()), qPrintable(session.failure()));
        QVERIFY(session.chooseMenuItem("V2"));
        QVERIFY(session.chooseMenuItem("V3"));
        session.requestClose();
        QCOMPARE(session.exitStatusWithin(10000), std::optional<int>(0));

        QVERIFY2(session.launch(QStringLiteral(KURVIX_BINARY)), qPrintable(session.failure()));
        plot(session, "N17", {"1", "2", "1", "0"});
        plot(session, "N14", {"1", "2", "1", "0"});
        plot(session, "N4", {"1", "0"});
        // At 20 pixels a unit from the centre (316.5, 320): log₂(4) = 2 at
        // (396, 280), x = 5 at (416, 220), 2^-3 near the axis at (256, 318).
        QVERIFY(waitFor([&] { return session.clientImage().pixel(416, 220) == shownColour(2); }));
        const QImage client = session.clientImage();
        QCOMPARE(client.pixel(396, 280), shownColour(1));
        QCOMPARE(client.pixel(256, 318), shownColour(0));
        QVERIFY(whitePixelsInTopCorners(client) > 1000);
    }
};

}  // namespace kurvix::testing

QTEST_GUILESS_MAIN(kurvix::testing::DesktopViewTest)
#include "desktop_view_test.moc"
