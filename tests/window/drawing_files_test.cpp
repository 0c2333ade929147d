// SPDX-License-Identifier: MIT
// The drawing as a document in the window, on the offscreen platform: the
// context menu's four commands and their keys, a session saved and replayed
// by kurvix-trace to the same pixels, opened again in a new window, undo
// there, the keys of undo going to a field's typing first, and files refused.

#include <QAction>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "adversarial_drawings.h"
#include "app/Unit1.h"
#include "plot/picture.h"
#include "window_fixture.h"

namespace kurvix::testing {

namespace {

// Both sides of a pixel comparison go through this: RGB32 has no alpha of its own, so a PNG read
// back and a canvas snapshot can differ in storage format and still compare equal by colour.
QImage asRgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

}  // namespace

class DrawingFilesTest : public WindowFixture {
    Q_OBJECT

private:
    // One folder for the whole run, removed with the test object. Files outlive the test that
    // wrote them, so each test writes what it reads, and a name checked for absence, such as
    // hostile.png, must not be written by another test.
    QTemporaryDir folder_;

    // Comparing this list with an empty one, rather than checking a count, makes a failure print
    // what the unexpected box said.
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
        // Taken between the two curves: undoing the line must lead back to exactly this picture.
        const QImage firstCurve = form_->canvas().snapshot();
        trigger("N4");
        // Differs from the parabola's 0.3, so a test can tell from Edit1 which curve's entries the
        // field holds.
        type(ControlId::Edit1, QStringLiteral("-1"));
        type(ControlId::Edit2, QStringLiteral("-2"));
        press(ControlId::Button1);
        return firstCurve;
    }
    QString pathIn(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }
    // A failed QVERIFY here marks the test as failed but returns from this helper alone; the
    // caller goes on. The file is closed when the QFile goes out of scope, so the bytes are on
    // disk before a caller opens the path.
    void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private slots:
    // Runs before each data row too, so no row sees the drawing or history of the one before.
    void init()
    {
        openWindow();
        QVERIFY(folder_.isValid());
    }
    void cleanup() { closeWindow(); }

