// SPDX-License-Identifier: MIT
// The boxes (message_boxes) on the offscreen platform: help, About and the
// error box, their title and OK, the keys that answer them, and where they
// lie and wrap for short and for very long texts.

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>

#include "app/toolkit_translations.h"
#include "window_fixture.h"

namespace kurvix::testing {

namespace {

// The executable's name, which every box has as its title.
const QString kProgramFileName = QStringLiteral("kurvix_message_box_tests");

// Three lines that end in a line break, then the address as the fourth without one. The address is
// passed with its length, so no terminating zero is relied on.
QString helpTextAsShown()
{
    return QStringLiteral(
               "选择函数类型，输入参数即可\n注意运行时窗体不要被其他挡住\n若单位1过长，则可能会导致不可预料的错误\n") +
           QString::fromUtf8(kMakerAddress.data(), static_cast<qsizetype>(kMakerAddress.size()));
}

// How many lines of the viewer's first block, which holds the long line of
// words, begin inside a word.
int linesStartingInAWord(const QPlainTextEdit& viewer)
{
    // The viewer must have been laid out: without layout lines the count is 0, as if no word were
    // broken.
    const QTextBlock block = viewer.document()->firstBlock();
    const QTextLayout* layout = block.layout();
    // Copied once: a block's text is made anew at each call, and a
    // million-character word wraps into thousands of lines.
    const QString text = block.text();
    int count = 0;
    // Starts at the second line, since the first has no character before it. A line that starts at
    // 3 in "ab cd" follows the blank at 2 and adds nothing; one that starts at 3 in "abcd" follows
    // "c" and adds 1. A zero-width space is no space to isSpace(), so a break after one counts
    // too.
    for (int i = 1; layout && i < layout->lineCount(); ++i)
        count += !text.at(layout->lineAt(i).textStart() - 1).isSpace();
    return count;
}

}  // namespace

// Brings up boxes through the menu, a failed plot, or the form's showMessage() and showError().
// The fixture notes each box in boxes_, where text, title, icon and buttons can be read after it
// has closed. Sizes, places and the effect of a key exist only while a box is open, so those tests
// set whileBoxOpen_, copy what they need into locals and check it after the call has returned.
class MessageBoxesTest : public WindowFixture {
    Q_OBJECT

private slots:
    // With the toolkit in Chinese, as the program runs: the boxes keep their "OK".
    void initTestCase() { QVERIFY(installToolkitTranslations()); }
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void informationBoxes_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("text");
        QTest::newRow("help") << "N11" << helpTextAsShown();
        QTest::newRow("about") << "N12" << QStringLiteral("官网：" KURVIX_HOMEPAGE);
    }
    void informationBoxes()
    {
        QFETCH(QString, item);
        QFETCH(QString, text);
        // The temporary byte array lives until the end of the statement, so the pointer stays
        // valid throughout the call.
        trigger(item.toLatin1().constData());
        QCOMPARE(boxes_.size(), std::size_t(1));
        QCOMPARE(boxes_[0].text, text);
        QCOMPARE(boxes_[0].title, kProgramFileName);
        // Help and About carry no icon, which sets them apart from the error box with its Critical
        // one.
        QCOMPARE(boxes_[0].icon, QMessageBox::NoIcon);
        QCOMPARE(boxes_[0].buttons, QStringList{"OK"});
        QVERIFY(boxes_[0].okAnswersEnterAndEsc);
    }

    void helpShowsFourLines()
    {
        trigger("N11");
        QCOMPARE(boxes_.at(0).text.split(QLatin1Char('\n')).size(), 4);
    }

    void errorBoxThenTheNextCommandWorks()
    {
        trigger("N4");
        // Edit2 stays empty, which is why the message below quotes an empty text.
        type(ControlId::Edit1, "1");
        press(ControlId::Button1);
        QCOMPARE(boxes_.size(), std::size_t(1));
        QCOMPARE(boxes_[0].text, QStringLiteral("'' is not a valid floating point value."));
        QCOMPARE(boxes_[0].title, kProgramFileName);
        QCOMPARE(boxes_[0].icon, QMessageBox::Critical);
        QCOMPARE(boxes_[0].buttons, QStringList{"OK"});
        QCOMPARE(redDotsInPicture(), 0);

        // The kind and the 1 in Edit1 have survived the error, so b is all that is missing.
        type(ControlId::Edit2, "2");
        press(ControlId::Button1);
        // Still the one box from before: the second press raised none.
        QCOMPARE(boxes_.size(), std::size_t(1));
        // The line y = x + 2 at 20 pixels a unit: column 316 is x = -0.025, and row 280 lies 40
        // pixels above the axis at row 320, which is y = 2.
        QCOMPARE(pictureAt(316, 280), kRed);
    }

