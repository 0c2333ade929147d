// SPDX-License-Identifier: MIT
// Reading the curves in the window, on the offscreen platform: the trace's
// marker and its keys, the key points marked over the picture and listed,
// the table of values copied and saved.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "app/reading_dialogs.h"
#include "window_fixture.h"

namespace kurvix::testing {

class CurveReadingTest : public WindowFixture {
    Q_OBJECT

private:
    void plot(const char* kind, const QStringList& fields)
    {
        trigger(kind);
        for (int field = 0; field < fields.size(); ++field)
            type(kCoefficientFields[static_cast<std::size_t>(field)], fields[field]);
        press(ControlId::Button1);
    }
    // y = x^2 - 2x - 3 on the starting client area: centre (316.5, 320), 20 pixels a unit.
    void plotParabola() { plot("N7", {QStringLiteral("1"), QStringLiteral("-2"), QStringLiteral("-3")}); }
    CurveReading& reading() { return form_->curveReading(); }
    void shiftMoveTo(QPoint point)
    {
        Canvas& canvas = form_->canvas();
        QMouseEvent move(QEvent::MouseMove, point, canvas.mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                         Qt::ShiftModifier);
        QApplication::sendEvent(&canvas, &move);
    }
    void key(Qt::Key key) { QTest::keyClick(&form_->canvas(), key); }
    static QString tableText(const QTableWidget& table)
    {
        QStringList lines;
        for (int row = 0; row < table.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < table.columnCount(); ++column)
                cells << table.item(row, column)->text();
            lines << cells.join(QLatin1Char(' '));
        }
        return lines.join(QLatin1Char('\n'));
    }

private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void shiftSnapsTheMarkerAndTheArrowsMoveIt()
    {
        plotParabola();
        plot("N4", {QStringLiteral("1"), QStringLiteral("0")});  // y = x, above the parabola at x near 1
        // The client area is 633 wide: its centre lies between two columns,
        // and the marker reads the offsets the sweep computed, x = i/20, the
        // vertex included, never the x halfway between two of them.
        shiftMoveTo(QPoint(336, 395));
        QVERIFY(reading().marker());
        QCOMPARE(reading().markerText(), QStringLiteral("x = 1，y = -4"));
        key(Qt::Key_Right);
        QCOMPARE(reading().markerText(), QStringLiteral("x = 1.05，y = -3.9975"));
        key(Qt::Key_Up);
        QCOMPARE(reading().markerText(), QStringLiteral("x = 1.05，y = 1.05"));
        key(Qt::Key_Up);  // round again to the parabola, the lowest
        QCOMPARE(reading().markerText(), QStringLiteral("x = 1.05，y = -3.9975"));
        key(Qt::Key_Left);
        key(Qt::Key_Left);
        QCOMPARE(reading().markerText(), QStringLiteral("x = 0.95，y = -3.9975"));
        reading().moveAlong(400);  // past the columns drawn
        QCOMPARE(reading().markerText(), QStringLiteral("x = 20.95，y = 无定义"));
        key(Qt::Key_Escape);
        QVERIFY(!reading().marker());
    }

    // Shift is also how a field's capitals and exponents are typed: with a
    // field at the keyboard the marker shows and the field keeps the keys.
    void shiftWhileTypingLeavesTheFieldItsKeys()
    {
        plotParabola();
        auto* field = control<QLineEdit>(ControlId::Edit1);
        QApplication::setActiveWindow(form_.get());
        field->setFocus();
        if (QApplication::focusWidget() != field)
            QSKIP("the platform gives no widget the keyboard");
        QVERIFY(reading().traceAt(QPoint(336, 400)));
        QCOMPARE(QApplication::focusWidget(), field);
        reading().traceFromMenu();
        QVERIFY(QApplication::focusWidget() != field);
    }

    // 跟踪 is chosen with the pointer on the menu's item, away from where the
    // menu was asked for on the curve: the marker goes where it was asked.
    void traceFromTheMenuIsWhereTheMenuWasAskedFor()
    {
        plotParabola();
        Canvas& canvas = form_->canvas();
        const QPoint asked(336, 400);
        QTimer::singleShot(0, form_.get(), [] {
            if (QWidget* menu = QApplication::activePopupWidget())
                menu->close();
        });
        QContextMenuEvent request(QContextMenuEvent::Mouse, asked, canvas.mapToGlobal(asked));
        QApplication::sendEvent(&canvas, &request);
        QCursor::setPos(canvas.mapToGlobal(QPoint(400, 500)));
        reading().traceFromMenu();
        QVERIFY(reading().marker());
        QCOMPARE(reading().markerText(), QStringLiteral("x = 1，y = -4"));
    }

    void theMarkerShowsOverThePictureNotInIt()
    {
        plotParabola();
        const QImage before = form_->canvas().snapshot();
        QVERIFY(reading().traceAt(QPoint(336, 400)));
        QCOMPARE(form_->canvas().snapshot(), before);
        QVERIFY(form_->canvas().grab().toImage() != before);
    }

