// SPDX-License-Identifier: MIT
// Where the window goes on the screen: at its starting place when all of it
// fits there, otherwise moved, and shrunk only when larger, onto the
// available part of the screen. How large any window may be: no larger than
// the image the toolkit keeps of it can be.

#include <QtTest>

#include "app/backing_store_guard.h"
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

    // Made shorter, the window shows a vertical scroll bar: where the screen
    // has room it is made wider by the bar, so that no horizontal one shows.
    void shorterFrameMakesRoomForItsScrollBar_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("placed");
        QTest::newRow("room beside") << QRect(0, 0, 1280, 600) << QRect(449, 0, 650, 600);
        QTest::newRow("room only when moved") << QRect(0, 0, 1090, 600) << QRect(440, 0, 650, 600);
        QTest::newRow("no room") << QRect(0, 0, 640, 600) << QRect(0, 0, 640, 600);
    }
    void shorterFrameMakesRoomForItsScrollBar()
    {
        QFETCH(QRect, available);
        QFETCH(QRect, placed);
        QCOMPARE(frameOnScreen(QRect(449, 41, 635, 1000), available, 15), placed);
    }

    void sizeIsBoundByWhatItsImageCanHave_data()
    {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<qreal>("devicePixelRatio");
        QTest::addColumn<quint64>("memory");  // the most the program can allocate
        QTest::addColumn<bool>("kept");
        constexpr quint64 plenty = quint64{1} << 40;
        QTest::newRow("an ordinary window") << QSize(800, 600) << 1.0 << plenty << true;
        QTest::newRow("long and thin") << QSize(40000, 500) << 1.0 << plenty << true;
        QTest::newRow("beyond 256 MiB of image") << QSize(40000, 40000) << 1.0 << plenty << false;
        QTest::newRow("beyond the memory left") << QSize(8000, 6000) << 1.0 << quint64{200000000} << false;
        QTest::newRow("at a display scale of 2") << QSize(5000, 6000) << 2.0 << plenty << false;
    }
    void sizeIsBoundByWhatItsImageCanHave()
    {
        QFETCH(QSize, requested);
        QFETCH(qreal, devicePixelRatio);
        QFETCH(quint64, memory);
        QFETCH(bool, kept);
        const auto canAllocate = [memory](std::uint64_t bytes) { return bytes <= memory; };
        const auto imageFits = [&](QSize size) {
            const auto bytes = quint64(size.width() * devicePixelRatio) * quint64(size.height() * devicePixelRatio) * 4;
            return bytes <= quint64{8192} * 8192 * 4 && 2 * bytes <= memory;
        };
        const QSize bound = backedSize(requested, devicePixelRatio, canAllocate);
        QCOMPARE(bound == requested, kept);
        QVERIFY(imageFits(bound));
        QVERIFY(!imageFits(bound * 1.01) || kept);
        QCOMPARE(qRound(1000.0 * bound.width() / bound.height()), qRound(1000.0 * requested.width() / requested.height()));
    }

    void noSizeWhenMemoryHasRunOut()
    {
        QVERIFY(backedSize(QSize(800, 600), 1.0, [](std::uint64_t) { return false; }).isEmpty());
    }
};

}  // namespace kurvix::testing

QTEST_MAIN(kurvix::testing::WindowPlacementTest)
#include "window_placement_test.moc"
