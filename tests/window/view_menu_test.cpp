// SPDX-License-Identifier: MIT
// The 查看 menu in the window: where it stands, its items off at first start,
// the curves shown and copied in their colours while the picture keeps its
// red, and the choices kept by the settings and by a drawing file.

#include <QMenu>
#include <QFile>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

#include "view/curve_colours.h"
#include "window_fixture.h"

namespace kurvix::testing {

// Drives the window through its menu items, fields and buttons and checks what the view choices
// change: the canvas as painted, the copied snapshot and the files written, while the picture
// underneath keeps its red. Each test function gets its own window from init() and loses it in
// cleanup(), but the choices outlive the window, so cleanup() clears them too.
class ViewMenuTest : public WindowFixture {
    Q_OBJECT

private:
    // Horizontal lines y = 2 and y = 4: rows 280 and 240 from column 17 to 617.
    void plotTwoLines()
    {
        for (const char* b : {"2", "4"}) {
            trigger("N4");
            // With a = 0 the line is level, so b alone sets its row: b = 2 gives 320 - 2 * 20 =
            // 280.
            type(ControlId::Edit1, QStringLiteral("0"));
            type(ControlId::Edit2, QString::fromLatin1(b));
            press(ControlId::Button1);
        }
    }
    QStringList checkedItems() const
    {
        // The names come in the order of kViewItems, not in the order of clicking, so the lists
        // the tests expect must follow the table.
        QStringList checked;
        for (const ViewItemInfo& item : kViewItems)
            if (form_->viewMenu().action(item.item).isChecked())
                checked << QString::fromUtf8(item.menuItem.data(), static_cast<qsizetype>(item.menuItem.size()));
        return checked;
    }

private slots:
    void init() { openWindow(); }
    void cleanup()
    {
        // Must come before the window goes: the choices are kept for the next start, and one left
        // on would make the next test open with it checked.
        form_->core().setView({});
        closeWindow();
    }

    void standsBetweenDrawingAndHelpWithEveryItemOff()
    {
        QStringList menus;
        for (const QAction* action : form_->menuBar()->actions())
            menus << action->text();
        QCOMPARE(menus, (QStringList{QStringLiteral("系统"), QStringLiteral("作图"), QStringLiteral("查看"),
                                     QStringLiteral("帮助")}));
        for (const ViewItemInfo& item : kViewItems)
            QVERIFY(form_->viewMenu().action(item.item).isCheckable());
        QCOMPARE(checkedItems(), QStringList());
    }

    void showsAndCopiesEachCurveInItsColourWhileThePictureStaysRed()
    {
        plotTwoLines();
        QCOMPARE(shownAt(100, 240), kRed);
        trigger("V2");
        QCOMPARE(checkedItems(), QStringList{QStringLiteral("V2")});
        // The table packs a colour as 0xRRGGBB; qRgb() adds the opaque alpha that grabbed pixels
        // carry, without which the comparison would fail.
        const QRgb second = qRgb((kCurveColours[1] >> 16) & 0xFF, (kCurveColours[1] >> 8) & 0xFF, kCurveColours[1] & 0xFF);
        QCOMPARE(shownAt(100, 280), kRed);
        QCOMPARE(shownAt(100, 240), second);
        QCOMPARE(form_->canvas().snapshot().pixel(100, 240), second);
        QCOMPARE(pictureAt(100, 240), kRed);
        // Undone, the second line goes; redone, it has its colour again.
        QVERIFY(!form_->drawing().undo());
        QCOMPARE(shownAt(100, 240), background());
        QVERIFY(!form_->drawing().redo());
        QCOMPARE(shownAt(100, 240), second);
        trigger("V2");
        QCOMPARE(shownAt(100, 240), kRed);
    }

    void theLegendCanBeDraggedAndGoesBackToItsCornerWhenTurnedOff()
    {
        plotTwoLines();
        trigger("V3");
        // Looks the box up afresh on each call, since dragging and toggling change it. Call it
        // only while V3 is on, because it dereferences the legend.
        const auto legendBox = [this] { return form_->canvas().shownView()->legend->box; };
        const PixelRect corner = legendBox();
        const QPoint grabbed(corner.left + 5, corner.top + 5);
        QTest::mousePress(&form_->canvas(), Qt::LeftButton, {}, grabbed);
        QTest::mouseMove(&form_->canvas(), grabbed + QPoint(-200, 150));
        QTest::mouseRelease(&form_->canvas(), Qt::LeftButton, {}, grabbed + QPoint(-200, 150));
        // The box moves by the mouse's path and does not jump to the pointer: grabbed 5 pixels
        // inside its corner, it keeps that offset.
        QCOMPARE(legendBox().left, corner.left - 200);
        QCOMPARE(legendBox().top, corner.top + 150);
        // The copy shows it where it was dragged.
        QCOMPARE(form_->canvas().snapshot().pixel(corner.left - 199, corner.top + 151), qRgb(0xFF, 0xFF, 0xFF));
        trigger("V3");
        trigger("V3");
        QCOMPARE(legendBox().left, corner.left);
    }

    void savesTheLegendAndTheNumbersAsTextInAnSvg()
    {
        trigger("N3");
        plotTwoLines();
        trigger("V3");
        trigger("V4");
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("lesson.svg"));
        QVERIFY(form_->pictureExport().saveTo(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        // The brackets tie each text to the whole content of an element, so a -5 or 10 within
        // coordinates does not count.
        for (const char* text : {">y=2<", ">y=4<", ">-5<", ">10<"})
            QVERIFY2(svg.contains(text), text);
    }

    void keepsTheChoicesForTheNextStartAndInADrawingFile()
    {
        trigger("V3");
        trigger("V5");
        closeWindow();
        openWindow();
        QCOMPARE(checkedItems(), (QStringList{QStringLiteral("V3"), QStringLiteral("V5")}));

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("lesson.kurvix"));
        plotTwoLines();
        QVERIFY(form_->drawingFiles().saveTo(path));
        // Changes the choices both ways, to V5 and V6, so opening the file must turn V3 back on
        // and V6 off.
        trigger("V3");
        trigger("V6");
        QVERIFY(form_->drawingFiles().openFrom(path));
        QCOMPARE(checkedItems(), (QStringList{QStringLiteral("V3"), QStringLiteral("V5")}));
    }
};

}  // namespace kurvix::testing

QTEST_MAIN(kurvix::testing::ViewMenuTest)
#include "view_menu_test.moc"
