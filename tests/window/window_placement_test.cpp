// SPDX-License-Identifier: MIT
// Where the window goes on the screen: at its starting place when all of it
// fits there, otherwise moved, and shrunk only when larger, onto the
// available part of the screen.

#include <QtTest>

#include "app/window_placement.h"
#include "window_fixture.h"

namespace kurvix::testing {

class WindowPlacementTest : public WindowFixture {
    Q_OBJECT

private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    // On the test's 1280 x 1024 screen the whole window fits at its place.
    void windowOpensAtItsStartingPlace() { QCOMPARE(form_->pos(), QPoint(449, 41)); }

    void frameIsKeptOnTheScreen_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("placed");
        const QRect screen(0, 0, 1280, 1024);
        QTest::newRow("fits") << QRect(449, 41, 635, 683) << screen << QRect(449, 41, 635, 683);
        QTest::newRow("fills the screen exactly") << screen << screen << screen;
        QTest::newRow("beyond the right edge") << QRect(449, 41, 1266, 700) << screen << QRect(14, 41, 1266, 700);
        QTest::newRow("beyond the bottom") << QRect(449, 41, 635, 1000) << screen << QRect(449, 24, 635, 1000);
        QTest::newRow("beyond the top left") << QRect(-20, -5, 635, 683) << screen << QRect(0, 0, 635, 683);
        QTest::newRow("taller than the screen")
            << QRect(449, 41, 1268, 1347) << screen << QRect(12, 0, 1268, 1024);
        QTest::newRow("available area with a panel")
            << QRect(449, 41, 635, 683) << QRect(0, 30, 800, 570) << QRect(165, 30, 635, 570);
    }
    void frameIsKeptOnTheScreen()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QRect, placed);
        QCOMPARE(frameOnScreen(frame, available), placed);
    }
};

}  // namespace kurvix::testing

QTEST_MAIN(kurvix::testing::WindowPlacementTest)
#include "window_placement_test.moc"
