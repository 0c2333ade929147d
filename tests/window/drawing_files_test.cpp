// SPDX-License-Identifier: MIT
// The drawing as a document in the window, on the offscreen platform: the
// context menu's four commands and their keys, a session saved and replayed
// by kurvix-trace to the same pixels, opened again in a new window, undo
// there, the keys of undo going to a field's typing first, and files refused.

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/Unit1.h"
#include "plot/picture.h"
#include "window_fixture.h"

namespace kurvix::testing {

namespace {

QImage asRgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

}  // namespace

class DrawingFilesTest : public WindowFixture {
    Q_OBJECT

private:
    QTemporaryDir folder_;

    QStringList boxTexts() const
    {
        QStringList texts;
        for (const ShownBox& box : boxes_)
            texts << box.text;
        return texts;
    }
    // The axes and a parabola, then a line; returns the picture before the line.
    QImage playTwoCurves()
    {
        trigger("N3");
        trigger("N7");
        type(ControlId::Edit1, QStringLiteral("0.3"));
        type(ControlId::Edit2, QStringLiteral("-3"));
        type(ControlId::Edit3, QStringLiteral("2"));
        press(ControlId::Button1);
        const QImage firstCurve = form_->canvas().snapshot();
        trigger("N4");
        type(ControlId::Edit1, QStringLiteral("-1"));
        type(ControlId::Edit2, QStringLiteral("-2"));
        press(ControlId::Button1);
        return firstCurve;
    }
    QString pathIn(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }
    void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private slots:
    void init()
    {
        openWindow();
        QVERIFY(folder_.isValid());
    }
    void cleanup() { closeWindow(); }

