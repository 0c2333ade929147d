// SPDX-License-Identifier: MIT
// 动态作图… in the window, on the offscreen platform: a family of sines and
// a moving one against the curves typed by hand, its refusals, Escape and
// closing in the middle, and no graph without a kind or in the unit-length
// setting.

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include "window_fixture.h"

namespace kurvix::testing {

// Drives the dynamic graph dialog and its playback inside a real window and compares the outcome
// with curves made through the ordinary fields and button. A test selects a kind and types its
// coefficients, fills the dialog and accepts it, then calls play, which draws with the values the
// dialog last accepted. The fixture's boxes_ and shows_ record the message boxes and pauses that
// the checks count, while whilePaused_ and whileBoxOpen_ let a test act in the middle of a run, so
// they have to be set before play.
class DynamicGraphTest : public WindowFixture {
    Q_OBJECT

private:
    // The sine a = 1, b = 1, c = 0, d = 0 selected.
    void selectSine()
    {
        trigger("sin1");
        type(ControlId::Edit1, QStringLiteral("1"));
        type(ControlId::Edit2, QStringLiteral("1"));
        type(ControlId::Edit3, QStringLiteral("0"));
        type(ControlId::Edit4, QStringLiteral("0"));
    }
    // The amplitude from 0.5 to 3 by 0.5, accepted as the user would.
    void askForAmplitudes(bool family, int pause = 0)
    {
        DynamicGraphDialog& dialog = form_->dynamicGraph().dialog();
        // Four coefficients are offered before one is picked by index: 0 is a, the one typed into
        // Edit1.
        dialog.offerCoefficients(4);
        dialog.coefficient().setCurrentIndex(0);
        dialog.from().setText(QStringLiteral("0.5"));
        dialog.to().setText(QStringLiteral("3"));
        dialog.stepOrCount().setCurrentIndex(0);
        dialog.stepOrCountText().setText(QStringLiteral("0.5"));
        dialog.pause().setValue(pause);
        (family ? dialog.family() : dialog.moving()).setChecked(true);
        dialog.accept();
        // A failing QCOMPARE returns from this helper only; the calling test records the failure
        // and still goes on to play.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    // Gives the reference picture from a fresh window, so nothing played earlier is on its canvas.
    // The old window is closed here, so a caller must take its own snapshot first.
    QImage typedByHand(const QStringList& amplitudes)
    {
        closeWindow();
        openWindow();
        selectSine();
        for (const QString& amplitude : amplitudes) {
            type(ControlId::Edit1, amplitude);
            press(ControlId::Button1);
        }
        return form_->canvas().snapshot();
    }

private slots:
    // Qt Test runs this pair around every test function and every data row, so each row starts
    // with a new window.
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void aFamilyAndAMovingCurveDrawWhatTypingDoes()
    {
        for (const bool family : {true, false}) {
            closeWindow();
            openWindow();
            whilePaused_ = [] {};
            selectSine();
            askForAmplitudes(family, 200);
            form_->dynamicGraph().play();
            // From 0.5 to 3 by 0.5 is six curves, with a pause between neighbours but none after
            // the last: five.
            QCOMPARE(shows_, std::vector<std::string>(5, "pause 200"));
            QCOMPARE(control<QLineEdit>(ControlId::Edit1)->text(), QStringLiteral("3"));
            const QImage played = form_->canvas().snapshot();
            // A family leaves all six curves standing, while the moving curve must leave only its
            // last position, a = 3, with no trace of the earlier five.
            const QStringList amplitudes = family ? QStringList{QStringLiteral("0.5"), QStringLiteral("1"),
                                                                QStringLiteral("1.5"), QStringLiteral("2"),
                                                                QStringLiteral("2.5"), QStringLiteral("3")}
                                                  : QStringList{QStringLiteral("3")};
            QCOMPARE(played, typedByHand(amplitudes));
        }
    }

    void refusesWhatWouldDrawNothingOrTooMuch_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("box");
        QTest::newRow("step 0") << QStringLiteral("3") << QStringLiteral("0") << QStringLiteral("步长不能为 0。");
        QTest::newRow("a billion curves")
            << QStringLiteral("1000000000") << QStringLiteral("1")
            << QStringLiteral("从起点到终点按这个步长要画 1000 条以上的曲线；至多 1000 条。");
        QTest::newRow("no number") << QStringLiteral("x") << QStringLiteral("1")
                                   << QStringLiteral("终点须是不带指数、至多 30 位数字的小数，如 -1.5；“x”不是。");
    }
    void refusesWhatWouldDrawNothingOrTooMuch()
    {
        QFETCH(QString, to);
        QFETCH(QString, step);
        QFETCH(QString, box);
        DynamicGraphDialog& dialog = form_->dynamicGraph().dialog();
        // Set beforehand so that the check after accept shows that the refused input did not close
        // the dialog as accepted.
        dialog.setResult(QDialog::Rejected);
        dialog.to().setText(to);
        dialog.stepOrCountText().setText(step);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(boxes_.size(), std::size_t{1});
        QCOMPARE(boxes_[0].text, box);
        QCOMPARE(boxes_[0].icon, QMessageBox::Critical);
    }

