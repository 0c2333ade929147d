// SPDX-License-Identifier: MIT
// The canvas (Canvas) on the offscreen platform: the commands' pixels in the
// picture it keeps, those it drops under the controls and outside the client
// area, blanking, and what a repaint or a resize shows.

#include <QSet>
#include <QtTest>
#include <limits>

#include "typical_parabola.h"
#include "window_fixture.h"

namespace kurvix::testing {

// Tests work on two views of one canvas: pictureAt reads the picture it keeps, where a pixel
// nothing was drawn to reads 0, and shownAt reads what appears on screen, where that pixel has the
// background colour. Drawing goes in either through menu items and buttons, as a user would do it,
// or straight through form_->surface() when a test needs one exact pixel or rectangle.
class CanvasTest : public WindowFixture {
    Q_OBJECT

private:
    // Chooses the curve with N7, fills its three coefficients and draws with Button1. The curve is
    // in the picture on return, so callers can compare pixels at once.
    void plotTypicalParabola()
    {
        trigger("N7");
        type(ControlId::Edit1, QString::fromLatin1(kParabolaA));
        type(ControlId::Edit2, QString::fromLatin1(kParabolaB));
        type(ControlId::Edit3, QString::fromLatin1(kParabolaC));
        press(ControlId::Button1);
    }

private slots:
    // Qt Test runs init and cleanup around each test function and each data row, so a row starts
    // with an empty picture and the panel shown. The exact counts of red pixels and tiles below
    // depend on this.
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void plotPutsTheParabolaIntoThePicture()
    {
        plotTypicalParabola();
        const std::vector<QPoint> dots = visibleParabolaDots();
        // Without this check an empty list would let the loop below pass without comparing a
        // pixel.
        QVERIFY(!dots.empty());
        for (const QPoint& dot : dots)
            QCOMPARE(pictureAt(dot.x(), dot.y()), kRed);
        // A fixed point beside the computed ones: at 20 pixels a unit from the origin at (316,
        // 320), row 280 is (320 - 280) / 20 = 2 units up on the vertical axis.
        QCOMPARE(pictureAt(316, 280), kRed);
        // Two offsets can meet on one pixel.
        const QSet<QPoint> distinct(dots.begin(), dots.end());
        QCOMPARE(redDotsInPicture(), static_cast<int>(distinct.size()));
        // Lets a pending repaint run before the screen is compared with the picture.
        QCoreApplication::processEvents();
        QCOMPARE(shownAt(316, 280), kRed);
    }

    void axesAreDrawnOverTheCurve()
    {
        plotTypicalParabola();
        trigger("N3");
        // The axes cross at (316, 320). Columns 0 and 632 are the first and last of the 633-pixel
        // client area, so the horizontal axis must reach both edges.
        QCOMPARE(pictureAt(316, 10), kYellow);
        QCOMPARE(pictureAt(0, 320), kYellow);
        QCOMPARE(pictureAt(632, 320), kYellow);
        // Horizontal-axis ticks cover rows 317 to 321, vertical ones columns 314 to 318.
        QCOMPARE(pictureAt(336, 317), kNavy);
        QCOMPARE(pictureAt(336, 321), kNavy);
        // One pixel past the tick is still unset, so a tick one pixel too long fails here. The
        // check at column 319 does the same for the vertical axis.
        QCOMPARE(pictureAt(336, 322), 0u);
        QCOMPARE(pictureAt(314, 300), kNavy);
        QCOMPARE(pictureAt(318, 300), kNavy);
        QCOMPARE(pictureAt(319, 300), 0u);
        // The parabola's vertex column crosses a tick at row 280: the tick wins.
        QCOMPARE(pictureAt(316, 280), kNavy);
    }

    // Blanking stores the button colour as it is at that moment. A palette changed afterwards must
    // not recolour pixels already blanked, so the second setPalette leaves the first colour in the
    // picture.
    void blankingResolvesTheButtonFaceWhenSet()
    {
        plotTypicalParabola();
        QPalette palette = form_->canvas().palette();
        palette.setColor(QPalette::Button, QColor(0x12, 0x34, 0x56));
        form_->canvas().setPalette(palette);
        trigger("N5");
        QCOMPARE(pictureAt(316, 280), qRgb(0x12, 0x34, 0x56));
        palette.setColor(QPalette::Button, QColor(0x65, 0x43, 0x21));
        form_->canvas().setPalette(palette);
        QCOMPARE(pictureAt(316, 280), qRgb(0x12, 0x34, 0x56));
        // Blanking also has to replace the curve: a red dot left anywhere would count here.
        QCOMPARE(redDotsInPicture(), 0);
    }