    // Saved under a locale with a decimal comma, opened under one with a
    // point: Up steps the opened "0,6" as its plot read it, the drawing has
    // changed, and saving it writes the stepped plot.
    void steppingAnOpenedDrawingKeepsItsSeparator()
    {
        const QByteArray saved = "# Kurvix drawing, version 1\ndecimal-separator ,\nclick N7\nset Edit1 %1\n"
                                 "set Edit2 1\nset Edit3 1\nclick Button1\n";
        writeFile(pathIn("komma.kurvix"), QByteArray(saved).replace("%1", "0,6"));
        QVERIFY(form_->drawingFiles().openFrom(pathIn("komma.kurvix")));
        QTest::keyClick(control(ControlId::Edit1), Qt::Key_Up);
        QCOMPARE(boxTexts(), QStringList());
        QCOMPARE(control<QLineEdit>(ControlId::Edit1)->text(), QStringLiteral("0,7"));
        QVERIFY(form_->isWindowModified());
        QVERIFY(form_->drawingFiles().saveTo(pathIn("komma.kurvix")));
        QFile file(pathIn("komma.kurvix"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().endsWith(QByteArray(saved).replace("%1", "0,7").mid(saved.indexOf('\n') + 1)));
    }

    void contextMenuOffersTheDrawingsCommands()
    {
        QStringList shown;
        for (const QAction* action : form_->canvas().actions())
            shown << (action->isSeparator() ? QStringLiteral("-")
                                            : action->text() + QLatin1Char(' ') + action->shortcut().toString());
        QCOMPARE(shown, (QStringList{QStringLiteral("复制图片 Ctrl+Shift+C"), QStringLiteral("保存图片… Ctrl+S"),
                                     QStringLiteral("打印… Ctrl+P"), QStringLiteral("-"), QStringLiteral("打开作图… Ctrl+O"),
                                     QStringLiteral("最近的作图 "), QStringLiteral("保存作图… Ctrl+Shift+S"), QStringLiteral("-"),
                                     QStringLiteral("撤销 Ctrl+Z"), QStringLiteral("重做 Ctrl+Y"), QStringLiteral("-"),
                                     QStringLiteral("动态作图… "), QStringLiteral("-"), QStringLiteral("跟踪 "),
                                     QStringLiteral("关键点… "), QStringLiteral("函数值表… ")}));
        // Both redo keys on every platform, whatever its own are.
        const auto* undo = form_->canvas().findChild<QAction*>(QStringLiteral("undoDrawing"));
        const auto* redo = form_->canvas().findChild<QAction*>(QStringLiteral("redoDrawing"));
        QCOMPARE(redo->shortcuts().mid(0, 2),
                 (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
        QVERIFY(!undo->isEnabled());
        trigger("N3");
        QVERIFY(undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        // The menu bar keeps its four menus.
        QCOMPARE(form_->menuBar()->actions().size(), 4);
    }

    // The second session ends with a typed function written with full-width
    // brackets, operators a Chinese input method gives and bars.
    void savedSessionReplaysInTheRunnerToTheSamePixels_data()
    {
        QTest::addColumn<QString>("typedFunction");
        QTest::newRow("two curves") << QString();
        QTest::newRow("and a typed function") << QStringLiteral("（|x| − 3）×（|x| + 1）÷4");
    }
    void savedSessionReplaysInTheRunnerToTheSamePixels()
    {
        QFETCH(QString, typedFunction);
        playTwoCurves();
        if (!typedFunction.isEmpty()) {
            trigger("N21");
            // As an input method commits what it composed.
            QInputMethodEvent committed;
            committed.setCommitString(typedFunction);
            QApplication::sendEvent(control(ControlId::Edit5), &committed);
            QCOMPARE(QString::fromStdString(form_->core().panel().text(ControlId::Edit5)), typedFunction);
            press(ControlId::Button1);
        }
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
        // Comes after the save, so it is not in the file: the new window has to show the two
        // curves as they were saved.
        trigger("N5");

        openWindow();
        QVERIFY(form_->drawingFiles().openFrom(pathIn("two.kurvix")));
        QCOMPARE(boxTexts(), QStringList());
        QCOMPARE(form_->canvas().snapshot(), both);
        QCOMPARE(form_->grab().toImage().size().isEmpty(), false);
        // The undo happens in a window that never saw the curves being entered, so the history
        // must come from the file. One step takes off the whole line, and Edit1 still holds the
        // line's -1 afterwards.
        form_->drawingFiles().undo();
        QCOMPARE(form_->canvas().snapshot(), firstCurve);
        QCOMPARE(control<QLineEdit>(ControlId::Edit1)->text(), QStringLiteral("-1"));
        form_->drawingFiles().redo();
        QCOMPARE(form_->canvas().snapshot(), both);
    }

    // The window takes the drawing's client size where the screen (1280 ×
    // 1024) has room for it; a larger one scrolls, opening on its centre; a
    // side too small for the panel is raised, and the user told. New plots
    // then use that client area's centre.
    void openingTakesTheFilesClientSize_data()
    {
        QTest::addColumn<QByteArray>("size");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<bool>("scrolls");
        QTest::addColumn<bool>("told");
        // A row is told when the client size differs from the file's. A side below the minimum is
        // raised by itself: 100 700 becomes 561 × 700, and 0 0 becomes 561 × 625.
        QTest::newRow("fits") << QByteArray("700 650") << QSize(700, 650) << false << false;
        QTest::newRow("from a larger screen") << QByteArray("2000 1500") << QSize(2000, 1500) << true << false;
        QTest::newRow("taller than the screen") << QByteArray("700 1500") << QSize(700, 1500) << true << false;
        QTest::newRow("none") << QByteArray("0 0") << QSize(561, 625) << false << true;
        QTest::newRow("narrow") << QByteArray("100 700") << QSize(561, 700) << false << true;
        // Larger than the largest image of it that 保存图片… would make.
        QTest::newRow("too long") << QByteArray("65535 700") << QSize(8192, 700) << true << true;
        QTest::newRow("too large") << QByteArray("65535 65535") << QSize(8192, 8192) << true << true;
    }
    void openingTakesTheFilesClientSize()
    {
        QFETCH(QByteArray, size);
        QFETCH(QSize, client);
        QFETCH(bool, scrolls);
        QFETCH(bool, told);
        writeFile(pathIn("sized.kurvix"), "# Kurvix drawing, version 1\nsize " + size + "\nclick N3\n");
        QVERIFY(form_->drawingFiles().openFrom(pathIn("sized.kurvix")));
        // Waits in the event loop, since the canvas may reach its size only after openFrom() has
        // returned. The geometry checks below need the final size.
        QTRY_COMPARE(form_->canvas().size(), client);
        QCOMPARE(boxes_.size(), std::size_t{told ? 1U : 0U});
        // The box must quote the size from the file, not the one used instead: for "100 700" it
        // has to contain "100 × 700".
        if (told)
            QVERIFY(boxes_.front().text.contains(QString::fromLatin1(size).replace(' ', QStringLiteral(" × "))));
        // Holds for the large rows too: the canvas gets the full client size while the window
        // around it, frame included, stays on the screen.
        QVERIFY(form_->screen()->availableGeometry().contains(form_->frameGeometry()));
        auto& view = *qobject_cast<QScrollArea*>(form_->centralWidget());
        // Only the vertical bar is read. The "too long" row expects it as well, though just its
        // width exceeds the screen.
        QCOMPARE(view.verticalScrollBar()->isVisible(), scrolls);
        // The axes' crossing, the drawing's centre, is in view.
        const QPoint centre(client.width() / 2, client.height() / 2);
        // The centre is in canvas coordinates, (1000, 750) for 2000 × 1500, and has to be mapped
        // to the viewport to take the scroll position into account.
        QVERIFY(view.viewport()->rect().contains(form_->canvas().mapTo(view.viewport(), centre)));
        QCOMPARE(form_->surface().clientWidth(), client.width());
        QCOMPARE(form_->surface().clientHeight(), client.height());
        // Draws the axes afresh after opening, so the pixel below tests the surface's current
        // centre rather than the replayed picture. At 700 wide it is (350, 11), on the vertical
        // axis near the top.
        trigger("N5");
        trigger("N3");
        QCOMPARE(pictureAt(centre.x(), 11), opaque(0xFFFF00));
        QCOMPARE(form_->canvas().snapshot().size(), client);
        // Menus and panel stay within reach.
        view.ensureWidgetVisible(control(ControlId::Button1));
        // The visible region is clipped by the widgets around the button, so equality with its
        // full rectangle means that scrolling can bring all of it into view.
        QVERIFY(control(ControlId::Button1)->visibleRegion().boundingRect() == control(ControlId::Button1)->rect());
        QCOMPARE(form_->menuBar()->actionGeometry(form_->menuBar()->actions().last()).isEmpty(), false);
    }

    // Undo and redo repaint only the tiles they change: what the window then
    // shows (its backing store) is what painting it whole gives, the curve
    // taken away over the axes and the curve under it, and put back.
    void undoAndRedoRepaintWhatTheyChange()
    {
        const auto shownAsPaintedWhole = [this] {
            QCoreApplication::processEvents();
            const QRect canvas(form_->canvas().mapTo(form_.get(), QPoint(0, 0)), form_->canvas().size());
            const QImage shown = form_->screen()->grabWindow(form_->winId()).toImage().copy(canvas);
            return shown.convertToFormat(QImage::Format_RGB32) ==
                   form_->canvas().grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        trigger("N3");
        trigger("N4");
        type(ControlId::Edit1, QStringLiteral("1"));
        type(ControlId::Edit2, QStringLiteral("-3"));
        press(ControlId::Button1);
        type(ControlId::Edit1, QStringLiteral("-2"));
        press(ControlId::Button1);
        QWidget* ok = control(ControlId::Button1);
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(shownAsPaintedWhole());
        QTest::keyClick(ok, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(shownAsPaintedWhole());
        QTest::keyClick(ok, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(shownAsPaintedWhole());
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
        // Guards the comparisons below: if Return had drawn nothing, they could not tell undone
        // from redone.
        QVERIFY(line != axes);

        // The first Ctrl+Z takes back the typed "2" and leaves the picture alone. The second finds
        // no typing left and undoes the line, which also puts "2" back in the field.
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(control<QLineEdit>(ControlId::Edit2)->text(), QString());
        QCOMPARE(form_->canvas().snapshot(), line);
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form_->canvas().snapshot(), axes);
        QCOMPARE(control<QLineEdit>(ControlId::Edit2)->text(), QStringLiteral("2"));
        // The restored "2" must not count as typing to redo, or the field would take this key and
        // the line would stay away.
        QTest::keyClick(field, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(form_->canvas().snapshot(), line);

        // A button has no typing, so both keys reach the drawing. The first undo removes the line,
        // the second a step that does not show in the picture, as the axes remain. Two redos, one
        // with each redo key, then bring the line back.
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
        // The byte 0xFF cannot occur in UTF-8 text.
        QTest::newRow("not UTF-8") << QByteArray("# Kurvix drawing, version 1\nset Edit1 \xff\n")
                                   << QStringLiteral("第 2 行：不是 UTF-8 文本");
        // Valid lines within the file's limits that would take the window's
        // memory and minutes: given up at the command past the budget.
        QTest::newRow("changing sizes") << QByteArray::fromStdString(changingSizesDrawing(2000))
                                        << QStringLiteral("第 272 个命令：作图的画面超过内存的上限 128 MiB");
        // The expected text starts after the command's number, so this row fixes the limit but not
        // the command at which it is reached.
        QTest::newRow("blanking past the work budget")
            << QByteArray::fromStdString(repeatedDrawing("", "click N5", 1000))
            << QStringLiteral("个命令：重放作图的工作超过上限（200000000 个像素的工作量），要等太久");
    }
    void refusedFilesChangeNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, shown);
        trigger("N3");
        // Saved, so that a file that reads well is not preceded by the
        // question about unsaved work.
        QVERIFY(form_->drawingFiles().saveTo(pathIn("before.kurvix")));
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
        // The history and the saved state must still be those of before.kurvix: the axes can be
        // undone and nothing counts as unsaved.
        QVERIFY(form_->drawing().canUndo());
        QVERIFY(form_->drawing().isClean());
        // The [*] is Qt's placeholder for the modified mark; windowTitle() returns it unreplaced.
        QVERIFY2(form_->windowTitle().endsWith(QStringLiteral(" - before.kurvix[*]")), qPrintable(form_->windowTitle()));
        QVERIFY(!recentShown().join(' ').contains(QStringLiteral("hostile.kurvix")));
    }

    // Emits aboutToShow by hand, because the menu is brought up to date on that signal and is not
    // really opened here. Disabled items get a leading "-". Though declared among the slots, it is
    // not run as a test, since QtTest takes only slots that return void.
    QStringList recentShown()
    {
        auto* menu = form_->canvas().findChild<QMenu*>(QStringLiteral("recentDrawings"));
        emit menu->aboutToShow();
        QStringList shown;
        for (const QAction* item : menu->actions())
            shown << (item->isEnabled() ? item->text() : QStringLiteral("-") + item->text());
        return shown;
    }

    // The last eight files opened or saved, newest first, once each; files
    // gone are dropped when the menu opens; kept from window to window; an
    // item opens its file as 打开作图… does.
    void recentDrawingsListsTheLastOpenedOrSaved()
    {
        // Removes names left by files that other tests opened or saved. The window is already open
        // by now, so the menu has to consult the settings when it is about to show.
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("kurvix"), QStringLiteral("kurvix"))
            .clear();
        QCOMPARE(recentShown(), QStringList{QStringLiteral("-（没有）")});
        writeFile(pathIn("axes.kurvix"), "# Kurvix drawing, version 1\nclick N3\n");
        QVERIFY(form_->drawingFiles().openFrom(pathIn("axes.kurvix")));
        for (const char* name : {"1.kurvix", "2.kurvix", "3.kurvix", "4.kurvix", "5.kurvix", "6.kurvix", "a&b.kurvix"})
            QVERIFY(form_->drawingFiles().saveTo(pathIn(name)));
        // Opening 1.kurvix again moves it to the front instead of adding a ninth entry. In the
        // expected texts the & before the digit marks the access key, and the one in a&b is
        // doubled so that it shows as a character.
        QVERIFY(form_->drawingFiles().openFrom(pathIn("1.kurvix")));
        QCOMPARE(recentShown(), (QStringList{"&1 1.kurvix", "&2 a&&b.kurvix", "&3 6.kurvix", "&4 5.kurvix",
                                             "&5 4.kurvix", "&6 3.kurvix", "&7 2.kurvix", "&8 axes.kurvix"}));
        // The ninth name pushes axes.kurvix out of the list. Deleting a&b.kurvix then leaves seven
        // entries: the one pushed out does not return to fill the gap.
        QVERIFY(form_->drawingFiles().saveTo(pathIn("7.kurvix")));
        QVERIFY(QFile::remove(pathIn("a&b.kurvix")));
        QCOMPARE(recentShown(), (QStringList{"&1 7.kurvix", "&2 1.kurvix", "&3 6.kurvix", "&4 5.kurvix",
                                             "&5 4.kurvix", "&6 3.kurvix", "&7 2.kurvix"}));

        // Every file saved above holds this same drawing, so the first item, 7.kurvix, must
        // reproduce it in the new window.
        const QImage axes = form_->canvas().snapshot();
        openWindow();
        auto* menu = form_->canvas().findChild<QMenu*>(QStringLiteral("recentDrawings"));
        emit menu->aboutToShow();
        QCOMPARE(menu->actions().size(), 7);
        menu->actions().front()->trigger();
        QCOMPARE(form_->canvas().snapshot(), axes);
        QCOMPARE(boxTexts(), QStringList());
    }

    // Settings edited by hand or written by another version can hold more
    // files than the menu lists, or one file twice; the menu still shows the
    // newest eight, once each.
    void recentDrawingsFromForeignSettings_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("shown");
        QStringList twelve;
        for (int i = 1; i <= 12; ++i)
            twelve << QStringLiteral("%1.kurvix").arg(i);
        QTest::newRow("twelve files") << twelve
                                      << QStringList{"&1 1.kurvix", "&2 2.kurvix", "&3 3.kurvix", "&4 4.kurvix",
                                                     "&5 5.kurvix", "&6 6.kurvix", "&7 7.kurvix", "&8 8.kurvix"};
        QTest::newRow("a file twice") << QStringList{"1.kurvix", "2.kurvix", "1.kurvix"}
                                      << QStringList{"&1 1.kurvix", "&2 2.kurvix"};
    }
    void recentDrawingsFromForeignSettings()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, shown);
        QStringList paths;
        for (const QString& name : names) {
            paths << folder_.filePath(name);
            writeFile(paths.back(), "# Kurvix drawing, version 1\nclick N3\n");
        }
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("kurvix"), QStringLiteral("kurvix"))
            .setValue(QStringLiteral("recentDrawings"), paths);
        QCOMPARE(recentShown(), shown);
    }

