// SPDX-License-Identifier: MIT
// The window itself (TForm1) on the offscreen platform: its title, client
// area, menu and controls as the layout puts them, and how the controls
// mirror the panel's state.

#include <QAction>
#include <QClipboard>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>
#include <functional>

#include "drawing/drawing_action.h"
#include "input/function_kind.h"
#include "input/typed_function.h"
#include "plot/command_error.h"
#include "window_fixture.h"

// Compares the freshly opened window with the tables that describe it (kControls, kMainMenu,
// kFunctionKinds) and with the state of its panel, then works the controls as a user does. Input
// goes from a widget to the panel and from there to the plot, so the tests type, paste or click at
// one end and read the panel, the picture or the noted boxes at the other. Functions ending in
// _data supply the rows for the test of the same name, which runs once per row with init() and
// cleanup() around it.
Q_DECLARE_METATYPE(kurvix::FunctionKind)

namespace kurvix::testing {

class WindowLayoutTest : public WindowFixture {
    Q_OBJECT

private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void startsAsTheLayoutSays()
    {
        const QSize client(kStartingClientSize.width, kStartingClientSize.height);
        QCOMPARE(form_->windowTitle(), QStringLiteral("Kurvixv1.0  " KURVIX_HOMEPAGE));
        QCOMPARE(form_->objectName(), QStringLiteral("Form1"));
        QCOMPARE(form_->canvas().size(), client);
        QCOMPARE(form_->surface().clientWidth(), client.width());
        QCOMPARE(form_->surface().clientHeight(), client.height());
        QCOMPARE(form_->canvas().mapTo(form_.get(), QPoint(0, 0)).y(), form_->menuBar()->height());
        QCOMPARE(form_->core().unitLength(), 20);
        QCOMPARE(redDotsInPicture(), 0);
        // The axes would cross at this pixel, so background here shows that they are not drawn
        // until asked for.
        QCOMPARE(shownAt(316, 320), background());
    }

    void controlsSitWhereTheLayoutPutsThem_data()
    {
        QTest::addColumn<ControlId>("id");
        QTest::addColumn<QString>("parent");
        // An empty parent name stands for the canvas, which has no object name; the other controls
        // must be children of Panel1.
        for (const ControlInfo& control : kControls)
            QTest::newRow(control.name.data())
                << control.id << (liesOnClientArea(control.id) ? QString() : QStringLiteral("Panel1"));
    }
    void controlsSitWhereTheLayoutPutsThem()
    {
        QFETCH(ControlId, id);
        QFETCH(QString, parent);
        QWidget* widget = control(id);
        QCOMPARE(widget->objectName(), QString::fromLatin1(controlName(id).data()));
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QCOMPARE(widget->pos(), placementOf(id).topLeft());
        // Labels size themselves to their caption: only their place is fixed.
        if (!qobject_cast<QLabel*>(widget))
            QCOMPARE(widget->size(), placementOf(id).size());
    }

    void panelLiesAboveTheShowButton()
    {
        const QObjectList& onCanvas = form_->canvas().children();
        // Qt stacks sibling widgets in the order of children(), so the later index lies on top.
        QVERIFY(onCanvas.indexOf(control(ControlId::Panel1)) > onCanvas.indexOf(control(ControlId::Button3)));
        const QPoint onBoth = placementOf(ControlId::Button3).center();
        QVERIFY(placementOf(ControlId::Panel1).contains(onBoth));
        // childAt() descends to the innermost widget, so a hit on Button2 shows that the panel
        // covers Button3 there.
        QCOMPARE(form_->canvas().childAt(onBoth)->objectName(), QStringLiteral("Button2"));
    }

    void controlsShowThePanelState()
    {
        for (std::size_t i = 0; i < kControlCount; ++i) {
            const auto id = static_cast<ControlId>(i);
            const QString expected = QString::fromStdString(form_->core().panel().text(id));
            const QWidget* widget = control(id);
            if (const auto* label = qobject_cast<const QLabel*>(widget))
                QCOMPARE(label->text(), expected);
            else if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
                QCOMPARE(edit->text(), expected);
            else if (const auto* button = qobject_cast<const QPushButton*>(widget))
                QCOMPARE(button->text(), expected);
            // isHidden() tells a widget's own state; isVisible() would also be false for a control
            // whose parent is hidden.
            QCOMPARE(!widget->isHidden(), form_->core().panel().visible(id));
        }
        QVERIFY(control(ControlId::Edit5)->isHidden());
        QCOMPARE(control<QLabel>(ControlId::Label2)->text(), QStringLiteral("函数输入区     "));
        QCOMPARE(control<QPushButton>(ControlId::Button2)->text(), QStringLiteral("隐藏"));
    }