    // Rows sit on both sides of each edge. QRect::right() and bottom() are the last pixels inside,
    // so adding 1 gives the first one outside.
    void pixelsUnderControlsAreDropped_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("panelShown");
        QTest::addColumn<bool>("drawn");
        const QRect client = startingClientArea();
        const QRect panel = placementOf(ControlId::Panel1);
        const QRect showButton = placementOf(ControlId::Button3);
        QTest::newRow("above the panel") << QPoint(panel.left(), panel.top() - 1) << true << true;
        QTest::newRow("panel's top-left") << panel.topLeft() << true << false;
        QTest::newRow("panel's bottom-right") << panel.bottomRight() << true << false;
        QTest::newRow("right of the panel") << QPoint(panel.right() + 1, 600) << true << true;
        QTest::newRow("below the panel") << QPoint(panel.left(), panel.bottom() + 1) << true << true;
        QTest::newRow("client's last pixel") << client.bottomRight() << true << true;
        QTest::newRow("hidden panel's area") << QPoint(10, 600) << false << true;
        QTest::newRow("show button's top-left") << showButton.topLeft() << false << false;
        QTest::newRow("show button's bottom-right") << showButton.bottomRight() << false << false;
        QTest::newRow("left of the show button") << QPoint(showButton.left() - 1, 600) << false << true;
        QTest::newRow("right of the show button") << QPoint(showButton.right() + 1, 600) << false << true;
        QTest::newRow("below the show button") << QPoint(500, showButton.bottom() + 1) << false << true;
        QTest::newRow("left of the client") << QPoint(-1, 0) << true << false;
        QTest::newRow("above the client") << QPoint(0, -1) << true << false;
        QTest::newRow("right of the client") << QPoint(client.right() + 1, 0) << true << false;
        QTest::newRow("below the client") << QPoint(0, client.bottom() + 1) << true << false;
        // Extreme coordinates check that the bounds test and the storage lookup cope with the ends
        // of the int range.
        QTest::newRow("far away") << QPoint(std::numeric_limits<int>::max(), std::numeric_limits<int>::min())
                                  << false << false;
    }
    // Draws one red pixel and expects it kept or dropped by what covers the point at that moment.
    // Button2 hides the panel and Button3 brings it back, so the later press reverses the row's
    // state.
    void pixelsUnderControlsAreDropped()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, panelShown);
        QFETCH(bool, drawn);
        if (!panelShown)
            press(ControlId::Button2);
        form_->surface().setPixel(point.x(), point.y(), Color::Red);
        QCOMPARE(redDotsInPicture(), drawn ? 1 : 0);
        // Storage only where something was drawn.
        QCOMPARE(form_->canvas().picture().tileCount(), drawn ? std::size_t(1) : std::size_t(0));
        // Dropped, not hidden: uncovering the spot shows the background.
        press(panelShown ? ControlId::Button2 : ControlId::Button3);
        // The screen is compared only where the canvas itself is visible after the switch. For
        // "hidden panel's area" the panel is back over (10, 600), childAt finds it, and the
        // comparison is skipped.
        if (form_->canvas().rect().contains(point) && !form_->canvas().childAt(point))
            QCOMPARE(shownAt(point.x(), point.y()), drawn ? kRed : background());
    }

    // A rectangle reaching far beyond the client area is compared with the
    // client's part of it, which can be set pixel by pixel.
    void fillSetsWhatPixelByPixelWould_data()
    {
        QTest::addColumn<QPoint>("origin");
        QTest::addColumn<QSize>("extent");  // of the filled rectangle, which QRect cannot hold
        QTest::addColumn<QRect>("pixelByPixel");
        QTest::addColumn<bool>("panelShown");
        constexpr int kMax = std::numeric_limits<int>::max();
        constexpr int kMin = std::numeric_limits<int>::min();
        const QRect client = startingClientArea();
        // Adds each case twice, with the panel shown and hidden, because the area closed to
        // drawing differs between the two.
        const auto row = [](const char* name, QPoint origin, QSize extent, QRect pixelByPixel) {
            for (const bool shown : {true, false}) {
                const QByteArray state = shown ? " (panel shown)" : " (panel hidden)";
                QTest::newRow(name + state) << origin << extent << pixelByPixel << shown;
            }
        };
        row("blank square", {0, 0}, {801, 801}, {0, 0, 801, 801});
        row("over the panel's top right corner", {550, 550}, {20, 20}, {550, 550, 20, 20});
        row("over the show button", {470, 575}, {100, 30}, {470, 575, 100, 30});
        // Columns and rows -5 to 4 are asked for, of which the client area holds 0 to 4, so 25
        // pixels are set.
        row("from beyond the top left", {-5, -5}, {10, 10}, {-5, -5, 10, 10});
        row("no width", {10, 10}, {0, 5}, {10, 10, 0, 5});
        // 600 plus the largest int does not fit an int, so a right edge computed in int would
        // overflow. The expected part runs from (600, 600) to the client's last pixel.
        row("to the largest coordinates", {600, 600}, {kMax, kMax},
            {600, 600, client.width() - 600, client.height() - 600});
        row("over the whole client and far beyond", {-1000, -1000}, {kMax, kMax}, client);
        // The smallest int plus the largest is -1, so the rectangle ends before column 0 and
        // nothing may be set.
        row("from the smallest coordinates", {kMin, kMin}, {kMax, kMax}, {});
    }
    // Fills the same area twice, first by the plain route in yellow, then by the canvas's own fill
    // in red, and compares the two results.
    void fillSetsWhatPixelByPixelWould()
    {
        QFETCH(QPoint, origin);
        QFETCH(QSize, extent);
        QFETCH(QRect, pixelByPixel);
        QFETCH(bool, panelShown);
        if (!panelShown)
            press(ControlId::Button2);
        Surface& surface = form_->surface();
        // The qualified name bypasses virtual dispatch and runs the base class's fillRect, which
        // gives the reference result. A call through surface alone would test the canvas's version
        // against itself.
        surface.Surface::fillRect(pixelByPixel.x(), pixelByPixel.y(), pixelByPixel.width(),
                                  pixelByPixel.height(), Color::Yellow);
        // The expected image is the reference with yellow turned red. The red fill then goes over
        // the yellow pixels, so one it misses stays yellow and one it sets too many is red only in
        // the result; either breaks the comparison.
        QImage expected = form_->canvas().snapshot();
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                if (expected.pixel(x, y) == kYellow)
                    expected.setPixel(x, y, kRed);
        surface.fillRect(origin.x(), origin.y(), extent.width(), extent.height(), Color::Red);
        QCOMPARE(form_->canvas().snapshot(), expected);
    }

    // Blanks in three states: panel shown, hidden and shown again. What is covered is judged at
    // each blanking, not once for the window.
    void blankingFollowsThePanel()
    {
        const QPoint underPanel(10, 600);
        const QPoint underShowButton = placementOf(ControlId::Button3).center();
        // The point must lie under the panel but clear of the show button, or hiding the panel
        // would not uncover it.
        QVERIFY(placementOf(ControlId::Panel1).contains(underPanel));
        QVERIFY(!placementOf(ControlId::Button3).contains(underPanel));
        trigger("N5");
        QCOMPARE(pictureAt(underPanel.x(), underPanel.y()), 0u);
        press(ControlId::Button2);
        trigger("N5");
        QCOMPARE(pictureAt(underPanel.x(), underPanel.y()), background());
        // With the panel hidden, the show button still keeps its own spot from being blanked.
        QCOMPARE(pictureAt(underShowButton.x(), underShowButton.y()), 0u);
        press(ControlId::Button3);
        trigger("N5");
        QCOMPARE(pictureAt(underShowButton.x(), underShowButton.y()), 0u);
    }

    void pictureSurvivesRepaintAndResize()
    {
        form_->surface().setPixel(316, 280, Color::Red);
        form_->surface().setPixel(600, 500, Color::Yellow);
        form_->repaint();
        QCOMPARE(shownAt(316, 280), kRed);
        QCOMPARE(shownAt(600, 500), kYellow);

        // What the form adds around the canvas, so that resizing the form gives the canvas an
        // exact size.
        const QSize frame = form_->size() - form_->canvas().size();
        // At 300 by 200 both pixels, (316, 280) and (600, 500), are outside the canvas. They come
        // back after growing only if shrinking does not crop the picture.
        form_->resize(frame + QSize(300, 200));
        // A resize may take effect later, so this waits for the canvas to reach the size before
        // going on.
        QTRY_COMPARE(form_->canvas().size(), QSize(300, 200));
        form_->resize(frame + QSize(900, 800));
        QTRY_COMPARE(form_->canvas().size(), QSize(900, 800));
        QCOMPARE(shownAt(316, 280), kRed);
        QCOMPARE(shownAt(600, 500), kYellow);
        QCOMPARE(shownAt(850, 750), background());
        QCOMPARE(shownAt(316, 281), background());

        // (850, 750) was outside the starting client area of 633 by 640. Drawing there now
        // succeeds because the limit follows the canvas's present size.
        form_->surface().setPixel(850, 750, Color::Navy);
        QCOMPARE(pictureAt(850, 750), kNavy);
        QCOMPARE(shownAt(850, 750), kNavy);
    }
};

}  // namespace kurvix::testing

// Supplies a main that creates a QApplication first, which widgets need. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(kurvix::testing::CanvasTest)
#include "canvas_test.moc"