    void contextMenuOffersTheDrawingsCommands()
    {
        QStringList shown;
        for (const QAction* action : form_->canvas().actions())
            shown << (action->isSeparator() ? QStringLiteral("-")
                                            : action->text() + QLatin1Char(' ') + action->shortcut().toString());
        QCOMPARE(shown, (QStringList{QStringLiteral("复制图片 Ctrl+Shift+C"), QStringLiteral("保存图片… Ctrl+S"),
                                     QStringLiteral("打印… Ctrl+P"), QStringLiteral("-"), QStringLiteral("打开作图… Ctrl+O"),
                                     QStringLiteral("保存作图… Ctrl+Shift+S"), QStringLiteral("-"),
                                     QStringLiteral("撤销 Ctrl+Z"), QStringLiteral("重做 Ctrl+Y"), QStringLiteral("-"),
                                     QStringLiteral("动态作图… ")}));
        QVERIFY(form_->drawingFiles().redoAction().shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+Shift+Z"))));
        QVERIFY(!form_->drawingFiles().undoAction().isEnabled());
        trigger("N3");
        QVERIFY(form_->drawingFiles().undoAction().isEnabled());
        QVERIFY(!form_->drawingFiles().redoAction().isEnabled());
        // The menu bar keeps its three menus.
        QCOMPARE(form_->menuBar()->actions().size(), 3);
    }

    void savedSessionReplaysInTheRunnerToTheSamePixels()
    {
        playTwoCurves();
        const QString drawing = pathIn("lesson.kurvix");
        QVERIFY(form_->drawingFiles().saveTo(drawing));
        QCOMPARE(boxTexts(), QStringList());

        const QString fromRunner = pathIn("runner.png");
        QFile file(drawing);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QProcess runner;
        runner.start(QStringLiteral(KURVIX_TRACE_PATH), {});
        runner.write(file.readAll());
        runner.write(("save " + fromRunner + "\n").toUtf8());
        runner.closeWriteChannel();
        QVERIFY(runner.waitForFinished(30000));
        QCOMPARE(runner.exitCode(), 0);
        const QImage trace = asRgb(QImage(fromRunner, "png"));
        const QImage window = asRgb(form_->canvas().snapshot());
        QCOMPARE(trace.size(), window.size());
        for (int y = 0; y < window.height(); ++y)
            for (int x = 0; x < window.width(); ++x)
                if (trace.pixel(x, y) != window.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
    }

    void openedInANewWindowGivesTheSamePictureAndUndoes()
    {
        const QImage firstCurve = playTwoCurves();
        const QImage both = form_->canvas().snapshot();
        QVERIFY(form_->drawingFiles().saveTo(pathIn("two.kurvix")));
        trigger("N5");

        openWindow();
        QVERIFY(form_->drawingFiles().openFrom(pathIn("two.kurvix")));
        QCOMPARE(boxTexts(), QStringList());
        QCOMPARE(form_->canvas().snapshot(), both);
        QCOMPARE(form_->grab().toImage().size().isEmpty(), false);
        form_->drawingFiles().undo();
        QCOMPARE(form_->canvas().snapshot(), firstCurve);
        QCOMPARE(control<QLineEdit>(ControlId::Edit1)->text(), QStringLiteral("-1"));
        form_->drawingFiles().redo();
        QCOMPARE(form_->canvas().snapshot(), both);
    }

    void openingTakesTheFilesClientSize()
    {
        writeFile(pathIn("small.kurvix"), "# Kurvix drawing, version 1\nsize 400 300\nclick N3\n");
        QVERIFY(form_->drawingFiles().openFrom(pathIn("small.kurvix")));
        QTRY_COMPARE(form_->canvas().size(), QSize(400, 300));
        QCOMPARE(form_->canvas().picture().pixel(200, 11), opaque(0xFFFF00));
    }

    // While a field has typing to undo or redo the keys act on it; once it
    // has none, and outside the fields, they undo and redo the drawing.
    void undoKeysGoToTheFieldsTypingFirst()
    {
        trigger("N3");
        const QImage axes = form_->canvas().snapshot();
        trigger("N4");
        auto* edit = control<QLineEdit>(ControlId::Edit1);
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("1"));
        type(ControlId::Edit2, QStringLiteral("2"));
        QWidget* field = control(ControlId::Edit2);
        QTest::keyClick(field, Qt::Key_Return);
        const QImage line = form_->canvas().snapshot();
        QVERIFY(line != axes);

        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(control<QLineEdit>(ControlId::Edit2)->text(), QString());
        QCOMPARE(form_->canvas().snapshot(), line);
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form_->canvas().snapshot(), axes);
        QCOMPARE(control<QLineEdit>(ControlId::Edit2)->text(), QStringLiteral("2"));
        QTest::keyClick(field, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(form_->canvas().snapshot(), line);

        QWidget* ok = control(ControlId::Button1);
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(ok, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form_->canvas().snapshot(), axes);
        QTest::keyClick(ok, Qt::Key_Y, Qt::ControlModifier);
        QTest::keyClick(ok, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(form_->canvas().snapshot(), line);
    }

    void refusedFilesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("shown");
        QTest::newRow("save") << QByteArray("# Kurvix drawing, version 1\nclick N5\nsave ") + pathIn("hostile.png").toUtf8() +
                                     "\n"
                              << QStringLiteral("第 3 行：打开作图不会写文件");
        QTest::newRow("exit") << QByteArray("# Kurvix drawing, version 1\nclick N5\nclick N6\n")
                              << QStringLiteral("第 3 行：打开作图不会结束程序");
        QTest::newRow("not UTF-8") << QByteArray("# Kurvix drawing, version 1\nset Edit1 \xff\n")
                                   << QStringLiteral("第 2 行：不是 UTF-8 文本");
    }
    void refusedFilesChangeNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, shown);
        trigger("N3");
        const QImage before = form_->canvas().snapshot();
        writeFile(pathIn("hostile.kurvix"), content);
        QVERIFY(!form_->drawingFiles().openFrom(pathIn("hostile.kurvix")));
        QCOMPARE(boxes_.size(), 1);
        const QString text = boxTexts().value(0);
        QVERIFY2(text.startsWith(QStringLiteral("无法打开作图 %1：").arg(pathIn("hostile.kurvix"))) && text.contains(shown),
                 qPrintable(text));
        QCOMPARE(form_->canvas().snapshot(), before);
        QVERIFY(form_->isVisible());
        QVERIFY(!QFile::exists(pathIn("hostile.png")));
        QVERIFY(form_->drawing().canUndo());
    }

    void unwritableFileGetsAnErrorBox()
    {
        QVERIFY(!form_->drawingFiles().saveTo(QStringLiteral("/nonexistent-kurvix-folder/x.kurvix")));
        QCOMPARE(boxes_.size(), 1);
        QVERIFY2(boxTexts().value(0).startsWith(QStringLiteral("无法保存作图 /nonexistent-kurvix-folder/x.kurvix：")),
                 qPrintable(boxTexts().value(0)));
    }
};

}  // namespace kurvix::testing

QTEST_MAIN(kurvix::testing::DrawingFilesTest)
#include "drawing_files_test.moc"