    void menuFollowsTheMenuTable()
    {
        struct Item {
            QString name;
            QString caption;
            int level;
        };
        std::vector<Item> built;
        // Lists the entries depth first, each before its submenu and with its depth as level,
        // which is the order the flat kMainMenu table uses. It is a std::function because a lambda
        // held in an auto variable cannot call itself by name.
        const std::function<void(const QWidget*, int)> walk = [&](const QWidget* container, int level) {
            for (const QAction* action : container->actions()) {
                built.push_back({action->objectName(), action->text(), level});
                if (action->menu())
                    walk(action->menu(), level + 1);
            }
        };
        QCOMPARE(form_->menuBar()->objectName(), QStringLiteral("MainMenu1"));
        walk(form_->menuBar(), 0);
        // QCOMPARE returns on a mismatch, so the loop below cannot read past the end of kMainMenu.
        QCOMPARE(built.size(), kMainMenu.size());
        for (std::size_t i = 0; i < built.size(); ++i) {
            const MenuEntry& entry = kMainMenu[i];
            QCOMPARE(built[i].name, QString::fromUtf8(entry.name.data(), entry.name.size()));
            QCOMPARE(built[i].caption, QString::fromUtf8(entry.caption.data(), entry.caption.size()));
            QCOMPARE(built[i].level, entry.level);
        }
    }

    void kindItemsSetTheFormulaCaption_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<FunctionKind>("kind");
        for (const FunctionKindInfo& info : kFunctionKinds)
            QTest::newRow(std::string(info.menuItem).c_str()) << QString::fromLatin1(info.menuItem) << info.kind;
    }
    void kindItemsSetTheFormulaCaption()
    {
        QFETCH(QString, item);
        QFETCH(FunctionKind, kind);
        const FunctionKindInfo& info = kindInfo(kind);
        trigger(item.toLatin1().constData());
        QCOMPARE(control<QLabel>(ControlId::Label1)->text(),
                 QString::fromUtf8(info.caption.data(), info.caption.size()));
        // The label must be refitted to each new caption, or a longer formula would be cut off.
        QCOMPARE(control<QLabel>(ControlId::Label1)->width(),
                 control<QLabel>(ControlId::Label1)->sizeHint().width());
        QCOMPARE(!control(ControlId::Label5)->isHidden(), info.showsC);
        QCOMPARE(!control(ControlId::Edit3)->isHidden(), info.showsC);
        QCOMPARE(!control(ControlId::Label6)->isHidden(), info.showsD);
        QCOMPARE(!control(ControlId::Edit4)->isHidden(), info.showsD);
    }

    void typingReachesThePanelWithoutMovingTheCursor()
    {
        QLineEdit* edit = control<QLineEdit>(ControlId::Edit2);
        QTest::keyClicks(edit, "-3.5");
        // Position 1 lies after the minus sign, so the 1 typed there turns -3.5 into -13.5 and
        // leaves the cursor at 2. Writing the panel's text back with setText() would send the
        // cursor to the end, 5.
        edit->setCursorPosition(1);
        QTest::keyClicks(edit, "1");
        QCOMPARE(form_->core().panel().text(ControlId::Edit2), std::string("-13.5"));
        QCOMPARE(edit->cursorPosition(), 2);
    }

