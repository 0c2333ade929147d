// SPDX-License-Identifier: MIT
// Keyboard access to the window on the offscreen platform: Tab over the
// controls that show, Enter on the fields and buttons, the arrows stepping a
// coefficient or a number of the typed function, F10 to the menu bar.

#include <QApplication>
#include <QLineEdit>
#include <QWheelEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>
#include <initializer_list>
#include <utility>

#include "window_fixture.h"

namespace kurvix::testing {

class KeyboardAccessTest : public WindowFixture {
    Q_OBJECT

private:
    void activate()
    {
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }
    // Where the focus is after each of `count` presses of Tab.
    QStringList focusAfterTabs(int count)
    {
        QStringList focused;
        for (int press = 0; press < count; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            focused << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
        }
        return focused;
    }

    // The picture of one plot of the kind with these texts typed, in a window
    // opened afresh.
    QImage plottedInANewWindow(const char* kind, std::initializer_list<std::pair<ControlId, const char*>> texts)
    {
        closeWindow();
        openWindow();
        trigger(kind);
        for (const auto& [field, text] : texts)
            type(field, QString::fromUtf8(text));
        press(ControlId::Button1);
        return form_->canvas().snapshot();
    }

private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    // Tab goes round the controls that show, in the layout's order: the show
    // button only while the panel is hidden. The focus passes between the hide
    // and show buttons, which lie at one spot.
    void tabVisitsOnlyWhatShows()
    {
        activate();
        control(ControlId::Edit1)->setFocus();
        QCOMPARE(focusAfterTabs(6), (QStringList{"Edit2", "Button1", "Edit3", "Button2", "Edit4", "Edit1"}));
        control(ControlId::Button2)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(control(ControlId::Panel1)->isHidden());
        QCOMPARE(focusAfterTabs(2), (QStringList{"Button3", "Button3"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(!control(ControlId::Panel1)->isHidden());
        QCOMPARE(QApplication::focusWidget(), control(ControlId::Button2));
        QCOMPARE(focusAfterTabs(1), QStringList{"Edit4"});
    }

    // Enter in any coefficient field presses "ok"; on a button, that button.
    void enterPresses_data()
    {
        QTest::addColumn<ControlId>("focused");
        QTest::addColumn<int>("key");
        QTest::addColumn<ControlId>("pressed");
        std::vector<std::pair<ControlId, ControlId>> focusedAndPressed;
        for (const ControlId field : kCoefficientFields)
            focusedAndPressed.emplace_back(field, ControlId::Button1);
        focusedAndPressed.emplace_back(ControlId::Button1, ControlId::Button1);
        focusedAndPressed.emplace_back(ControlId::Button2, ControlId::Button2);
        for (const auto& [name, key] : {std::pair{"Return", Qt::Key_Return}, {"keypad Enter", Qt::Key_Enter}})
            for (const auto& [focused, pressed] : focusedAndPressed)
                QTest::addRow("%s in %s", name, controlName(focused).data()) << focused << int(key) << pressed;
    }
    void enterPresses()
    {
        QFETCH(ControlId, focused);
        QFETCH(int, key);
        QFETCH(ControlId, pressed);
        activate();
        control(focused)->setFocus();
        std::vector<ControlId> clicked;
        for (ControlId button : {ControlId::Button1, ControlId::Button2, ControlId::Button3})
            connect(control<QPushButton>(button), &QPushButton::clicked, [&clicked, button] { clicked.push_back(button); });
        QTest::keyClick(control(focused), Qt::Key(key));
        QCOMPARE(clicked, std::vector<ControlId>{pressed});
    }

    void enterPlotsFromAField()
    {
        trigger("N4");
        type(ControlId::Edit1, QStringLiteral("1"));
        type(ControlId::Edit2, QStringLiteral("2"));
        QTest::keyClick(control(ControlId::Edit2), Qt::Key_Return);
        QCOMPARE(pictureAt(316, 280), kRed);
    }

    // Up five times after "ok" moves the one curve: the picture is that of
    // a = 1.5 plotted alone, and one undo takes it all back. Page Down and the
    // wheel step too, by ten units and one a notch.
    void arrowsAndWheelStepTheCurve()
    {
        trigger("N7");
        type(ControlId::Edit1, QStringLiteral("1.0"));
        type(ControlId::Edit2, QStringLiteral("0"));
        type(ControlId::Edit3, QStringLiteral("0"));
        const QImage blank = form_->canvas().snapshot();
        press(ControlId::Button1);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(control(ControlId::Edit1), Qt::Key_Up);
        QCOMPARE(control<QLineEdit>(ControlId::Edit1)->text(), QStringLiteral("1.5"));
        const QImage stepped = form_->canvas().snapshot();
        QTest::keyClick(control(ControlId::Edit1), Qt::Key_PageDown);
        QCOMPARE(control<QLineEdit>(ControlId::Edit1)->text(), QStringLiteral("0.5"));
        const QPoint overField = control(ControlId::Edit1)->rect().center();
        QWheelEvent notchUp(overField, control(ControlId::Edit1)->mapToGlobal(overField), QPoint(), QPoint(0, 120),
                            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(control(ControlId::Edit1), &notchUp);
        QCOMPARE(control<QLineEdit>(ControlId::Edit1)->text(), QStringLiteral("0.6"));
        form_->drawingFiles().undo();
        QCOMPARE(form_->canvas().snapshot(), blank);

        QCOMPARE(plottedInANewWindow("N7", {{ControlId::Edit1, "1.5"}, {ControlId::Edit2, "0"}, {ControlId::Edit3, "0"}}),
                 stepped);
        QVERIFY(boxes_.empty());
    }

    // 作图 › 自定义函数 puts the caret in the typed function's field, from
    // which Tab goes on to a; Enter there plots. Up with the caret after the
    // 2 of 2.5*sin(x) makes it 2.6*sin(x), the caret staying after the
    // number, and moves the one curve: the picture is that of 2.6 plotted
    // alone. Up with the caret in a name changes nothing; one undo takes
    // the plot back whole.
    void typedFunctionFieldTakesTheCaretPlotsAndStepsItsNumbers()
    {
        activate();
        trigger("N21");
        auto* edit = control<QLineEdit>(ControlId::Edit5);
        QCOMPARE(QApplication::focusWidget(), edit);
        const QImage blank = form_->canvas().snapshot();
        QTest::keyClicks(edit, QStringLiteral("2.5*sin(x)"));
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(form_->canvas().snapshot() != blank);
        edit->setCursorPosition(3);
        QTest::keyClick(edit, Qt::Key_Up);
        QCOMPARE(edit->text(), QStringLiteral("2.6*sin(x)"));
        QCOMPARE(edit->cursorPosition(), 3);
        const QImage stepped = form_->canvas().snapshot();
        edit->setCursorPosition(6);
        QTest::keyClick(edit, Qt::Key_Up);
        QCOMPARE(edit->text(), QStringLiteral("2.6*sin(x)"));
        QCOMPARE(form_->canvas().snapshot(), stepped);
        QCOMPARE(focusAfterTabs(1), QStringList{"Edit1"});
        form_->drawingFiles().undo();
        QCOMPARE(form_->canvas().snapshot(), blank);

        QCOMPARE(plottedInANewWindow("N21", {{ControlId::Edit5, "2.6*sin(x)"}}), stepped);
        QVERIFY(boxes_.empty());
    }

    // Undoing a plot of the typed function replays the drawing from its
    // start, before the kind was chosen, which hides the field for a moment:
    // the caret stays in it all the same, and after a redo too.
    void undoAndRedoLeaveTheCaretInTheTypedFunction()
    {
        activate();
        trigger("N21");
        auto* edit = control<QLineEdit>(ControlId::Edit5);
        QTest::keyClicks(edit, QStringLiteral("x^2"));
        QTest::keyClick(edit, Qt::Key_Return);
        form_->drawingFiles().undo();
        QCOMPARE(QApplication::focusWidget(), edit);
        form_->drawingFiles().redo();
        QCOMPARE(QApplication::focusWidget(), edit);
    }

    // F10, as Alt, gives the menu bar the keyboard with its first menu
    // highlighted and no menu open; Esc gives the keyboard back.
    void f10TakesTheKeyboardToTheMenuBar()
    {
        activate();
        control(ControlId::Edit1)->setFocus();
        QMenuBar* menuBar = form_->menuBar();
        const QImage idle = menuBar->grab().toImage();
        QTest::keyClick(control(ControlId::Edit1), Qt::Key_F10);
        QVERIFY(menuBar->hasFocus());
        QCOMPARE(menuBar->activeAction(), menuBar->actions().value(0));
        QVERIFY(!menuBar->actions().value(0)->menu()->isVisible());
        const QRect first = menuBar->actionGeometry(menuBar->actions().value(0));
        QVERIFY(menuBar->grab().toImage().copy(first) != idle.copy(first));
        QTest::keyClick(menuBar, Qt::Key_Right);
        QCOMPARE(menuBar->activeAction(), menuBar->actions().value(1));
        QTest::keyClick(menuBar, Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), control(ControlId::Edit1));
    }
};

}  // namespace kurvix::testing

QTEST_MAIN(kurvix::testing::KeyboardAccessTest)
#include "keyboard_access_test.moc"