    void keyPointsAreListedMarkedAndCopied()
    {
        plotParabola();
        const QImage before = form_->canvas().snapshot();
        QTimer::singleShot(0, form_.get(), [this] { reading().keyPointsDialog().reject(); });
        reading().showKeyPoints();
        KeyPointsDialog& dialog = reading().keyPointsDialog();
        QCOMPARE(tableText(dialog.pointList()),
                 QStringLiteral("零点 -1 0\ny 轴截距 0 -3\n极小值 1 -4\n零点 3 0"));
        QCOMPARE(reading().marks().size(), std::size_t{4});
        // The marks are part of the view, which copies, files and prints
        // show: a ring round the minimum (1, -4) at (337, 400), its text beside it.
        const std::optional<ViewScene> view = form_->canvas().shownView();
        QVERIFY(view);
        QCOMPARE(view->marks.size(), std::size_t{4});
        QCOMPARE(view->marks[2].at, (CurvePoint{337, 400}));
        QCOMPARE(QString::fromStdString(view->marks[2].label.text), QStringLiteral("极小值 (1, -4)"));
        QCOMPARE(form_->canvas().snapshot().pixel(333, 400), qRgb(0x00, 0x80, 0x00));
        key(Qt::Key_Escape);
        QCOMPARE(form_->canvas().snapshot(), before);
        dialog.copy();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("零点\t-1\t0\ny 轴截距\t0\t-3\n极小值\t1\t-4\n零点\t3\t0\n"));
    }

    // Marks read off a curve since undone are not shown, nor copied.
    void theMarksGoWithTheirCurve()
    {
        const QImage blank = form_->canvas().snapshot();
        plotParabola();
        QTimer::singleShot(0, form_.get(), [this] { reading().keyPointsDialog().reject(); });
        reading().showKeyPoints();
        QVERIFY(form_->canvas().shownView());
        form_->drawingFiles().undo();
        QVERIFY(!form_->canvas().shownView());
        QVERIFY(reading().marks().empty());
        QCOMPARE(form_->canvas().snapshot(), blank);
    }

    void keyPointsGiveTheIntersectionsWithAChosenCurve()
    {
        plot("N4", {QStringLiteral("-2"), QStringLiteral("3")});
        plot("N4", {QStringLiteral("1"), QStringLiteral("-3")});
        QTimer::singleShot(0, form_.get(), [this] {
            KeyPointsDialog& dialog = reading().keyPointsDialog();
            dialog.otherCurve().setCurrentIndex(1);
            dialog.reject();
        });
        reading().showKeyPoints();
        QVERIFY(tableText(reading().keyPointsDialog().pointList()).contains(QStringLiteral("交点 2 -1")));
    }

    // A typed curve reads as the others do, and the dialog names it by its
    // text, so that two typed curves are told apart.
    void aTypedCurveIsReadAndNamedByItsText()
    {
        trigger("N21");
        type(kFormulaField, QStringLiteral("x^2"));
        press(ControlId::Button1);
        type(kFormulaField, QStringLiteral("x+a"));
        type(kCoefficientFields[0], QStringLiteral("2"));
        press(ControlId::Button1);
        QTimer::singleShot(0, form_.get(), [this] {
            KeyPointsDialog& dialog = reading().keyPointsDialog();
            dialog.otherCurve().setCurrentIndex(1);
            dialog.reject();
        });
        reading().showKeyPoints();
        KeyPointsDialog& dialog = reading().keyPointsDialog();
        QCOMPARE(dialog.otherCurve().itemText(1), QStringLiteral("第 1 条：y=x^2"));
        QCOMPARE(tableText(dialog.pointList()),
                 QStringLiteral("零点 -2 0\ny 轴截距 0 2\n交点 -1 1\n交点 2 4"));
    }

    void noCurveNoReading()
    {
        reading().showKeyPoints();
        reading().showTable();
        QCOMPARE(boxes_.size(), std::size_t{2});
        QCOMPARE(boxes_[0].text, QStringLiteral("画布上还没有曲线。"));
    }

    void theTableIsListedCopiedAndSavedAsCsv()
    {
        plot("N14", {QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("0")});
        ValueTableDialog& dialog = reading().tableDialog();
        QTimer::singleShot(0, form_.get(), [&dialog] {
            dialog.from().setText(QStringLiteral("-1"));
            dialog.to().setText(QStringLiteral("1"));
            dialog.step().setText(QStringLiteral("0.5"));
            dialog.list();
            dialog.reject();
        });
        reading().showTable();
        QCOMPARE(tableText(dialog.table()),
                 QStringLiteral("-1 无定义\n-0.5 无定义\n0 无定义\n0.5 -0.3010299957\n1 0"));
        dialog.copy();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("x\ty\n-1\t无定义\n-0.5\t无定义\n0\t无定义\n0.5\t-0.3010299957\n1\t0\n"));
        const QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("表.csv"));
        QVERIFY(dialog.saveTo(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("\xEF\xBB\xBFx,y\r\n-1,") + QStringLiteral("无定义").toUtf8() +
                                     "\r\n-0.5," + QStringLiteral("无定义").toUtf8() + "\r\n0," +
                                     QStringLiteral("无定义").toUtf8() + "\r\n0.5,-0.3010299957\r\n1,0\r\n");
        QVERIFY(!dialog.saveTo(folder.path()));  // a folder: refused with a box, nothing written
        QCOMPARE(boxes_.size(), std::size_t{1});
    }

    void aTableTooLongIsRefused()
    {
        plotParabola();
        ValueTableDialog& dialog = reading().tableDialog();
        QTimer::singleShot(0, form_.get(), [&dialog] {
            dialog.from().setText(QStringLiteral("0"));
            dialog.to().setText(QStringLiteral("10000"));
            dialog.step().setText(QStringLiteral("1"));
            dialog.list();
            dialog.reject();
        });
        reading().showTable();
        QCOMPARE(dialog.table().rowCount(), 0);
        QCOMPARE(boxes_.size(), std::size_t{1});
        QCOMPARE(boxes_[0].text, QStringLiteral("从起点到终点按这个步长超过 10000 行；函数值表至多 10000 行。"));
    }
};

}  // namespace kurvix::testing

QTEST_MAIN(kurvix::testing::CurveReadingTest)
#include "curve_reading_test.moc"