    // A field holds at most kLongestFieldText characters, so that every text
    // it holds fits a line of a drawing file: a text of that length is read
    // whole (999 zeros and a 1 make a = 1), and a longer paste is cut to it.
    void pastedTextIsReadUpToTheFieldsLimit_data()
    {
        const int limit = static_cast<int>(kLongestFieldText);
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("plots");
        QTest::newRow("number at the limit") << QStringLiteral("0").repeated(limit - 1) + QLatin1Char('1') << true;
        QTest::newRow("not a number, far over it") << QStringLiteral("x").repeated(100'000) << false;
    }
    void pastedTextIsReadUpToTheFieldsLimit()
    {
        QFETCH(QString, pasted);
        QFETCH(bool, plots);
        const QString kept = pasted.left(static_cast<int>(kLongestFieldText));
        trigger("N4");
        // b = 0 leaves y = ax, so the pasted text alone decides where the line runs.
        type(ControlId::Edit2, QStringLiteral("0"));
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(control(ControlId::Edit1), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(control<QLineEdit>(ControlId::Edit1)->text(), kept);
        QCOMPARE(form_->core().panel().text(ControlId::Edit1), kept.toStdString());
        // A paste cut short says so.
        QCOMPARE(QToolTip::isVisible() && QToolTip::text().contains(QStringLiteral("最多 1000 个字符")),
                 pasted != kept);
        press(ControlId::Button1);
        if (plots) {
            QVERIFY(boxes_.empty());
            // At 20 pixels per unit the point lies at pixel (336, 300). Had the last digit been
            // lost, a would be 0, the line would run along row 320, and this pixel would not be
            // red.
            QCOMPARE(pictureAt(316 + 20, 320 - 20), kRed);  // a = 1: (1, 1)
            return;
        }
        QCOMPARE(boxes_.size(), std::size_t(1));
        // The box's text may carry zero-width spaces (U+200B), which are taken out before
        // comparing. The message quotes what the field kept, 1000 characters, not the 100,000
        // pasted.
        QCOMPARE(boxes_[0].text.remove(QChar(0x200B)), QStringLiteral("'%1' is not a valid floating point value.").arg(kept));
    }

    // The typed function's tip gives examples that parse as they stand,
    // with the separator the fields are read with: under a comma one an
    // argument separated by ", " would be read as a number cut short.
    void typedFunctionTipsExamplesParse_data()
    {
        QTest::addColumn<char>("separator");
        QTest::newRow("point") << '.';
        QTest::newRow("comma") << ',';
    }
    void typedFunctionTipsExamplesParse()
    {
        QFETCH(char, separator);
        form_->drawing().setDecimalSeparator(separator);
        trigger("N21");
        QWidget* edit = control(ControlId::Edit5);
        QHelpEvent hover(QEvent::ToolTip, QPoint(4, 4), edit->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(edit, &hover);
        const QString tip = edit->toolTip();
        // The tip belongs to the application, not to this window; left open, it could still be
        // showing in a later test.
        QToolTip::hideText();
        const qsizetype examplesAt = tip.indexOf(QStringLiteral("例："));
        QVERIFY2(examplesAt >= 0, qPrintable(tip));
        // The + 2 skips the two characters 例：. Four spaces part the examples, so a single space
        // after an argument separator stays inside its example.
        const QStringList examples =
            tip.mid(examplesAt + 2).split(QStringLiteral("    "), Qt::SkipEmptyParts);
        // Without this count an empty list would pass, as the loop would check nothing.
        QCOMPARE(examples.size(), 2);
        for (const QString& example : examples) {
            try {
                parseTypedFunction(example.toStdString(), separator);
            } catch (const CommandError& refused) {
                QFAIL(qPrintable(example + QStringLiteral(": ") + QString::fromStdString(refused.what())));
            }
        }
    }

    void hideAndShowTheInputPanel()
    {
        type(ControlId::Edit1, "7");
        // Button2 lives in the panel and Button3 on the canvas, so one position must be mapped
        // before they compare. They share a corner, which lets the same spot hide the panel and
        // show it again.
        const QPoint button2Spot = control(ControlId::Button2)->mapTo(&form_->canvas(), QPoint(0, 0));
        QCOMPARE(button2Spot, control(ControlId::Button3)->pos());

        const QPoint spot = button2Spot + QPoint(20, 10);
        // childAt() finds what lies on top at the spot, as a real click would; clicking a named
        // button would pass even if something covered it.
        QTest::mouseClick(form_->canvas().childAt(spot), Qt::LeftButton);
        QVERIFY(control(ControlId::Panel1)->isHidden());
        QVERIFY(control(ControlId::Button3)->isVisible());
        QCOMPARE(form_->canvas().childAt(spot), control(ControlId::Button3));

        QTest::mouseClick(form_->canvas().childAt(spot), Qt::LeftButton);
        QVERIFY(control(ControlId::Panel1)->isVisible());
        QCOMPARE(control<QLineEdit>(ControlId::Edit1)->text(), QStringLiteral("7"));
    }

    void exitClosesTheWindow()
    {
        // The closed window is still owned by form_, so its visibility can be asked until
        // cleanup() destroys it.
        trigger("N6");
        QVERIFY(!form_->isVisible());
    }
};

}  // namespace kurvix::testing

QTEST_MAIN(kurvix::testing::WindowLayoutTest)
#include "window_layout_test.moc"
