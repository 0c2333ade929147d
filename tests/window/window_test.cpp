// The Qt window on the offscreen platform: its layout, menu and controls, the
// canvas that keeps the picture, and the boxes.

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <QtTest>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/Unit1.h"
#include "app/toolkit_translations.h"
#include "app/window_placement.h"
#include "guided_tour_expectations.h"
#include "input/function_kind.h"
#include "tour_pictures.h"
#include "typical_parabola.h"

// Drives one TForm1 through its menu, fields and buttons and checks what comes of it. init()
// builds a form for every run of a test, with a presenter and a sleeper that refer to the class's
// own lists and hooks; a test sets a hook first and then triggers the command that will meet it.
// Pixels are read at three depths: pictureAt() from the stored picture, shownAt() from a fresh
// painting of the canvas, and windowShown() from what has already reached the window. Boxes,
// pauses and control states become lines of text that are compared with the expected tour.
Q_DECLARE_METATYPE(kurvix::ControlId)
Q_DECLARE_METATYPE(kurvix::FunctionKind)

namespace kurvix::testing {

namespace {

// qRgb() sets the alpha to 0xFF, so these colours, and even black, differ from the value 0 that
// the picture gives where nothing is drawn.
constexpr QRgb kRed = qRgb(0xFF, 0x00, 0x00);
constexpr QRgb kYellow = qRgb(0xFF, 0xFF, 0x00);
constexpr QRgb kNavy = qRgb(0x00, 0x00, 0x80);

// A copy of what matters in a box, since the QMessageBox itself need not outlive present().
struct ShownBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QStringList buttons;
    // True only when the first button is both the default button (Enter) and the escape button
    // (Esc).
    bool okAnswersEnterAndEsc;
};

// Notes every box, in `shows` as kurvix-trace prints it too, and, if asked,
// runs it for real while `whileOpen` acts on it.
class RecordingPresenter final : public BoxPresenter {
public:
    // Keeps references, not copies: a hook assigned after the form is built is still seen, and the
    // lists and the hook must outlive the presenter.
    RecordingPresenter(std::vector<ShownBox>& shown, std::vector<std::string>& shows,
                       std::function<void(QMessageBox&)>& whileOpen)
        : shown_(shown), shows_(shows), whileOpen_(whileOpen)
    {
    }

    void present(QMessageBox& box) override
    {
        QStringList buttons;
        for (const QAbstractButton* button : box.buttons())
            buttons << button->text();
        // value(0) is null for a box without buttons, where at(0) would not be allowed; the flag
        // is then false.
        const QAbstractButton* only = box.buttons().value(0);
        // The box is noted before the hook runs, so it is in the lists even if the hook closes the
        // window.
        shown_.push_back({box.windowTitle(), box.text(), box.icon(), buttons,
                          only && box.defaultButton() == only && box.escapeButton() == only});
        shows_.push_back((box.icon() == QMessageBox::Critical ? "error " : "message ") + box.text().toStdString());
        // Without a hook the box is not opened at all: present() returns at once, as if the user
        // had answered.
        if (whileOpen_) {
            // exec() blocks, so the hook is queued first and runs from the box's own event loop.
            // With the box as context the call is dropped if the box goes away earlier.
            QTimer::singleShot(0, &box, [&box, this] { whileOpen_(box); });
            box.exec();
        }
    }

private:
    std::vector<ShownBox>& shown_;
    std::vector<std::string>& shows_;
    std::function<void(QMessageBox&)>& whileOpen_;
};

// Notes every pause in `shows` and, if asked, calls `whilePaused` instead of
// sleeping; otherwise it sleeps as the program does.
class RecordingSleeper final : public Sleeper {
public:
    RecordingSleeper(std::vector<std::string>& shows, std::function<void()>& whilePaused)
        : shows_(shows), whilePaused_(whilePaused)
    {
    }

    // The pause is noted whichever way it is spent: a pause of one second adds the line "pause
    // 1000". A hook takes the place of the sleep, so no time passes except what the hook uses.
    void sleepFor(std::chrono::milliseconds duration) override
    {
        shows_.push_back("pause " + std::to_string(duration.count()));
        if (whilePaused_)
            whilePaused_();
        else
            sleeper_.sleepFor(duration);
    }
    // Passed on to the sleeper that really waits; while a hook stands in for the sleep there is
    // nothing to wake.
    void wake() override { sleeper_.wake(); }

private:
    std::vector<std::string>& shows_;
    std::function<void()>& whilePaused_;
    EventLoopSleeper sleeper_;
};

// The three line breaks and the address after them make the four lines that helpShowsFourLines()
// counts. The address is converted by its length, so it need not end in a null.
QString helpTextAsShown()
{
    return QStringLiteral(
               "选择函数类型，输入参数即可\n注意运行时窗体不要被其他挡住\n若单位1过长，则可能会导致不可预料的错误\n") +
           QString::fromUtf8(kMakerAddress.data(), static_cast<qsizetype>(kMakerAddress.size()));
}

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT

private:
    std::vector<ShownBox> boxes_;
    std::vector<std::string> shows_;  // boxes and pauses in order, as kurvix-trace prints them
    std::function<void(QMessageBox&)> whileBoxOpen_;
    std::function<void()> whilePaused_;
    // One entry for each pause of the tour, filled by notePause(): the canvas as it stood in the
    // window, and whether the window had nothing left to paint.
    struct ShownAtPause {
        QImage canvas;
        bool upToDate;
    };
    std::vector<ShownAtPause> pauses_;
    // Declared after the lists and hooks and therefore destroyed before them, which keeps the
    // references in its presenter and sleeper valid to the end.
    std::unique_ptr<TForm1> form_;