    void namesTheValuesTheKindRefusesInOneBox()
    {
        whilePaused_ = [] {};
        trigger("N17");
        type(ControlId::Edit1, QStringLiteral("1"));
        type(ControlId::Edit2, QStringLiteral("10"));
        type(ControlId::Edit3, QStringLiteral("1"));
        type(ControlId::Edit4, QStringLiteral("0"));
        DynamicGraphDialog& dialog = form_->dynamicGraph().dialog();
        dialog.offerCoefficients(4);
        // Index 2 is c, which runs through 1, 2 and 3. The value 1 draws without complaint; 2 and
        // 3 fail, and both must be gathered into a single box after the run instead of one box
        // each.
        dialog.coefficient().setCurrentIndex(2);
        dialog.from().setText(QStringLiteral("1"));
        dialog.to().setText(QStringLiteral("3"));
        dialog.stepOrCountText().setText(QStringLiteral("1"));
        dialog.accept();
        form_->dynamicGraph().play();
        QCOMPARE(boxes_.size(), std::size_t{1});
        QCOMPARE(boxes_[0].text, QStringLiteral("以下 2 个 c 值无法作图，已跳过：\nc = 2：Invalid floating point "
                                                "operation.\nc = 3：Invalid floating point operation."));
    }

    void escapeStopsTheGraphAndClosingEndsIt()
    {
        selectSine();
        askForAmplitudes(true, 10'000);
        // The key arrives while play is still running, so play has to process events during its
        // pauses. Edit1 still at 0.5 afterwards shows that the graph stopped at the first of its
        // six values.
        QTimer::singleShot(50, form_.get(), [this] { QTest::keyClick(form_.get(), Qt::Key_Escape); });
        QElapsedTimer clock;
        clock.start();
        form_->dynamicGraph().play();
        QVERIFY(clock.elapsed() < 5'000);
        QCOMPARE(control<QLineEdit>(ControlId::Edit1)->text(), QStringLiteral("0.5"));

        // The curves drawn are unsaved work: closing asks, and letting it go
        // ends the graph at once.
        whileBoxOpen_ = [](QMessageBox& box) { box.button(QMessageBox::Discard)->click(); };
        // Closes the window from inside play, which then has to return promptly with the form
        // hidden but not destroyed, as the checks below still use it. The question box opens
        // within this close call, hence its handler is installed first.
        whilePaused_ = [this] { form_->close(); };
        clock.restart();
        form_->dynamicGraph().play();
        QVERIFY(clock.elapsed() < 5'000);
        QVERIFY(!form_->isVisible());
        QCOMPARE(boxes_.size(), std::size_t{1});
        QCOMPARE(boxes_[0].icon, QMessageBox::Question);
    }

    // None chosen yet, or the unit-length setting open over the kind chosen.
    void wantsAKindFirst_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::newRow("no kind chosen") << QStringList{};
        // The order matters: sin1 chooses a kind, then N19 opens the unit-length setting over it,
        // so a chosen kind alone is not enough.
        QTest::newRow("the unit length being set") << QStringList{QStringLiteral("sin1"), QStringLiteral("N19")};
    }
    void wantsAKindFirst()
    {
        QFETCH(QStringList, items);
        for (const QString& item : items)
            trigger(item.toLatin1().constData());
        // The refusal has to come as the one recorded box, before any values are asked for.
        form_->dynamicGraph().ask();
        QCOMPARE(boxes_.size(), std::size_t{1});
        QCOMPARE(boxes_[0].text, QStringLiteral("请先在“作图”菜单中选择函数类型，再作动态图。"));
    }
};

}  // namespace kurvix::testing

// The tests create widgets, which need the QApplication this macro sets up; the guiless variant
// would not do.
QTEST_MAIN(kurvix::testing::DynamicGraphTest)
#include "dynamic_graph_test.moc"
