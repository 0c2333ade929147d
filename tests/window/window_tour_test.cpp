// SPDX-License-Identifier: MIT
// The pause and the guided tour in the window, on the offscreen platform:
// what the window shows at each pause, the input it drops meanwhile, and
// closing the window in the middle of the tour.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include "app/sleeper.h"
#include "guided_tour_expectations.h"
#include "tour_pictures.h"
#include "window_fixture.h"

namespace kurvix::testing {

class WindowTourTest : public WindowFixture {
    Q_OBJECT

private:
    struct ShownAtPause {
        QImage canvas;
        bool upToDate;
    };
    std::vector<ShownAtPause> pauses_;

    // What the window shows: what has been painted into its backing store and
    // flushed, unlike grab(), which paints afresh.
    QImage windowShown() const
    {
        return form_->screen()->grabWindow(form_->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage canvasShown() const { return canvasIn(windowShown()); }
    QImage canvasIn(const QImage& window) const
    {
        return window.copy(QRect(form_->canvas().mapTo(form_.get(), QPoint(0, 0)), form_->canvas().size()));
    }
    // What the window shows at a pause, and whether that is all it would
    // paint now: no control or drawing waits for the event loop.
    void notePause()
    {
        const QImage shown = windowShown();
        pauses_.push_back({canvasIn(shown), shown == form_->grab().toImage().convertToFormat(QImage::Format_RGB32)});
    }
    void verifyShows(const QImage& canvas, const TourPicture& picture)
    {
        const QStringList wrong = pixelsNotShown(canvas, picture, background());
        QVERIFY2(wrong.isEmpty(), qPrintable(QString::fromUtf8(picture.drawing) + QStringLiteral(": ") +
                                             wrong.join(QStringLiteral(", "))));
    }
    // The unit length and every control as kurvix-trace's `state` prints
    // them, read from the widgets.
    std::vector<std::string> stateShown()
    {
        std::vector<std::string> lines = {"unit " + std::to_string(form_->core().unitLength())};
        for (std::size_t i = 0; i < kControlCount; ++i) {
            const auto id = static_cast<ControlId>(i);
            QString text;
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
        whilePaused_ = [this] { notePause(); };
        trigger("N20");
    }

private slots:
    void init()
    {
        pauses_.clear();
        openWindow();
    }
    void cleanup() { closeWindow(); }

    // The pause paints and handles the window system's events, but what the
    // user types meanwhile does nothing.
    void pauseShowsTheDrawingAndIgnoresInput()
    {
        QRect painted;
        struct PaintSpy : QObject {
            QRect* painted;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::Paint)
                    *painted |= static_cast<QPaintEvent*>(event)->rect();
                return false;
            }
        } spy;
        spy.painted = &painted;
        QCoreApplication::processEvents();
        form_->canvas().installEventFilter(&spy);
        QLineEdit* edit = control<QLineEdit>(ControlId::Edit1);
        edit->setFocus();
        bool timerHandled = false;
        QTimer::singleShot(0, form_.get(), [&] {
            timerHandled = true;
            QTest::keyClicks(edit, QStringLiteral("12"));
            form_->canvas().update();
        });

        form_->surface().setPixel(100, 100, Color::Red);
        QElapsedTimer clock;
        clock.start();
        form_->pause(50);
        QVERIFY(clock.elapsed() >= 50);
        QVERIFY(painted.contains(QPoint(100, 100)));
        QVERIFY(timerHandled);
        QCOMPARE(edit->text(), QString());
        form_->canvas().removeEventFilter(&spy);
        QTest::keyClicks(edit, QStringLiteral("3"));
        QCOMPARE(edit->text(), QStringLiteral("3"));
    }

    // A box opened in a pause, as the question a close request asks, takes
    // the keys meant for it; and Escape that answers the box does not also
    // end a pause that Escape may end.
    void pauseLetsABoxOpenedInItBeAnswered()
    {
        int answer = QMessageBox::NoButton;
        QTimer::singleShot(0, form_.get(), [&] {
            QMessageBox box(QMessageBox::Question, QStringLiteral("Kurvix"), QStringLiteral("?"),
                            QMessageBox::Save | QMessageBox::Cancel, form_.get());
            QTimer::singleShot(0, &box, [&box] { QTest::keyClick(&box, Qt::Key_Escape); });
            QTimer::singleShot(5000, &box, &QMessageBox::close);  // no hang if the key is dropped
            answer = box.exec();
        });
        EventLoopSleeper sleeper;
        const bool escaped = sleeper.sleepUnlessEscaped(std::chrono::milliseconds(300));
        QCOMPARE(answer, static_cast<int>(QMessageBox::Cancel));
        QVERIFY(!escaped);
    }

    // Closing the window in a box or a pause of the tour ends the tour there,
    // without an error box.
    void closingEndsTheTourWhereItIs_data()
    {
        QTest::addColumn<bool>("inABox");
        QTest::addColumn<int>("showsBefore");  // what the tour shows up to the close
        QTest::newRow("in the first box") << true << 1;
        QTest::newRow("in the first pause") << false << 4;
    }
    void closingEndsTheTourWhereItIs()
    {
        QFETCH(bool, inABox);
        QFETCH(int, showsBefore);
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
        QCOMPARE(shows_, std::vector<std::string>(kTourShows.begin(), kTourShows.begin() + showsBefore));
        QCOMPARE(boxClosed, inABox);
        QVERIFY(!form_->isVisible());
    }

    void tourShowsEachDrawingDuringItsPause()
    {
        playTour();
        QCOMPARE(showsAndState(), joined(concatenated(kTourShows, stateAfterTheTour().lines())));
        QCOMPARE(pauses_.size(), kPicturesAtThePauses.size());
        for (std::size_t pause = 0; pause < kPicturesAtThePauses.size(); ++pause) {
            verifyShows(pauses_[pause].canvas, kPicturesAtThePauses[pause]);
            QVERIFY2(pauses_[pause].upToDate, kPicturesAtThePauses[pause].drawing);
        }
        QCoreApplication::processEvents();
        verifyShows(canvasShown(), kPictureAfterTheTour);
    }

    void tourRunsToItsEndBehindTheHiddenPanel()
    {
        press(ControlId::Button2);
        std::vector<bool> panelHiddenAtPauses;
        whilePaused_ = [&] {
            panelHiddenAtPauses.push_back(control(ControlId::Panel1)->isHidden());
            notePause();
        };
        trigger("N20");
        QCOMPARE(showsAndState(), joined(concatenated(kTourShows, stateAfterTheTour().hide({"Panel1"}).lines())));
        QCOMPARE(panelHiddenAtPauses, std::vector<bool>(kPicturesAtThePauses.size(), true));
        // The line y = x - 3 goes on where the panel would lie: x = -9 is row 560.
        QCOMPARE(pauses_.at(1).canvas.pixel(136, 560), kRed);
    }

    void tourStopsAtTheFirstError()
    {
        trigger("N19");
        type(ControlId::Edit1, QStringLiteral("0"));
        press(ControlId::Button1);
        playTour();
        QCOMPARE(showsAndState(), joined(tourStoppedByAZeroUnit()));
        // At a unit length of 0 the line's point for column offset i lies in
        // row 320 - i: the offset 40 in row 280.
        QCOMPARE(pauses_.size(), std::size_t(2));
        QCOMPARE(pauses_[1].canvas.pixel(356, 280), kRed);
    }
};

}  // namespace kurvix::testing

QTEST_MAIN(kurvix::testing::WindowTourTest)
#include "window_tour_test.moc"