    template <typename Widget = QWidget>
    Widget* control(ControlId id)
    {
        // Null when the control is of another type. stateShown() relies on this to find out what
        // each control is.
        return qobject_cast<Widget*>(&form_->control(id));
    }
    void trigger(const char* menuItem)
    {
        QAction* action = form_->findChild<QAction*>(QString::fromLatin1(menuItem));
        // On failure QVERIFY2 leaves only this helper: the test is marked as failed, but its next
        // lines still run.
        QVERIFY2(action, menuItem);
        action->trigger();
    }
    void press(ControlId button) { QTest::mouseClick(control(button), Qt::LeftButton); }
    void type(ControlId edit, const QString& text)
    {
        // keyClicks() inserts at the cursor, so the old text has to go first. The text comes in as
        // key presses, the way a user enters it.
        control<QLineEdit>(edit)->clear();
        QTest::keyClicks(control(edit), text);
    }
    QRgb pictureAt(int x, int y) const { return form_->canvas().picture().pixel(x, y); }
    // grab() has the canvas paint itself anew, so this shows what a repaint would give, even if
    // the window on the screen is out of date.
    QRgb shownAt(int x, int y) const { return form_->canvas().grab().toImage().pixel(x, y); }
    QRgb background() const { return form_->canvas().palette().color(QPalette::Button).rgb(); }
    int redDotsInPicture() const
    {
        // Taken once, before the loops; each pixel then adds 0 or 1 to the count.
        const QImage picture = form_->canvas().snapshot();
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                count += picture.pixel(x, y) == kRed;
        return count;
    }
    // What the window shows: what has been painted into its backing store and
    // flushed, unlike grab(), which paints afresh.
    QImage windowShown() const
    {
        // RGB32 ignores alpha, so the image can be compared with one from grab(), which
        // notePause() converts to the same format.
        return form_->screen()->grabWindow(form_->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage canvasShown() const { return canvasIn(windowShown()); }
    QImage canvasIn(const QImage& window) const
    {
        // The canvas starts below the menu bar, so its origin is mapped into window coordinates
        // before the cut.
        return window.copy(QRect(form_->canvas().mapTo(form_.get(), QPoint(0, 0)), form_->canvas().size()));
    }
    // What the window shows at a pause, and whether that is all it would
    // paint now: no control or drawing waits for the event loop.
    void notePause()
    {
        const QImage shown = windowShown();
        // grab() paints the whole window as it should look now. If that equals what was already in
        // the window, no repaint was pending when the pause began.
        pauses_.push_back({canvasIn(shown), shown == form_->grab().toImage().convertToFormat(QImage::Format_RGB32)});
    }
    void verifyShows(const QImage& canvas, const TourPicture& picture)
    {
        // Lists every mismatch instead of stopping at the first, so a failure names the drawing
        // and all its wrong pixels.
        const QStringList wrong = pixelsNotShown(canvas, picture, background());
        QVERIFY2(wrong.isEmpty(), qPrintable(QString::fromUtf8(picture.drawing) + QStringLiteral(": ") +
                                             wrong.join(QStringLiteral(", "))));
    }
    // The unit length and every control as kurvix-trace's `state` prints
    // them, read from the widgets.
    std::vector<std::string> stateShown()
    {
        // The first line, for example "unit 20"; the controls follow in the order of their ids.
        std::vector<std::string> lines = {"unit " + std::to_string(form_->core().unitLength())};
        for (std::size_t i = 0; i < kControlCount; ++i) {
            const auto id = static_cast<ControlId>(i);
            QString text;
            // The casts are tried in turn. The panel is none of the three, so its line ends in an
            // empty text, for example: control Panel1 visible "".
            if (const auto* label = control<QLabel>(id))
                text = label->text();
            else if (const auto* edit = control<QLineEdit>(id))
                text = edit->text();
            else if (const auto* button = control<QPushButton>(id))
                text = button->text();
            lines.push_back("control " + std::string(controlName(id)) +
                            (control(id)->isHidden() ? " hidden \"" : " visible \"") + text.toStdString() + "\"");
        }
        return lines;
    }
    // What the boxes and pauses showed and the state left, one line each.
    QString showsAndState() { return joined(concatenated(shows_, stateShown())); }
    static QString joined(const std::vector<std::string>& lines)
    {
        QStringList joined;
        for (const std::string& line : lines)
            joined << QString::fromStdString(line);
        return joined.join(QLatin1Char('\n'));
    }
    // Plays the guided tour from the menu with every box closed at once; each
    // pause notes what the window shows and does not wait.
    void playTour()
    {
        // whileBoxOpen_ stays as the test left it. While it is empty, boxes return without
        // opening, so the tour runs through in one call of trigger().
        whilePaused_ = [this] { notePause(); };
        trigger("N20");
    }
    void activate()
    {
        form_->activateWindow();
        // Keyboard focus exists only in the active window; until then QApplication::focusWidget()
        // is null.
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }
    // Where the focus is after each of `count` presses of Tab.
    QStringList focusAfterTabs(int count)
    {
        QStringList focused;
        for (int press = 0; press < count; ++press) {
            // Each Tab goes to the widget that holds the focus now, so the presses walk along the
            // chain. Some widget has to have the focus on entry.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            focused << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
        }
        return focused;
    }
    void plotTypicalParabola()
    {
        // The kind is chosen first, so that Button1 reads the three fields as the coefficients of
        // a parabola.
        trigger("N7");
        type(ControlId::Edit1, QString::fromLatin1(kParabolaA));
        type(ControlId::Edit2, QString::fromLatin1(kParabolaB));
        type(ControlId::Edit3, QString::fromLatin1(kParabolaC));
        press(ControlId::Button1);
    }

private slots:
    // Runs once, before the first window is made; fieldMenuIsInChinese() needs the translations in
    // place.
    void initTestCase() { QVERIFY(installToolkitTranslations()); }

    void init()
    {
        // The lists and hooks are shared by the whole class, so whatever the last test left in
        // them is dropped before the new form refers to them.
        boxes_.clear();
        shows_.clear();
        pauses_.clear();
        whileBoxOpen_ = nullptr;
        whilePaused_ = nullptr;
        form_ = std::make_unique<TForm1>(std::make_unique<RecordingPresenter>(boxes_, shows_, whileBoxOpen_),
                                         std::make_unique<RecordingSleeper>(shows_, whilePaused_));
        // The unit length becomes 20 only when the window first shows; before show() it has to be
        // 0.
        QCOMPARE(form_->core().unitLength(), 0);
        form_->show();
        // The tests that read the window's own pixels need a window that is already on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }
    void cleanup() { form_.reset(); }

    void startsAsTheLayoutSays()
    {
        QCOMPARE(form_->windowTitle(), QStringLiteral("Kurvixv1.0  https://kurvix.example.org"));
        QCOMPARE(form_->objectName(), QStringLiteral("Form1"));
        QCOMPARE(form_->pos(), QPoint(449, 41));
        QCOMPARE(form_->canvas().size(), QSize(633, 640));
        QCOMPARE(form_->surface().clientWidth(), 633);
        QCOMPARE(form_->surface().clientHeight(), 640);
        QCOMPARE(form_->canvas().mapTo(form_.get(), QPoint(0, 0)).y(), form_->menuBar()->height());
        QCOMPARE(form_->core().unitLength(), 20);
        QCOMPARE(redDotsInPicture(), 0);
        // The middle pixel, where the axes would cross: the window starts without them.
        QCOMPARE(shownAt(316, 320), background());
    }

    void frameIsKeptOnTheScreen_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("placed");
        const QRect screen(0, 0, 1280, 1024);
        QTest::newRow("fits") << QRect(449, 41, 635, 683) << screen << QRect(449, 41, 635, 683);
        QTest::newRow("fills the screen exactly") << screen << screen << screen;
        // 449 + 1266 = 1715 is past 1280, so the frame moves left to 1280 - 1266 = 14 and keeps
        // its width.
        QTest::newRow("beyond the right edge") << QRect(449, 41, 1266, 700) << screen << QRect(14, 41, 1266, 700);
        // 41 + 1000 = 1041 is past 1024, so the top moves up to 1024 - 1000 = 24.
        QTest::newRow("beyond the bottom") << QRect(449, 41, 635, 1000) << screen << QRect(449, 24, 635, 1000);
        QTest::newRow("beyond the top left") << QRect(-20, -5, 635, 683) << screen << QRect(0, 0, 635, 683);
        // 1347 rows cannot fit: the frame starts at row 0 and is cut to 1024. The width does fit
        // and is kept, with the left edge at 1280 - 1268 = 12.
        QTest::newRow("taller than the screen")
            << QRect(449, 41, 1268, 1347) << screen << QRect(12, 0, 1268, 1024);
        // The area starts at row 30 and is 570 high, so top and height become 30 and 570; the left
        // edge moves to 800 - 635 = 165.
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

    void controlsSitWhereTheLayoutPutsThem_data()
    {
        QTest::addColumn<ControlId>("id");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("parent");
        // The canvas has no object name, so an empty parent name means that the control lies
        // directly on it.
        const QString canvas = QString();
        const QString panel = QStringLiteral("Panel1");
        // The same spot as Button2 once the panel's origin is added: 0 + 480 and 560 + 24 = 584.
        QTest::newRow("Button3") << ControlId::Button3 << QRect(480, 584, 57, 33) << canvas;
        QTest::newRow("Panel1") << ControlId::Panel1 << QRect(0, 560, 561, 65) << canvas;
        QTest::newRow("Edit1") << ControlId::Edit1 << QRect(40, 32, 65, 21) << panel;
        QTest::newRow("Edit2") << ControlId::Edit2 << QRect(128, 32, 73, 21) << panel;
        QTest::newRow("Edit3") << ControlId::Edit3 << QRect(224, 32, 65, 21) << panel;
        QTest::newRow("Edit4") << ControlId::Edit4 << QRect(312, 32, 65, 21) << panel;
        QTest::newRow("Button1") << ControlId::Button1 << QRect(400, 24, 65, 33) << panel;
        QTest::newRow("Button2") << ControlId::Button2 << QRect(480, 24, 65, 33) << panel;
        // Labels size themselves to their caption: only their place is fixed.
        QTest::newRow("Label1") << ControlId::Label1 << QRect(100, 8, 0, 0) << panel;
        QTest::newRow("Label2") << ControlId::Label2 << QRect(16, 8, 0, 0) << panel;
        QTest::newRow("Label3") << ControlId::Label3 << QRect(14, 32, 0, 0) << panel;
        QTest::newRow("Label4") << ControlId::Label4 << QRect(112, 32, 0, 0) << panel;
        QTest::newRow("Label5") << ControlId::Label5 << QRect(208, 32, 0, 0) << panel;
        QTest::newRow("Label6") << ControlId::Label6 << QRect(296, 32, 0, 0) << panel;
    }
    void controlsSitWhereTheLayoutPutsThem()
    {
        QFETCH(ControlId, id);
        QFETCH(QRect, geometry);
        QFETCH(QString, parent);
        QWidget* widget = control(id);
        QCOMPARE(widget->objectName(), QString::fromLatin1(controlName(id).data()));
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QCOMPARE(widget->pos(), geometry.topLeft());
        // The labels' rows give a size of 0 x 0, an empty rectangle, and so skip this check.
        if (!geometry.isEmpty())
            QCOMPARE(widget->size(), geometry.size());
    }

    void panelLiesAboveTheShowButton()
    {
        const QObjectList& onCanvas = form_->canvas().children();
        // Qt stacks siblings in the order of the children list, a later one on top.
        QVERIFY(onCanvas.indexOf(control(ControlId::Panel1)) > onCanvas.indexOf(control(ControlId::Button3)));
        // In the panel's coordinates this is (500, 600 - 560) = (500, 40), which lies in Button2:
        // columns 480 to 544, rows 24 to 56. Button3 covers the same point but lies below the
        // panel.
        QCOMPARE(form_->canvas().childAt(500, 600)->objectName(), QStringLiteral("Button2"));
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
            // isHidden() tells whether the control itself was hidden, which is what hiding and
            // showing change.
            QVERIFY(!widget->isHidden());
        }
        QCOMPARE(control<QLabel>(ControlId::Label2)->text(), QStringLiteral("函数输入区     "));
        QCOMPARE(control<QPushButton>(ControlId::Button2)->text(), QStringLiteral("隐藏"));
    }

    // Tab goes round the controls that show, in the layout's order: the show
    // button only while the panel is hidden. The focus passes between the hide
    // and show buttons, which lie at one spot.
    void tabVisitsOnlyWhatShows()
    {
        activate();
        control(ControlId::Edit1)->setFocus();
        // Six presses make one full round from Edit1 back to Edit1. The order is the layout's own,
        // not left to right: Button1 comes between the second and the third field.
        QCOMPARE(focusAfterTabs(6), (QStringList{"Edit2", "Button1", "Edit3", "Button2", "Edit4", "Edit1"}));
        control(ControlId::Button2)->setFocus();
        // Space presses the focused Button2, which hides the panel and itself with it, so the
        // focus has to move on.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(control(ControlId::Panel1)->isHidden());
        // Button3 is now the only stop, so each Tab comes back to it.
        QCOMPARE(focusAfterTabs(2), (QStringList{"Button3", "Button3"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(!control(ControlId::Panel1)->isHidden());
        QCOMPARE(QApplication::focusWidget(), control(ControlId::Button2));
        // Edit4 follows Button2 here as in the full round above, so hiding and showing left the
        // order as it was.
        QCOMPARE(focusAfterTabs(1), QStringList{"Edit4"});
    }

    void enterPresses_data()
    {
        QTest::addColumn<ControlId>("focused");
        QTest::addColumn<int>("key");
        QTest::addColumn<ControlId>("pressed");
        // Two keys times six starting controls give twelve rows, named like "Return in Edit1".
        // From a field, Enter presses Button1; on a button, it presses that button.
        for (const auto& [name, key] : {std::pair{"Return", Qt::Key_Return}, {"keypad Enter", Qt::Key_Enter}}) {
            for (const auto& [focused, pressed] :
                 {std::pair{ControlId::Edit1, ControlId::Button1}, {ControlId::Edit2, ControlId::Button1},
                  {ControlId::Edit3, ControlId::Button1}, {ControlId::Edit4, ControlId::Button1},
                  {ControlId::Button1, ControlId::Button1}, {ControlId::Button2, ControlId::Button2}})
                QTest::addRow("%s in %s", name, controlName(focused).data()) << focused << int(key) << pressed;
        }
    }
    void enterPresses()
    {
        QFETCH(ControlId, focused);
        QFETCH(int, key);
        QFETCH(ControlId, pressed);
        activate();
        control(focused)->setFocus();
        std::vector<ControlId> clicked;
        // The button is captured by value because the loop variable changes; the list is captured
        // by reference. All three buttons are watched, so a press of a wrong one is noticed too.
        for (ControlId button : {ControlId::Button1, ControlId::Button2, ControlId::Button3})
            connect(control<QPushButton>(button), &QPushButton::clicked, [&clicked, button] { clicked.push_back(button); });
        QTest::keyClick(control(focused), Qt::Key(key));
        // Compares the whole list, so a second click from the same key would fail as well.
        QCOMPARE(clicked, std::vector<ControlId>{pressed});
    }

    void enterPlotsFromAField()
    {
        trigger("N4");
        type(ControlId::Edit1, QStringLiteral("1"));
        type(ControlId::Edit2, QStringLiteral("2"));
        QTest::keyClick(control(ControlId::Edit2), Qt::Key_Return);
        // The line y = x + 2 at x = 0: column 316, row 320 - 2 * 20 = 280.
        QCOMPARE(pictureAt(316, 280), kRed);
    }

    // F10, as Alt, gives the menu bar the keyboard with its first menu
    // highlighted and no menu open; Esc gives the keyboard back.
    void f10TakesTheKeyboardToTheMenuBar()
    {
        activate();
        control(ControlId::Edit1)->setFocus();
        QMenuBar* menuBar = form_->menuBar();
        // Taken before the key press, to compare the first menu's look with and without the
        // highlight.
        const QImage idle = menuBar->grab().toImage();
        // The key goes to the field that has the focus, not to the menu bar, which is the case a
        // user meets.
        QTest::keyClick(control(ControlId::Edit1), Qt::Key_F10);
        QVERIFY(menuBar->hasFocus());
        QCOMPARE(menuBar->activeAction(), menuBar->actions().value(0));
        QVERIFY(!menuBar->actions().value(0)->menu()->isVisible());
        const QRect first = menuBar->actionGeometry(menuBar->actions().value(0));
        // Only the first menu's rectangle is compared, so a change elsewhere in the bar cannot
        // pass for the highlight.
        QVERIFY(menuBar->grab().toImage().copy(first) != idle.copy(first));
        QTest::keyClick(menuBar, Qt::Key_Right);
        QCOMPARE(menuBar->activeAction(), menuBar->actions().value(1));
        QTest::keyClick(menuBar, Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), control(ControlId::Edit1));
    }

    void menuFollowsTheMenuTable()
    {
        struct Item {
            QString name;
            QString caption;
            int level;
        };
        std::vector<Item> built;
        // Calls itself for each submenu, hence a std::function and not auto. Entries are noted
        // before their submenus, which is the order the flat table kMainMenu lists them in.
        const std::function<void(const QWidget*, int)> walk = [&](const QWidget* container, int level) {
            for (const QAction* action : container->actions()) {
                built.push_back({action->objectName(), action->text(), level});
                if (action->menu())
                    walk(action->menu(), level + 1);
            }
        };
        QCOMPARE(form_->menuBar()->objectName(), QStringLiteral("MainMenu1"));
        walk(form_->menuBar(), 0);
        // Checked first because a failing QCOMPARE returns, which keeps kMainMenu[i] below within
        // its range.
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
        // The items are written out by hand, so an item tied to the wrong kind in the program's
        // table shows up here.
        QTest::newRow("N4") << "N4" << FunctionKind::StraightLine;
        QTest::newRow("N7") << "N7" << FunctionKind::Parabola;
        QTest::newRow("N8") << "N8" << FunctionKind::ConicSection;
        QTest::newRow("sin1") << "sin1" << FunctionKind::Sine;
        QTest::newRow("cos1") << "cos1" << FunctionKind::Cosine;
        QTest::newRow("tan1") << "tan1" << FunctionKind::Tangent;
        QTest::newRow("N13") << "N13" << FunctionKind::Cubic;
        QTest::newRow("N14") << "N14" << FunctionKind::LogarithmBaseKnown;
        QTest::newRow("N15") << "N15" << FunctionKind::LogarithmArgumentKnown;
        QTest::newRow("N17") << "N17" << FunctionKind::ExponentialBaseKnown;
        QTest::newRow("N18") << "N18" << FunctionKind::PowerExponentKnown;
    }
    void kindItemsSetTheFormulaCaption()
    {
        QFETCH(QString, item);
        QFETCH(FunctionKind, kind);
        const FunctionKindInfo& info = kindInfo(kind);
        trigger(item.toLatin1().constData());
        QCOMPARE(control<QLabel>(ControlId::Label1)->text(),
                 QString::fromUtf8(info.caption.data(), info.caption.size()));
        // The label must be as wide as its new caption asks for, since the formulas differ in
        // length.
        QCOMPARE(control<QLabel>(ControlId::Label1)->width(),
                 control<QLabel>(ControlId::Label1)->sizeHint().width());
        // Each coefficient's label and field show or hide together, as the kind's entry says.
        QCOMPARE(!control(ControlId::Label5)->isHidden(), info.showsC);
        QCOMPARE(!control(ControlId::Edit3)->isHidden(), info.showsC);
        QCOMPARE(!control(ControlId::Label6)->isHidden(), info.showsD);
        QCOMPARE(!control(ControlId::Edit4)->isHidden(), info.showsD);
    }

    void typingReachesThePanelWithoutMovingTheCursor()
    {
        QLineEdit* edit = control<QLineEdit>(ControlId::Edit2);
        QTest::keyClicks(edit, "-3.5");
        // Puts the cursor after the minus of -3.5. The typed 1 gives -13.5 with the cursor at 2;
        // setting the field's text from the panel would move it to the end.
        edit->setCursorPosition(1);
        QTest::keyClicks(edit, "1");
        QCOMPARE(form_->core().panel().text(ControlId::Edit2), std::string("-13.5"));
        QCOMPARE(edit->cursorPosition(), 2);
    }

    void hideAndShowTheInputPanel()
    {
        type(ControlId::Edit1, "7");
        const QPoint button2Spot = control(ControlId::Button2)->mapTo(&form_->canvas(), QPoint(0, 0));
        // Both lie at (480, 584) on the canvas, so the button that brings the panel back appears
        // where the hide button was.
        QCOMPARE(button2Spot, control(ControlId::Button3)->pos());

        // At (500, 594), inside both buttons. The click goes to whatever lies on top there, as a
        // user's would.
        const QPoint spot = button2Spot + QPoint(20, 10);
        QTest::mouseClick(form_->canvas().childAt(spot), Qt::LeftButton);
        QVERIFY(control(ControlId::Panel1)->isHidden());
        QVERIFY(control(ControlId::Button3)->isVisible());
        QCOMPARE(form_->canvas().childAt(spot), control(ControlId::Button3));

        QTest::mouseClick(form_->canvas().childAt(spot), Qt::LeftButton);
        QVERIFY(control(ControlId::Panel1)->isVisible());
        QCOMPARE(control<QLineEdit>(ControlId::Edit1)->text(), QStringLiteral("7"));
    }

    void plotPutsTheParabolaIntoThePicture()
    {
        plotTypicalParabola();
        const std::vector<QPoint> dots = visibleParabolaDots();
        QVERIFY(!dots.empty());
        for (const QPoint& dot : dots)
            QCOMPARE(pictureAt(dot.x(), dot.y()), kRed);
        // The curve at x = 0, where y = 2: 320 - 2 * 20 = 280. The column is 316.5 rounded to the
        // even neighbour, 316.
        QCOMPARE(pictureAt(316, 280), kRed);
        // Two offsets can meet on one pixel.
        const QSet<QPoint> distinct(dots.begin(), dots.end());
        // Offsets 99 and 100 are such a pair: 415.5 and 416.5 both round to the even 416, and rows
        // 429.985 and 430 both give 430. Row 430 is also the lowest of the curve, well above the
        // panel at 560, so the count covers the whole curve and any stray red dot would break it.
        QCOMPARE(redDotsInPicture(), static_cast<int>(distinct.size()));
        QCoreApplication::processEvents();
        QCOMPARE(shownAt(316, 280), kRed);
    }

    void axesAreDrawnOverTheCurve()
    {
        plotTypicalParabola();
        // The axes are drawn after the curve, so they replace its dots wherever the two meet.
        trigger("N3");
        QCOMPARE(pictureAt(316, 10), kYellow);
        // With the check at column 632 this shows that the horizontal axis runs from the first to
        // the last column of the client area.
        QCOMPARE(pictureAt(0, 320), kYellow);
        QCOMPARE(pictureAt(632, 320), kYellow);
        // Horizontal-axis ticks cover rows 317 to 321, vertical ones columns 314 to 318.
        QCOMPARE(pictureAt(336, 317), kNavy);
        QCOMPARE(pictureAt(336, 321), kNavy);
        // The value 0 means that nothing was drawn there: the tick ends at row 321.
        QCOMPARE(pictureAt(336, 322), 0u);
        // One unit above the origin: 320 - 20 = 300.
        QCOMPARE(pictureAt(314, 300), kNavy);
        QCOMPARE(pictureAt(318, 300), kNavy);
        QCOMPARE(pictureAt(319, 300), 0u);
        // The parabola's vertex column crosses a tick at row 280: the tick wins.
        QCOMPARE(pictureAt(316, 280), kNavy);
    }

    void blankingResolvesTheButtonFaceWhenSet()
    {
        plotTypicalParabola();
        QPalette palette = form_->canvas().palette();
        palette.setColor(QPalette::Button, QColor(0x12, 0x34, 0x56));
        form_->canvas().setPalette(palette);
        // N5 blanks with the button colour of this moment. The picture stores the colour itself,
        // so the palette change below must not alter pixels that are already blanked.
        trigger("N5");
        QCOMPARE(pictureAt(316, 280), qRgb(0x12, 0x34, 0x56));
        palette.setColor(QPalette::Button, QColor(0x65, 0x43, 0x21));
        form_->canvas().setPalette(palette);
        QCOMPARE(pictureAt(316, 280), qRgb(0x12, 0x34, 0x56));
        QCOMPARE(redDotsInPicture(), 0);
    }

    void pixelsUnderControlsAreDropped_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("panelShown");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("above the panel") << QPoint(0, 559) << true << true;
        QTest::newRow("panel's top-left") << QPoint(0, 560) << true << false;
        // The panel is 561 x 65 at (0, 560), so its last pixel is (0 + 561 - 1, 560 + 65 - 1) =
        // (560, 624). The rows after it step just outside.
        QTest::newRow("panel's bottom-right") << QPoint(560, 624) << true << false;
        QTest::newRow("right of the panel") << QPoint(561, 600) << true << true;
        QTest::newRow("below the panel") << QPoint(0, 625) << true << true;
        QTest::newRow("client's last pixel") << QPoint(632, 639) << true << true;
        QTest::newRow("hidden panel's area") << QPoint(10, 600) << false << true;
        QTest::newRow("show button's top-left") << QPoint(480, 584) << false << false;
        // From the button's 57 x 33 at (480, 584): 480 + 57 - 1 = 536 and 584 + 33 - 1 = 616.
        QTest::newRow("show button's bottom-right") << QPoint(536, 616) << false << false;
        QTest::newRow("left of the show button") << QPoint(479, 600) << false << true;
        QTest::newRow("right of the show button") << QPoint(537, 600) << false << true;
        QTest::newRow("below the show button") << QPoint(500, 617) << false << true;
        QTest::newRow("left of the client") << QPoint(-1, 0) << true << false;
        QTest::newRow("above the client") << QPoint(0, -1) << true << false;
        QTest::newRow("right of the client") << QPoint(633, 0) << true << false;
        QTest::newRow("below the client") << QPoint(0, 640) << true << false;
        // The ends of the int range, where adding to or subtracting from a coordinate carelessly
        // would overflow.
        QTest::newRow("far away") << QPoint(std::numeric_limits<int>::max(), std::numeric_limits<int>::min())
                                  << false << false;
    }
    void pixelsUnderControlsAreDropped()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, panelShown);
        QFETCH(bool, drawn);
        // Hiding the panel uncovers its area except for the show button, which then drops pixels
        // in the panel's place.
        if (!panelShown)
            press(ControlId::Button2);
        form_->surface().setPixel(point.x(), point.y(), Color::Red);
        QCOMPARE(redDotsInPicture(), drawn ? 1 : 0);
        // Storage only where something was drawn.
        QCOMPARE(form_->canvas().picture().tileCount(), drawn ? std::size_t(1) : std::size_t(0));
        // Dropped, not hidden: uncovering the spot shows the background.
        press(panelShown ? ControlId::Button2 : ControlId::Button3);
        // The other button was just pressed, so what covered the point may be gone. Only points
        // inside the canvas with no control over them now can be looked at; (0, 560), for
        // instance, was dropped under the panel and must show the background once the panel is
        // hidden.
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
        // Adds each case twice, once with the panel shown and once with the show button in its
        // place.
        const auto row = [](const char* name, QPoint origin, QSize extent, QRect pixelByPixel) {
            for (const bool shown : {true, false}) {
                const QByteArray state = shown ? " (panel shown)" : " (panel hidden)";
                QTest::newRow(name + state) << origin << extent << pixelByPixel << shown;
            }
        };
        // Larger than the client area of 633 x 640, so the parts to the right and below must be
        // cut off.
        row("blank square", {0, 0}, {801, 801}, {0, 0, 801, 801});
        row("over the panel's top right corner", {550, 550}, {20, 20}, {550, 550, 20, 20});
        row("over the show button", {470, 575}, {100, 30}, {470, 575, 100, 30});
        row("from beyond the top left", {-5, -5}, {10, 10}, {-5, -5, 10, 10});
        row("no width", {10, 10}, {0, 5}, {10, 10, 0, 5});
        // 600 plus the largest int does not fit an int, so the far edge must be cut without
        // computing it in int. What is left of the client is 633 - 600 = 33 by 640 - 600 = 40.
        row("to the largest coordinates", {600, 600}, {kMax, kMax}, {600, 600, 33, 40});
        row("over the whole client and far beyond", {-1000, -1000}, {kMax, kMax}, {0, 0, 633, 640});
        // The smallest plus the largest int is -1, so the rectangle ends left of and above the
        // client area, and nothing may be drawn.
        row("from the smallest coordinates", {kMin, kMin}, {kMax, kMax}, {});
    }
    void fillSetsWhatPixelByPixelWould()
    {
        QFETCH(QPoint, origin);
        QFETCH(QSize, extent);
        QFETCH(QRect, pixelByPixel);
        QFETCH(bool, panelShown);
        if (!panelShown)
            press(ControlId::Button2);
        Surface& surface = form_->surface();
        // The qualified name calls the base class's own fillRect(), not the canvas's override. Its
        // result, in yellow, is the reference.
        surface.Surface::fillRect(pixelByPixel.x(), pixelByPixel.y(), pixelByPixel.width(),
                                  pixelByPixel.height(), Color::Yellow);
        // The expected picture is the reference with yellow turned into red, so both fills can use
        // the same form.
        QImage expected = form_->canvas().snapshot();
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                if (expected.pixel(x, y) == kYellow)
                    expected.setPixel(x, y, kRed);
        // Painted over the yellow: a pixel this fill misses stays yellow, one too many is red
        // outside the reference, and either makes the pictures differ.
        surface.fillRect(origin.x(), origin.y(), extent.width(), extent.height(), Color::Red);
        QCOMPARE(form_->canvas().snapshot(), expected);
    }

    void blankingFollowsThePanel()
    {
        const QPoint underPanel(10, 600);
        const QPoint underShowButton(500, 600);
        trigger("N5");
        // Blanking skips what lies under the panel, so nothing is stored there.
        QCOMPARE(pictureAt(underPanel.x(), underPanel.y()), 0u);
        press(ControlId::Button2);
        trigger("N5");
        // With the panel hidden its area is blanked, but the spot of the show button, now visible,
        // is still left out.
        QCOMPARE(pictureAt(underPanel.x(), underPanel.y()), background());
        QCOMPARE(pictureAt(underShowButton.x(), underShowButton.y()), 0u);
        press(ControlId::Button3);
        trigger("N5");
        // The panel covers the show button's spot again, so this blanking leaves it untouched too.
        QCOMPARE(pictureAt(underShowButton.x(), underShowButton.y()), 0u);
    }

    void pictureSurvivesRepaintAndResize()
    {
        form_->surface().setPixel(316, 280, Color::Red);
        form_->surface().setPixel(600, 500, Color::Yellow);
        form_->repaint();
        QCOMPARE(shownAt(316, 280), kRed);
        QCOMPARE(shownAt(600, 500), kYellow);

        // What the window needs beyond the canvas, such as the menu bar. Adding it to a wanted
        // canvas size gives the window size to ask for.
        const QSize frame = form_->size() - form_->canvas().size();
        form_->resize(frame + QSize(300, 200));
        // The layout may follow the resize a little later, so the size is polled. At 300 x 200
        // both coloured pixels are outside the canvas, and they have to come back when it grows.
        QTRY_COMPARE(form_->canvas().size(), QSize(300, 200));
        form_->resize(frame + QSize(900, 800));
        QTRY_COMPARE(form_->canvas().size(), QSize(900, 800));
        QCOMPARE(shownAt(316, 280), kRed);
        QCOMPARE(shownAt(600, 500), kYellow);
        QCOMPARE(shownAt(850, 750), background());
        QCOMPARE(shownAt(316, 281), background());

        // Outside the first client area of 633 x 640: the surface has to take pixels in the new
        // part as well.
        form_->surface().setPixel(850, 750, Color::Navy);
        QCOMPARE(pictureAt(850, 750), kNavy);
        QCOMPARE(shownAt(850, 750), kNavy);
    }

    // The pause paints and handles the window system's events, but what the
    // user types meanwhile does nothing.
    void pauseShowsTheDrawingAndIgnoresInput()
    {
        QRect painted;
        struct PaintSpy : QObject {
            QRect* painted;
            // Gathers the painted rectangles into one and returns false, so the canvas still gets
            // the event and paints.
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::Paint)
                    *painted |= static_cast<QPaintEvent*>(event)->rect();
                return false;
            }
        } spy;
        spy.painted = &painted;
        // Handles the paint events still waiting from the start, so they are not counted as the
        // pause's.
        QCoreApplication::processEvents();
        form_->canvas().installEventFilter(&spy);
        QLineEdit* edit = control<QLineEdit>(ControlId::Edit1);
        edit->setFocus();
        bool timerHandled = false;
        // Fires from the event loop that runs during the pause, so the keys are typed in the
        // middle of it.
        QTimer::singleShot(0, form_.get(), [&] {
            timerHandled = true;
            QTest::keyClicks(edit, QStringLiteral("12"));
            form_->canvas().update();
        });