    void boxAnswersEnterAndEsc_data()
    {
        QTest::addColumn<int>("key");
        // Key_Enter is the key on the keypad, Key_Return the one on the main keyboard.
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
            // Read straight after the key, before the timer can fire, so a box closed by the timer
            // does not pass as answered.
            answered = box.isHidden();
        };
        trigger("N12");
        QVERIFY(answered);
    }

    void boxIsCentredAndWrapsAtHalfTheScreen_data()
    {
        QTest::addColumn<QString>("text");
        // Seven characters repeated 60 times, 420 in all, with places to wrap; the next row has a
        // word of 1000 letters without any.
        QTest::newRow("long sentence") << QStringLiteral("一句很长的话，").repeated(60);
        QTest::newRow("one long word") << QStringLiteral("'%1' is not a valid floating point value.")
                                              .arg(QStringLiteral("x").repeated(1000));
    }
    void boxIsCentredAndWrapsAtHalfTheScreen()
    {
        QFETCH(QString, text);
        QRect box;
        QRect label;
        // Starts as true so that the test fails if the hook never runs.
        bool scrolled = true;
        whileBoxOpen_ = [&](QMessageBox& shown) {
            scrolled = shown.findChild<QPlainTextEdit*>() != nullptr;
            box = shown.frameGeometry();
            // Qt's own object name for the label that holds a message box's text.
            label = shown.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->geometry();
            shown.accept();
        };
        form_->showMessage(text.toStdString());
        const QRect screen = form_->screen()->availableGeometry();
        // One pixel of tolerance, as QRect rounds its centre to whole pixels: a width of 100 from
        // 0 has its centre at 49.
        QVERIFY2(qAbs(box.center().x() - screen.center().x()) <= 1, qPrintable(QStringLiteral("%1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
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
        QTest::newRow("a million-character word")
            << true << QStringLiteral("'%1' is not a valid floating point value.").arg(QStringLiteral("7").repeated(1'000'000));
        // Words of 5, 2 and 6 digits, 64,000 characters with their blanks. There is always a blank
        // near the edge to wrap at, so this row can demand that no word is broken.
        QTest::newRow("many words") << true
                                    << QStringLiteral("'%1' is not a valid floating point value.")
                                           .arg(QStringLiteral("12345 67 890123 ").repeated(4000));
    }
    void tallTextScrollsInABoxOnTheScreen()
    {
        QFETCH(bool, error);
        QFETCH(QString, text);
        QRect box;
        QRect ok;
        QString shown;
        int scrollRange = 0;
        // -1 tells a hook that never ran from a count of 0.
        int brokenInWords = -1;
        bool answered = false;
        whileBoxOpen_ = [&](QMessageBox& open) {
            box = open.frameGeometry();
            // Mapped to the box's own coordinates, to be compared below with a rectangle that
            // starts at (0, 0).
            ok = QRect(open.buttons().at(0)->mapTo(&open, QPoint(0, 0)), open.buttons().at(0)->size());
            const auto* viewer = open.findChild<QPlainTextEdit*>();
            // Zero-width spaces are taken out before comparing with the text passed in, which has
            // none. Without a viewer the text is empty and the comparison fails.
            shown = viewer ? viewer->toPlainText().remove(QChar(0x200B)) : QString();
            brokenInWords = viewer ? linesStartingInAWord(*viewer) : 0;
            scrollRange = viewer ? viewer->verticalScrollBar()->maximum() : 0;
            QTimer::singleShot(2000, &open, &QMessageBox::close);  // no hang if Enter is ignored
            // Sent to the widget with the focus, as a real key press would be, so a viewer that
            // swallowed Enter would be noticed.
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
        QCOMPARE(shown, text);
        // A maximum above 0 means the text is taller than the viewer and can be scrolled.
        QVERIFY(scrollRange > 0);
        // The two rows with one giant word are left out: a word longer than a line has to break
        // inside.
        if (!text.contains(QStringLiteral("xxxx")) && !text.contains(QStringLiteral("7777")))
            QCOMPARE(brokenInWords, 0);
        QVERIFY(answered);
    }

    void applicationTitleFromTheProgramFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "/usr/bin/kurvix" << "kurvix";
        // The first letter stays as it is and the rest become lower case: "KURVIX" gives "Kurvix",
        // while "kurvix" above keeps its small k.
        QTest::newRow("upper case") << "/opt/KURVIX" << "Kurvix";
        QTest::newRow("extension") << "C:/Programs/Kurvix.exe" << "Kurvix";
        QTest::newRow("cut at the first dot") << "./Kur.Vix.bin" << "Kur";
        // The cut at the first dot leaves nothing of a name that begins with one.
        QTest::newRow("leading dot") << "/tmp/.Hidden" << "";
        QTest::newRow("non-ASCII") << "/bin/ÄÖÜ" << "Äöü";
    }
    void applicationTitleFromTheProgramFile()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(applicationTitle(path), title);
    }
};

}  // namespace kurvix::testing

// The expected box title is this executable's file name, so renaming the test program means
// changing kProgramFileName too.
QTEST_MAIN(kurvix::testing::MessageBoxesTest)
#include "message_boxes_test.moc"
