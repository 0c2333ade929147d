// SPDX-License-Identifier: MIT
// The window on an offscreen screen of 640 × 512 pixels, smaller than the
// window (as a 1280 × 1024 screen at a display scale of 2): the window is
// shrunk onto the screen and its client area scrolls, keeping its starting
// size, so that the panel can be reached and plots land where they land on a
// large screen.

#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <memory>

#include "app/Unit1.h"
#include "typical_parabola.h"

Q_DECLARE_METATYPE(kurvix::ControlId)

namespace kurvix::testing {

namespace {

constexpr QRgb kRed = qRgb(0xFF, 0x00, 0x00);
constexpr QSize kStartingClient(633, 640);

class NoBoxes final : public BoxPresenter {
public:
    void present(QMessageBox&) override {}
};

class NoSleep final : public Sleeper {
public:
    void sleepFor(std::chrono::milliseconds) override {}
};

}  // namespace

class SmallScreenTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form_;

    QWidget* control(ControlId id) { return &form_->control(id); }
    QScrollArea& view() { return *qobject_cast<QScrollArea*>(form_->centralWidget()); }
    // The part of the control the view shows, in the window's coordinates.
    QRect shownPart(ControlId id)
    {
        QWidget* widget = control(id);
        const QRect onViewport(widget->mapTo(view().viewport(), QPoint(0, 0)), widget->size());
        const QRect shown = onViewport & view().viewport()->rect();
        return QRect(view().viewport()->mapTo(form_.get(), shown.topLeft()), shown.size());
    }
    // Clicks the control where the window shows it, as a user's click lands.
    void clickShown(ControlId id)
    {
        const QPoint spot = shownPart(id).center();
        QWidget* target = form_->childAt(spot);
        QCOMPARE(target, control(id));
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(form_.get(), spot));
    }

private slots:
    void init()
    {
        form_ = std::make_unique<TForm1>(std::make_unique<NoBoxes>(), std::make_unique<NoSleep>());
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }
    void cleanup() { form_.reset(); }

    void windowLiesOnTheScreenWithTheStartingClientArea()
    {
        const QRect available = form_->screen()->availableGeometry();
        QCOMPARE(available.size(), QSize(640, 512));
        QVERIFY(available.contains(form_->frameGeometry()));
        QCOMPARE(form_->canvas().size(), kStartingClient);
        QCOMPARE(form_->surface().clientWidth(), 633);
        QCOMPARE(form_->surface().clientHeight(), 640);
        QVERIFY(view().verticalScrollBar()->isVisible());
        QCOMPARE(view().verticalScrollBar()->value(), 0);  // it opens on the drawing's top
        QVERIFY(shownPart(ControlId::Panel1).isEmpty());
    }

    void panelIsReachedByScrolling_data()
    {
        QTest::addColumn<ControlId>("id");
        for (ControlId id : {ControlId::Edit1, ControlId::Edit2, ControlId::Edit3, ControlId::Edit4,
                             ControlId::Button1, ControlId::Button2})
            QTest::newRow(controlName(id).data()) << id;
    }
    void panelIsReachedByScrolling()
    {
        QFETCH(ControlId, id);
        view().ensureWidgetVisible(control(id));
        QCOMPARE(shownPart(id).size(), control(id)->size());
        QCOMPARE(form_->childAt(shownPart(id).center()), control(id));
    }

    // Tab from the last field to the first brings the first into view.
    void tabScrollsToTheField()
    {
        control(ControlId::Edit4)->setFocus();
        view().verticalScrollBar()->setValue(0);
        QVERIFY(shownPart(ControlId::Edit1).isEmpty());
        QTest::keyClick(control(ControlId::Edit4), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control(ControlId::Edit1));
        QCOMPARE(shownPart(ControlId::Edit1).size(), control(ControlId::Edit1)->size());
    }

    // 作图 › 自定义函数 gives its field the caret, and the view scrolls to it:
    // what is typed there shows.
    void typedFunctionFieldIsScrolledIntoViewWithTheCaret()
    {
        view().verticalScrollBar()->setValue(0);
        QVERIFY(shownPart(ControlId::Edit5).isEmpty());
        form_->findChild<QAction*>(QStringLiteral("N21"))->trigger();
        QCOMPARE(QApplication::focusWidget(), control(ControlId::Edit5));
        QCOMPARE(shownPart(ControlId::Edit5).size(), control(ControlId::Edit5)->size());
    }

    // Typed and plotted through the scrolled view: the dots are where a
    // 633 × 640 client area puts them.
    void plotLandsWhereItDoesOnALargeScreen()
    {
        form_->findChild<QAction*>(QStringLiteral("N7"))->trigger();
        for (const auto& [field, text] : {std::pair{ControlId::Edit1, kParabolaA},
                                          {ControlId::Edit2, kParabolaB}, {ControlId::Edit3, kParabolaC}}) {
            view().ensureWidgetVisible(control(field));
            clickShown(field);
            if (QTest::currentTestFailed())
                return;
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(text));
        }
        QCOMPARE(qobject_cast<QLineEdit*>(control(ControlId::Edit3))->text(), QString::fromLatin1(kParabolaC));
        view().ensureWidgetVisible(control(ControlId::Button1));
        clickShown(ControlId::Button1);

        const QImage shown = form_->canvas().grab().toImage();
        const std::vector<QPoint> dots = visibleParabolaDots();
        QVERIFY(!dots.empty());
        for (const QPoint& dot : dots)
            QVERIFY2(shown.pixel(dot) == kRed, qPrintable(QStringLiteral("%1, %2").arg(dot.x()).arg(dot.y())));
        QCOMPARE(form_->canvas().snapshot().size(), kStartingClient);
    }

    // Enlarged, the canvas fills the view with no scroll bar; made smaller, it
    // keeps the starting size and the view scrolls.
    void canvasGrowsWithTheWindowButNeverShrinks()
    {
        form_->resize(form_->size() + QSize(300, 300));
        QTRY_COMPARE(view().viewport()->size(), view().size());  // no scroll bar
        QCOMPARE(form_->canvas().size(), view().size());
        QVERIFY(form_->canvas().width() > kStartingClient.width());
        QVERIFY(form_->canvas().height() > kStartingClient.height());

        form_->resize(QSize(300, 200));
        QTRY_VERIFY(view().verticalScrollBar()->isVisible());
        QVERIFY(view().horizontalScrollBar()->isVisible());
        QCOMPARE(form_->canvas().size(), kStartingClient);
    }
};

}  // namespace kurvix::testing

QTEST_MAIN(kurvix::testing::SmallScreenTest)
#include "small_screen_test.moc"