        form_->surface().setPixel(100, 100, Color::Red);
        QElapsedTimer clock;
        clock.start();
        // No hook is set, so the real sleeper waits here.
        form_->pause(50);
        QVERIFY(clock.elapsed() >= 50);
        QVERIFY(painted.contains(QPoint(100, 100)));
        QVERIFY(timerHandled);
        // The keys typed in the pause were dropped, not kept for later: the field is still empty
        // after it.
        QCOMPARE(edit->text(), QString());
        form_->canvas().removeEventFilter(&spy);
        // The same field takes keys again, so the block ends with the pause.
        QTest::keyClicks(edit, QStringLiteral("3"));
        QCOMPARE(edit->text(), QStringLiteral("3"));
    }

    // Closing the window in a box or a pause of the tour ends the tour there,
    // without an error box.
    void closingEndsTheTourWhereItIs_data()
    {
        QTest::addColumn<bool>("inABox");
        QTest::addColumn<int>("showsBefore");  // what the tour shows up to the close
        QTest::newRow("in the first box") << true << 1;
        // The first pause is the tour's fourth entry, after three others.
        QTest::newRow("in the first pause") << false << 4;
    }
    void closingEndsTheTourWhereItIs()
    {
        QFETCH(bool, inABox);
        QFETCH(int, showsBefore);
        // Closes the form 10 ms after it is called, when the box or the pause is already waiting
        // in its event loop.
        const auto closeSoon = [this] { QTimer::singleShot(10, form_.get(), [this] { form_->close(); }); };
        bool boxClosed = false;
        if (inABox)
            whileBoxOpen_ = [&](QMessageBox& box) {
                QObject::connect(&box, &QDialog::finished, [&] { boxClosed = true; });
                closeSoon();
            };
        else
            QTimer::singleShot(0, form_.get(), closeSoon);
        QElapsedTimer clock;
        clock.start();
        trigger("N20");
        // The pause, if the close came in one, did not sleep out its second.
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        // The notes must be exactly the tour's first entries: a further box, an error box
        // included, would make the list longer.
        QCOMPARE(shows_, std::vector<std::string>(kTourShows.begin(), kTourShows.begin() + showsBefore));
        QCOMPARE(boxClosed, inABox);
        QVERIFY(!form_->isVisible());
    }

    void tourShowsEachDrawingDuringItsPause()
    {
        playTour();
        // Also shows that the tour leaves the unit length and the controls in the expected state.
        QCOMPARE(showsAndState(), joined(concatenated(kTourShows, stateAfterTheTour().lines())));
        // The loop reads both lists at the same index, so their sizes have to agree first.
        QCOMPARE(pauses_.size(), kPicturesAtThePauses.size());
        for (std::size_t pause = 0; pause < kPicturesAtThePauses.size(); ++pause) {
            verifyShows(pauses_[pause].canvas, kPicturesAtThePauses[pause]);
            QVERIFY2(pauses_[pause].upToDate, kPicturesAtThePauses[pause].drawing);
        }
        // After its last pause the tour may leave paint events waiting; they are handled before
        // the window is read.
        QCoreApplication::processEvents();
        verifyShows(canvasShown(), kPictureAfterTheTour);
    }

    void tourRunsToItsEndBehindTheHiddenPanel()
    {
        press(ControlId::Button2);
        std::vector<bool> panelHiddenAtPauses;
        // Set here in place of playTour()'s hook, to note the panel's state at each pause as well.
        whilePaused_ = [&] {
            panelHiddenAtPauses.push_back(control(ControlId::Panel1)->isHidden());
            notePause();
        };
        trigger("N20");
        // The same boxes and pauses as with the panel shown; in the state, Panel1 alone is
        // expected to differ.
        QCOMPARE(showsAndState(), joined(concatenated(kTourShows, stateAfterTheTour().hide({"Panel1"}).lines())));
        QCOMPARE(panelHiddenAtPauses, std::vector<bool>(kPicturesAtThePauses.size(), true));
        // The line y = x - 3 goes on where the panel would lie: x = -9 is row 560.
        QCOMPARE(pauses_.at(1).canvas.pixel(136, 560), kRed);
    }

    void tourStopsAtTheFirstError()
    {
        // Sets the unit length to 0, at which the tour is to stop with an error.
        trigger("N19");
        type(ControlId::Edit1, QStringLiteral("0"));
        press(ControlId::Button1);
        playTour();
        QCOMPARE(showsAndState(), joined(tourStoppedByAZeroUnit()));
        // At a unit length of 0 the line's point for column offset i lies in
        // row 320 - i: the offset 40 in row 280.
        QCOMPARE(pauses_.size(), std::size_t(2));
        // Column 316 + 40 = 356. The line is y = x - 3, but its constant counts in units, and -3 *
        // 0 adds nothing to the row.
        QCOMPARE(pauses_[1].canvas.pixel(356, 280), kRed);
    }

    void informationBoxes_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("text");
        QTest::newRow("help") << "N11" << helpTextAsShown();
        QTest::newRow("about") << "N12" << QStringLiteral("官网：https://kurvix.example.org");
    }
    void informationBoxes()
    {
        QFETCH(QString, item);
        QFETCH(QString, text);
        trigger(item.toLatin1().constData());
        QCOMPARE(boxes_.size(), std::size_t(1));
        QCOMPARE(boxes_[0].text, text);
        // The title follows the name of the running program's file, so renaming the test program
        // changes it.
        QCOMPARE(boxes_[0].title, QStringLiteral("kurvix_window_tests"));
        QCOMPARE(boxes_[0].icon, QMessageBox::NoIcon);
        QCOMPARE(boxes_[0].buttons, QStringList{"OK"});
        QVERIFY(boxes_[0].okAnswersEnterAndEsc);
    }

    void helpShowsFourLines()
    {
        trigger("N11");
        // at() throws if no box was noted, where the index operator would read past the end.
        QCOMPARE(boxes_.at(0).text.split(QLatin1Char('\n')).size(), 4);
    }

    void errorBoxThenTheNextCommandWorks()
    {
        trigger("N4");
        // The second field stays empty, and the error box quotes that empty text.
        type(ControlId::Edit1, "1");
        press(ControlId::Button1);
        QCOMPARE(boxes_.size(), std::size_t(1));
        QCOMPARE(boxes_[0].text, QStringLiteral("'' is not a valid floating point value."));
        QCOMPARE(boxes_[0].title, QStringLiteral("kurvix_window_tests"));
        QCOMPARE(boxes_[0].icon, QMessageBox::Critical);
        QCOMPARE(boxes_[0].buttons, QStringList{"OK"});
        QCOMPARE(redDotsInPicture(), 0);

        type(ControlId::Edit2, "2");
        press(ControlId::Button1);
        // Still the one box from before: the second try raised none and drew its line.
        QCOMPARE(boxes_.size(), std::size_t(1));
        QCOMPARE(pictureAt(316, 280), kRed);
    }

    void boxAnswersEnterAndEsc_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void boxAnswersEnterAndEsc()
    {
        QFETCH(int, key);
        bool answered = false;
        whileBoxOpen_ = [&](QMessageBox& box) {
            QTimer::singleShot(2000, &box, &QMessageBox::close);  // no hang if the key is ignored
            QTest::keyClick(&box, Qt::Key(key));
            // Read right after the key, long before the two seconds are over, so it is true only
            // if the key itself closed the box.
            answered = box.isHidden();
        };
        trigger("N12");
        QVERIFY(answered);
    }

    void boxIsCentredAndWrapsAtHalfTheScreen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("long sentence") << QStringLiteral("一句很长的话，").repeated(60);
        QTest::newRow("one long word") << QStringLiteral("'%1' is not a valid floating point value.")
                                              .arg(QStringLiteral("x").repeated(1000));
    }
    void boxIsCentredAndWrapsAtHalfTheScreen()
    {
        QFETCH(QString, text);
        QRect box;
        QRect label;
        // Starts as true so that the test fails if the box is never opened.
        bool scrolled = true;
        whileBoxOpen_ = [&](QMessageBox& shown) {
            // A text that fits the screen is to be shown in the plain label, without a text viewer
            // to scroll.
            scrolled = shown.findChild<QPlainTextEdit*>() != nullptr;
            box = shown.frameGeometry();
            // The name Qt gives to the label that holds a message box's text. Sizes are read here,
            // while the box is open and laid out.
            label = shown.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->geometry();
            shown.accept();
        };
        form_->showMessage(text.toStdString());
        const QRect screen = form_->screen()->availableGeometry();
        // One pixel is allowed because centring an odd size in an even one has to round.
        QVERIFY(qAbs(box.center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(box.center().y() - screen.center().y()) <= 1);
        QVERIFY2(label.width() <= screen.width() / 2, qPrintable(QString::number(label.width())));
        QVERIFY(!scrolled);
    }

    // A text too tall for the screen: the box stays on the screen with its OK
    // button, and the whole text is there to scroll through.
    void tallTextScrollsInABoxOnTheScreen_data()
    {
        QTest::addColumn<bool>("error");
        QTest::addColumn<QString>("text");
        QTest::newRow("one long word in an error")
            << true << QStringLiteral("'%1' is not a valid floating point value.").arg(QStringLiteral("x").repeated(32'767));
        QTest::newRow("many lines") << false << QStringLiteral("一行\n").repeated(2000);
    }
    void tallTextScrollsInABoxOnTheScreen()
    {
        QFETCH(bool, error);
        QFETCH(QString, text);
        QRect box;
        QRect ok;
        QString shown;
        int scrollRange = 0;
        bool answered = false;
        whileBoxOpen_ = [&](QMessageBox& open) {
            box = open.frameGeometry();
            // The button's rectangle in the box's coordinates, to be compared with the box's size
            // after it has closed.
            ok = QRect(open.buttons().at(0)->mapTo(&open, QPoint(0, 0)), open.buttons().at(0)->size());
            const auto* viewer = open.findChild<QPlainTextEdit*>();
            // Without a viewer the text stays empty and the range 0, so the checks below fail
            // instead of a null pointer being used.
            shown = viewer ? viewer->toPlainText() : QString();
            scrollRange = viewer ? viewer->verticalScrollBar()->maximum() : 0;
            QTimer::singleShot(2000, &open, &QMessageBox::close);  // no hang if Enter is ignored
            // Sent to the widget that has the focus, as a real key press would be. Enter has to
            // reach OK even when that widget is the text viewer.
            QTest::keyClick(open.focusWidget() ? open.focusWidget() : &open, Qt::Key_Return);
            answered = open.isHidden();
        };
        if (error)
            form_->showError(text.toStdString());
        else
            form_->showMessage(text.toStdString());
        const QRect screen = form_->screen()->availableGeometry();
        QVERIFY2(screen.contains(box), qPrintable(QStringLiteral("%1x%2").arg(box.width()).arg(box.height())));
        QVERIFY(QRect(QPoint(0, 0), box.size()).contains(ok));
        // The viewer must hold the text unchanged, down to the last line break.
        QCOMPARE(shown, text);
        QVERIFY(scrollRange > 0);
        QVERIFY(answered);
    }

    void applicationTitleFromTheProgramFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "/usr/bin/kurvix" << "kurvix";
        // The first letter stays as it is and the rest becomes lower case.
        QTest::newRow("upper case") << "/opt/KURVIX" << "Kurvix";
        QTest::newRow("extension") << "C:/Programs/Kurvix.exe" << "Kurvix";
        QTest::newRow("cut at the first dot") << "./Kur.Vix.bin" << "Kur";
        // The cut at the first dot comes right at the start here, which leaves an empty title.
        QTest::newRow("leading dot") << "/tmp/.Hidden" << "";
        QTest::newRow("non-ASCII") << "/bin/ÄÖÜ" << "Äöü";
    }
    void applicationTitleFromTheProgramFile()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(applicationTitle(path), title);
    }

    void exitClosesTheWindow()
    {
        trigger("N6");
        QVERIFY(!form_->isVisible());
    }

    void decimalSeparatorFollowsTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<char>("separator");
        QTest::newRow("C") << QLocale::c() << '.';
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << ',';
        QTest::newRow("Chinese") << QLocale(QLocale::Chinese, QLocale::China) << '.';
    }
    void decimalSeparatorFollowsTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(char, separator);
        // A default-made QLocale holds the current default, here kept to be put back.
        const QLocale saved;
        QLocale::setDefault(locale);
        const char found = form_->decimalSeparator();
        // Put back before the comparison: a failing QCOMPARE returns at once and would leave the
        // changed locale to the tests that follow.
        QLocale::setDefault(saved);
        QCOMPARE(found, separator);
    }

    // The toolkit's own menus speak Chinese; the program's boxes keep their
    // own "OK" (checked with the boxes).
    void fieldMenuIsInChinese()
    {
        // createStandardContextMenu() hands the menu over to the caller, who has to delete it.
        const std::unique_ptr<QMenu> menu(control<QLineEdit>(ControlId::Edit1)->createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                texts << action->text();
        QCOMPARE(texts.size(), 7);
        for (const QString& text : texts) {
            // One Chinese character is enough, since an entry can also carry its shortcut in Latin
            // letters.
            const bool chinese = std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Han; });
            QVERIFY2(chinese, qPrintable(text));
        }
    }

    // A pasted text far beyond the line edit's default limit of 32,767
    // characters is read whole: 99,999 zeros and a 1 make a = 1, and a text
    // that is not a number is named whole in the error box.
    void longPastedTextIsReadWhole_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("plots");
        QTest::newRow("number") << QStringLiteral("0").repeated(99'999) + QLatin1Char('1') << true;
        QTest::newRow("not a number") << QStringLiteral("x").repeated(100'000) << false;
    }
    void longPastedTextIsReadWhole()
    {
        QFETCH(QString, pasted);
        QFETCH(bool, plots);
        trigger("N4");
        // b = 0 leaves the line y = a * x, so the pixel checked below tells whether a was read as
        // 1.
        type(ControlId::Edit2, QStringLiteral("0"));
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(control(ControlId::Edit1), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(control<QLineEdit>(ControlId::Edit1)->text(), pasted);
        QCOMPARE(form_->core().panel().text(ControlId::Edit1), pasted.toStdString());
        press(ControlId::Button1);
        if (plots) {
            QVERIFY(boxes_.empty());
            QCOMPARE(pictureAt(316 + 20, 320 - 20), kRed);  // a = 1: (1, 1)
            return;
        }
        QCOMPARE(boxes_.size(), std::size_t(1));
        // Zero-width spaces (U+200B) in the shown text are removed first; without them the box
        // must quote the pasted text to its last character.
        QCOMPARE(boxes_[0].text.remove(QChar(0x200B)), QStringLiteral("'%1' is not a valid floating point value.").arg(pasted));
    }

    void fontsHaveTheChineseGlyphs()
    {
        QCOMPARE(QFontInfo(form_->font()).pixelSize(), 11);
        QCOMPARE(QFontInfo(form_->font()).family(), QStringLiteral("WenQuanYi Micro Hei"));
        for (ControlId large : {ControlId::Label1, ControlId::Label3, ControlId::Label6})
            QCOMPARE(QFontInfo(control(large)->font()).pixelSize(), 16);
        QCOMPARE(QFontInfo(control(ControlId::Label2)->font()).pixelSize(), 11);
        // The menu is asked for its own font, since it need not be that of the form.
        const QMenu* plotMenu = form_->findChild<QMenu*>(QStringLiteral("N2"));
        QCOMPARE(QFontInfo(plotMenu->font()).family(), QStringLiteral("WenQuanYi Micro Hei"));
        const QFontMetrics metrics(form_->font());
        // Goes through whole code points, so a character that takes two UTF-16 units is looked up
        // as one.
        for (const MenuEntry& entry : kMainMenu)
            for (const char32_t character : QString::fromUtf8(entry.caption.data(), entry.caption.size()).toUcs4())
                QVERIFY2(metrics.inFontUcs4(character), entry.name.data());
    }
};

}  // namespace kurvix::testing

// Makes the main() that runs the slots in order of declaration. The .moc file below belongs to the
// Q_OBJECT class defined in this source file.
QTEST_MAIN(kurvix::testing::WindowTest)
#include "window_test.moc"