    // A .kurvix file dropped on the window opens; other files are refused
    // at the door.
    void droppedDrawingOpens_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("taken");
        QTest::newRow("drawing") << QStringLiteral("dropped.kurvix") << true;
        QTest::newRow("upper case") << QStringLiteral("DROPPED.KURVIX") << true;
        QTest::newRow("picture") << QStringLiteral("dropped.png") << false;
    }
    void droppedDrawingOpens()
    {
        QFETCH(QString, name);
        QFETCH(bool, taken);
        const QString path = folder_.filePath(name);
        // The content is a valid drawing even under the .png name, so a refusal can come only from
        // the name.
        writeFile(path, "# Kurvix drawing, version 1\nclick N3\n");
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint spot = form_->rect().center();
        QDragEnterEvent enter(spot, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(form_.get(), &enter);
        QCOMPARE(enter.isAccepted(), taken);
        // Sent even when the enter event was refused, so the drop has to make its own check.
        QDropEvent drop(QPointF(spot), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(form_.get(), &drop);
        QCOMPARE(drop.isAccepted(), taken);
        // Opening may happen after the drop event has returned. For a refused file this passes at
        // once, so the short wait and second look are there to catch a late opening.
        QTRY_COMPARE(form_->drawing().canUndo(), taken);
        QTest::qWait(50);
        QCOMPARE(form_->drawing().canUndo(), taken);
        QCOMPARE(boxTexts(), QStringList());
    }

    // The folder does not exist, so the file cannot be created. The expected text stops at the
    // colon, leaving the reason after it open.
    void unwritableFileGetsAnErrorBox()
    {
        QVERIFY(!form_->drawingFiles().saveTo(QStringLiteral("/nonexistent-kurvix-folder/x.kurvix")));
        QCOMPARE(boxes_.size(), 1);
        QVERIFY2(boxTexts().value(0).startsWith(QStringLiteral("无法保存作图 /nonexistent-kurvix-folder/x.kurvix：")),
                 qPrintable(boxTexts().value(0)));
    }
};

}  // namespace kurvix::testing

// Supplies main() with the application object that widgets need. The .moc file is included after
// it because the Q_OBJECT class is defined in this source file, and the generated code needs that
// definition.
QTEST_MAIN(kurvix::testing::DrawingFilesTest)
#include "drawing_files_test.moc"
