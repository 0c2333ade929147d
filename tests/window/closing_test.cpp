// SPDX-License-Identifier: MIT
// Unsaved work in the window, on the offscreen platform: every way of closing
// and opening another drawing asks first and 取消 keeps the drawing, an
// untouched or saved drawing closes at once, the title marks unsaved changes,
// the recovery file follows the drawing and a left-over one is offered back.

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "adversarial_drawings.h"
#include "file_size_limit.h"
#include "app/recovery_file.h"
#include "window_fixture.h"

namespace kurvix::testing {

// The ways a window's drawing goes: each ends in closing or replacing it.
enum class Way { CloseButton, ExitItem, SessionEnd, OpenAnother };
// A state folder where nothing can be written.
enum class Folder { ReadOnly, Full };

}  // namespace kurvix::testing

Q_DECLARE_METATYPE(kurvix::testing::Way)
Q_DECLARE_METATYPE(kurvix::testing::Folder)

namespace kurvix::testing {

namespace {

void clickButtonNamed(QMessageBox& box, const QString& text)
{
    for (QAbstractButton* button : box.buttons())
        if (button->text() == text)
            button->click();
}

// The id of a process that has ended.
qint64 endedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// The lock a window that was killed leaves beside `path`: as Qt writes it,
// naming a process that has ended.
void leaveLockOfAnEndedWindow(const QString& path)
{
    const QString lockPath = path + QStringLiteral(".lock");
    QByteArray lock;
    {
        QLockFile live(lockPath);
        QVERIFY(live.tryLock(0));
        QFile written(lockPath);
        QVERIFY(written.open(QIODevice::ReadOnly));
        lock = written.readAll();
    }
    lock = QByteArray::number(endedProcess()) + lock.mid(lock.indexOf('\n'));
    QFile file(lockPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(lock);
}

// A folder its user may read and not write, even when the tests run as root,
// who is no one's user while it lasts.
class ReadOnlyFolder {
public:
    ReadOnlyFolder(const QString& above, const QString& folder) : above_(above), folder_(folder)
    {
        QFile::setPermissions(above_, readableByAll);
        QFile::setPermissions(folder_, readableByAll);
        for (const QFileInfo& file : QDir(folder_).entryInfoList(QDir::Files))
            QFile::setPermissions(file.filePath(), file.permissions() | QFile::ReadGroup | QFile::ReadOther);
        if (::geteuid() == 0)
            asRoot_ = ::seteuid(kNobody) == 0;
    }
    ~ReadOnlyFolder()
    {
        // The tests after this one need root back; going on without it
        // would fail them for a reason no one could see.
        if (asRoot_ && ::seteuid(0) != 0)
            std::abort();
        QFile::setPermissions(folder_, readable | QFile::WriteOwner);
        QFile::setPermissions(above_, readable | QFile::WriteOwner);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    static constexpr QFile::Permissions readable = QFile::ReadOwner | QFile::ExeOwner;
    // Root's group stays: its bits count, not the others'.
    static constexpr QFile::Permissions readableByAll =
        readable | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    QString above_;
    QString folder_;
    bool asRoot_ = false;
};

}  // namespace

class ClosingTest : public WindowFixture {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    QString recovery_;  // a state folder of this test's own

    QString pathIn(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }
    void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray readFile(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList recoveryFiles() const { return QDir(recovery_).entryList({QStringLiteral("*.kurvix")}, QDir::Files); }
    QByteArray recoveryText() const
    {
        const QStringList files = recoveryFiles();
        return files.size() == 1 ? readFile(QDir(recovery_).filePath(files.front())) : QByteArray("no one file");
    }
    // Answers the next box with `button`.
    void answer(QMessageBox::StandardButton button)
    {
        whileBoxOpen_ = [button](QMessageBox& box) { box.button(button)->click(); };
    }
    // Takes the way; returns whether the drawing went (the window closed or
    // the other drawing opened).
    bool take(Way way)
    {
        switch (way) {
        case Way::CloseButton: return form_->close();
        case Way::ExitItem: trigger("N6"); return !form_->isVisible();
        case Way::SessionEnd: return form_->drawingFiles().maySessionEnd(true);
        case Way::OpenAnother: return form_->drawingFiles().openFrom(pathIn("other.kurvix"));
        }
        return false;
    }
    void addWays()
    {
        QTest::addColumn<Way>("way");
        QTest::newRow("close button, Alt+F4") << Way::CloseButton;
        QTest::newRow("系统 › 退出") << Way::ExitItem;
        QTest::newRow("session ending") << Way::SessionEnd;
        QTest::newRow("打开作图") << Way::OpenAnother;
    }

private slots:
    void init()
    {
        QVERIFY(folder_.isValid());
        recovery_ = folder_.filePath(QStringLiteral("state"));
        QDir(recovery_).removeRecursively();
        writeFile(pathIn("other.kurvix"), "# Kurvix drawing, version 1\nclick N5\n");
        openWindow();
        form_->drawingFiles().keepRecoveryFileIn(recovery_);
    }
    void cleanup() { closeWindow(); }

    void cancelKeepsTheDrawing_data() { addWays(); }
    void cancelKeepsTheDrawing()
    {
        QFETCH(Way, way);
        trigger("N3");
        const QImage axes = form_->canvas().snapshot();
        answer(QMessageBox::Cancel);
        QVERIFY(!take(way));
        QCOMPARE(boxes_.size(), std::size_t(1));
        QCOMPARE(boxes_[0].text, QStringLiteral("作图有未保存的更改。要保存吗？"));
        QCOMPARE(boxes_[0].icon, QMessageBox::Question);
        QCOMPARE(boxes_[0].buttons.size(), 3);
        QVERIFY(form_->isVisible());
        QCOMPARE(form_->canvas().snapshot(), axes);
        QVERIFY(form_->drawing().canUndo());
        QVERIFY(!form_->drawing().isClean());
        QCOMPARE(recoveryText(), QByteArray("# Kurvix drawing, version 1\ndecimal-separator .\nclick N3\n"));
    }

    void discardLetsTheDrawingGo_data() { addWays(); }
    void discardLetsTheDrawingGo()
    {
        QFETCH(Way, way);
        trigger("N3");
        answer(QMessageBox::Discard);
        QVERIFY(take(way));
        QCOMPARE(boxes_.size(), std::size_t(1));
        // Closed for good, the window leaves no work behind; opened, the
        // other drawing is clean.
        if (way == Way::CloseButton || way == Way::ExitItem || way == Way::OpenAnother)
            QCOMPARE(recoveryFiles(), QStringList());
    }

    // 保存 of a drawing without a file asks for one: given, the drawing is
    // written there and goes; refused, nothing goes.
    void saveWritesTheDrawingFirst()
    {
        trigger("N3");
        answer(QMessageBox::Save);
        QString chosen;
        form_->drawingFiles().setSaveChooser([&](QWidget*, const QString&) { return chosen; });
        QVERIFY(!form_->close());
        QVERIFY(form_->isVisible());
        chosen = pathIn("kept.kurvix");
        QVERIFY(form_->close());
        QCOMPARE(readFile(chosen), QByteArray("# Kurvix drawing, version 1\nview colours off\nview legend off\nview numbers off\nview grid off\nview join off\ndecimal-separator .\nclick N3\n"));
        QCOMPARE(recoveryFiles(), QStringList());
    }

    void saveToTheDrawingsOwnFileAsksNoName()
    {
        QVERIFY(form_->drawingFiles().openFrom(pathIn("other.kurvix")));
        trigger("N3");
        answer(QMessageBox::Save);
        form_->drawingFiles().setSaveChooser([](QWidget*, const QString&) -> QString {
            QTest::qFail("no file asked for", __FILE__, __LINE__);
            return {};
        });
        trigger("N6");
        QVERIFY(!form_->isVisible());
        QCOMPARE(readFile(pathIn("other.kurvix")),
                 QByteArray("# Kurvix drawing, version 1\nview colours off\nview legend off\nview numbers off\nview grid off\nview join off\ndecimal-separator .\nclick N5\nclick N3\n"));
    }

    // Nothing asks when nothing would be lost: an untouched drawing, one undone
    // back to its start, a saved one, one that only showed help.
    void cleanDrawingsCloseAtOnce_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("untouched") << QStringList();
        QTest::newRow("help and About") << QStringList{"N11", "N12"};
        QTest::newRow("undone to the start") << QStringList{"N3", "undo"};
        QTest::newRow("saved") << QStringList{"N3", "save"};
        QTest::newRow("opened") << QStringList{"open"};
    }
    void cleanDrawingsCloseAtOnce()
    {
        QFETCH(QStringList, steps);
        for (const QString& step : steps) {
            if (step == QLatin1String("undo"))
                form_->drawingFiles().undo();
            else if (step == QLatin1String("save"))
                QVERIFY(form_->drawingFiles().saveTo(pathIn("saved.kurvix")));
            else if (step == QLatin1String("open"))
                QVERIFY(form_->drawingFiles().openFrom(pathIn("other.kurvix")));
            else
                trigger(qPrintable(step));
        }
        boxes_.clear();
        QVERIFY(form_->close());
        QCOMPARE(boxes_.size(), std::size_t(0));
        QCOMPARE(recoveryFiles(), QStringList());
    }

    // The demonstration's own drawing is no work to keep: closing in it ends
    // it at once. Work drawn before it is asked about, and 取消 lets the tour
    // go on to its end.
    void closingDuringTheDemonstration_data()
    {
        QTest::addColumn<bool>("drawnBefore");
        QTest::newRow("nothing drawn before") << false;
        QTest::newRow("axes drawn before") << true;
    }
    void closingDuringTheDemonstration()
    {
        QFETCH(bool, drawnBefore);
        if (drawnBefore)
            trigger("N3");
        whileBoxOpen_ = [](QMessageBox& box) {
            if (QAbstractButton* cancel = box.button(QMessageBox::Cancel))
                cancel->click();
            else
                box.buttons().front()->click();
        };
        bool closed = false;
        whilePaused_ = [this, &closed] {
            if (!std::exchange(closed, true))
                form_->close();
        };
        trigger("N20");
        QCOMPARE(form_->isVisible(), drawnBefore);
        const auto asked = static_cast<int>(std::ranges::count(boxes_, QMessageBox::Question, &ShownBox::icon));
        QCOMPARE(asked, drawnBefore ? 1 : 0);
        if (drawnBefore)  // the tour's last words
            QCOMPARE(boxes_.back().text, QStringLiteral("下面清除画布"));
        else
            QCOMPARE(recoveryFiles(), QStringList());
    }

    void titleNamesTheFileAndMarksUnsavedChanges()
    {
        const QString caption = QStringLiteral("Kurvixv1.0  " KURVIX_HOMEPAGE);
        trigger("N3");
        QCOMPARE(form_->windowTitle(), caption);
        QVERIFY(!form_->isWindowModified());
        QVERIFY(form_->drawingFiles().saveTo(pathIn("lesson.kurvix")));
        QCOMPARE(form_->windowTitle(), caption + QStringLiteral(" - lesson.kurvix[*]"));
        QVERIFY(!form_->isWindowModified());
        trigger("N5");
        QVERIFY(form_->isWindowModified());
        form_->drawingFiles().undo();
        QVERIFY(!form_->isWindowModified());
        QVERIFY(form_->drawingFiles().openFrom(pathIn("other.kurvix")));
        QCOMPARE(form_->windowTitle(), caption + QStringLiteral(" - other.kurvix[*]"));
    }

    // The file holds the commands in force, added one by one and written
    // whole when the history moves back; a saved drawing has none.
    void recoveryFileFollowsTheDrawing()
    {
        const QByteArray header = "# Kurvix drawing, version 1\ndecimal-separator .\n";
        QCOMPARE(recoveryFiles(), QStringList());
        trigger("N3");
        type(ControlId::Edit1, QStringLiteral("2"));
        type(ControlId::Edit2, QStringLiteral("1"));
        trigger("N4");
        QCOMPARE(recoveryText(), header + "click N3\nset Edit1 2\nset Edit2 1\nclick N4\n");
        press(ControlId::Button1);
        QCOMPARE(recoveryText(), header + "click N3\nset Edit1 2\nset Edit2 1\nclick N4\nclick Button1\n");
        form_->drawingFiles().undo();
        form_->drawingFiles().undo();
        QCOMPARE(recoveryText(), header + "click N3\n");
        form_->drawingFiles().redo();
        QCOMPARE(recoveryText(), header + "click N3\nset Edit1 2\nset Edit2 1\nclick N4\n");
        trigger("N5");
        QCOMPARE(recoveryText(), header + "click N3\nset Edit1 2\nset Edit2 1\nclick N4\nclick N5\n");
        QVERIFY(form_->drawingFiles().saveTo(pathIn("saved.kurvix")));
        QCOMPARE(recoveryFiles(), QStringList());
        form_->drawingFiles().undo();
        QCOMPARE(recoveryText(), header + "click N3\nset Edit1 2\nset Edit2 1\nclick N4\n");
    }

    // Stepping a saved plot replaces it in place: the drawing has changed
    // though it holds as many commands, the recovery file holds the stepped
    // plot alone, and a crash then gives back the stepped curve.
    void steppedPlotIsUnsavedAndRecoveredInPlace()
    {
        const QByteArray plot = "click N7\nset Edit1 %1\nset Edit2 0\nset Edit3 0\nclick Button1\n";
        trigger("N7");
        type(ControlId::Edit1, QStringLiteral("1.0"));
        type(ControlId::Edit2, QStringLiteral("0"));
        type(ControlId::Edit3, QStringLiteral("0"));
        press(ControlId::Button1);
        QVERIFY(form_->drawingFiles().saveTo(pathIn("parabola.kurvix")));
        QVERIFY(!form_->isWindowModified());
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(control(ControlId::Edit1), Qt::Key_Up);
        QCOMPARE(control<QLineEdit>(ControlId::Edit1)->text(), QStringLiteral("1.5"));
        QVERIFY(form_->isWindowModified());
        QCOMPARE(recoveryText(), "# Kurvix drawing, version 1\ndecimal-separator .\n" + QByteArray(plot).replace("%1", "1.5"));
        const QImage stepped = form_->canvas().snapshot();
        // Back before the plot is no moment that was saved either.
        form_->drawingFiles().undo();
        QVERIFY(form_->isWindowModified());
        form_->drawingFiles().redo();
        closeWindow();  // as a crash would

        openWindow();
        form_->drawingFiles().keepRecoveryFileIn(recovery_);
        whileBoxOpen_ = [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); };
        form_->drawingFiles().offerLeftOverDrawing(recovery_);
        QCOMPARE(form_->canvas().snapshot(), stepped);
        QCOMPARE(control<QLineEdit>(ControlId::Edit1)->text(), QStringLiteral("1.5"));
    }

    // A session that cannot ask ends without a word, and the work waits for
    // the next start.
    void sessionEndingWithoutAskingKeepsTheRecoveryFile()
    {
        trigger("N3");
        QVERIFY(form_->drawingFiles().maySessionEnd(false));
        QVERIFY(form_->close());
        QCOMPARE(boxes_.size(), std::size_t(0));
        QCOMPARE(recoveryFiles().size(), 1);
    }

    // A recovery file that cannot be written is told once, not at every
    // command, and the window goes on.
    void unwritableRecoveryFileIsReportedOnce()
    {
        writeFile(pathIn("not-a-folder"), "");
        form_->drawingFiles().keepRecoveryFileIn(pathIn("not-a-folder"));
        trigger("N3");
        trigger("N5");
        QTRY_COMPARE(boxes_.size(), std::size_t(1));
        QVERIFY2(boxes_[0].text.startsWith(QStringLiteral("无法写入恢复文件")), qPrintable(boxes_[0].text));
        QCOMPARE(boxes_[0].icon, QMessageBox::Critical);
        trigger("N3");
        QTest::qWait(50);
        QCOMPARE(boxes_.size(), std::size_t(1));
    }

    // A window that ends without closing leaves its work; the next one offers
    // it back, and Return restores the same picture, unit length and panel.
    void leftOverDrawingIsRestoredWithReturn()
    {
        trigger("N19");
        type(ControlId::Edit1, QStringLiteral("7"));
        press(ControlId::Button1);
        trigger("N7");
        type(ControlId::Edit1, QStringLiteral("0.3"));
        type(ControlId::Edit2, QStringLiteral("-3"));
        type(ControlId::Edit3, QStringLiteral("2"));
        press(ControlId::Button1);
        press(ControlId::Button2);
        const QImage picture = form_->canvas().snapshot();
        const QString panel = control<QLabel>(ControlId::Label1)->text();
        const QByteArray leftText = recoveryText();
        closeWindow();  // as a crash would: no close, the file stays

        openWindow();
        form_->drawingFiles().keepRecoveryFileIn(recovery_);
        whileBoxOpen_ = [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); };
        form_->drawingFiles().offerLeftOverDrawing(recovery_);
        QCOMPARE(boxes_.size(), std::size_t(1));
        QVERIFY2(boxes_[0].text.startsWith(QStringLiteral("Kurvix 上次没有正常结束")), qPrintable(boxes_[0].text));
        QCOMPARE(form_->canvas().snapshot(), picture);
        QCOMPARE(form_->core().unitLength(), 7);
        QCOMPARE(control<QLabel>(ControlId::Label1)->text(), panel);
        QVERIFY(control(ControlId::Panel1)->isHidden());
        QCOMPARE(control<QLineEdit>(ControlId::Edit2)->text(), QStringLiteral("-3"));
        // Still unsaved, kept in this window's own file.
        QVERIFY(!form_->drawing().isClean());
        QCOMPARE(recoveryText(), leftText);
    }

    void declinedLeftOverDrawingGoes()
    {
        trigger("N3");
        closeWindow();
        openWindow();
        whileBoxOpen_ = [](QMessageBox& box) { clickButtonNamed(box, QStringLiteral("丢弃")); };
        form_->drawingFiles().offerLeftOverDrawing(recovery_);
        QCOMPARE(boxes_.size(), std::size_t(1));
        QVERIFY(boxes_[0].buttons.contains(QStringLiteral("恢复作图")));
        QVERIFY(boxes_[0].buttons.contains(QStringLiteral("丢弃")));
        QVERIFY(form_->drawing().isClean());
        QCOMPARE(recoveryFiles(), QStringList());
    }

    // A file whose lock a live window holds is that window's: never offered.
    void liveWindowsFileIsNotOffered()
    {
        QVERIFY(QDir().mkpath(recovery_));
        const QString path = QDir(recovery_).filePath(QStringLiteral("other-window.kurvix"));
        writeFile(path, "# Kurvix drawing, version 1\nclick N3\n");
        QLockFile lock(path + QStringLiteral(".lock"));
        QVERIFY(lock.tryLock(0));
        form_->drawingFiles().offerLeftOverDrawing(recovery_);
        QCOMPARE(boxes_.size(), std::size_t(0));
        QVERIFY(QFile::exists(path));
    }

    // Reading a left-over drawing needs no writing: where no lock can be
    // made, the lock the killed window left tells that it has ended. In a
    // full folder the file goes once restored; in a read-only one it cannot.
    void leftOverDrawingIsOfferedWhereNothingCanBeWritten_data()
    {
        QTest::addColumn<Folder>("folder");
        QTest::addColumn<bool>("lockHeld");
        QTest::newRow("read-only") << Folder::ReadOnly << false;
        QTest::newRow("full") << Folder::Full << false;
        // A window in a container of its own writes an id this machine's
        // processes do not have; it holds its lock all the same.
        QTest::newRow("full, the lock held under another id") << Folder::Full << true;
    }
    void leftOverDrawingIsOfferedWhereNothingCanBeWritten()
    {
        QFETCH(Folder, folder);
        QFETCH(bool, lockHeld);
        QVERIFY(QDir().mkpath(recovery_));
        const QString path = QDir(recovery_).filePath(QStringLiteral("drawing-1-2-0.kurvix"));
        writeFile(path, "# Kurvix drawing, version 1\nclick N3\n");
        leaveLockOfAnEndedWindow(path);
        QFile lock(path + QStringLiteral(".lock"));
        QVERIFY(lock.open(QIODevice::ReadOnly));
        if (lockHeld)
            QCOMPARE(::flock(lock.handle(), LOCK_EX | LOCK_NB), 0);
        whileBoxOpen_ = [](QMessageBox& box) { box.defaultButton()->click(); };
        {
            std::optional<FileSizeLimit> full;
            std::optional<ReadOnlyFolder> readOnly;
            if (folder == Folder::Full)
                full.emplace(0);
            else
                readOnly.emplace(folder_.path(), recovery_);
            form_->drawingFiles().offerLeftOverDrawing(recovery_);
        }
        if (lockHeld) {
            QCOMPARE(boxes_.size(), std::size_t(0));
            QVERIFY(QFile::exists(path));
            return;
        }
        QVERIFY(!boxes_.empty());
        QVERIFY2(boxes_[0].text.startsWith(QStringLiteral("Kurvix 上次没有正常结束")), qPrintable(boxes_[0].text));
        QCOMPARE(form_->drawing().commandActions(),
                 (std::vector<DrawingAction>{DrawingAction::decimalSeparator('.'), DrawingAction::click("N3")}));
        const bool kept = folder == Folder::ReadOnly;
        QCOMPARE(QFile::exists(path), kept);
        QCOMPARE(QFile::exists(path + QStringLiteral(".lock")), kept);
    }

    // A killed window leaves its lock, and a rewrite or a save cut short its
    // temporary file: the next start removes them, but a live window's lock.
    void leftoversOfEndedProcessesGo()
    {
        QVERIFY(QDir().mkpath(recovery_));
        const QString ended = QDir(recovery_).filePath(QStringLiteral("drawing-1-2-0.kurvix"));
        leaveLockOfAnEndedWindow(ended);
        QLockFile live(QDir(recovery_).filePath(QStringLiteral("drawing-3-4-0.kurvix.lock")));
        QVERIFY(live.tryLock(0));
        trigger("N3");
        QVERIFY(form_->drawingFiles().saveTo(pathIn("kept.kurvix")));
        const QStringList temporaries = {QDir(recovery_).filePath(QStringLiteral(".drawing-1-2-0.kurvix.a1B2c3")),
                                         pathIn(".kept.kurvix.a1B2c3")};
        for (const QString& temporary : temporaries) {
            writeFile(temporary, "# Kurvix drawing, version 1\ncli");
            QFile file(temporary);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        }
        form_->drawingFiles().removeWhatEndedProcessesLeft(recovery_);
        QVERIFY(!QFile::exists(ended + QStringLiteral(".lock")));
        QVERIFY(QFile::exists(live.fileName()));
        for (const QString& temporary : temporaries)
            QVERIFY2(!QFile::exists(temporary), qPrintable(temporary));
    }

    // A file no reader takes, or whose replay passes its budget once the user
    // asks for it back, is set aside, named in the error box, and not offered
    // again.
    void unreadableLeftOverIsSetAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("shown");
        QTest::newRow("unknown item") << QByteArray("# Kurvix drawing, version 1\nclick N99\n")
                                      << QStringLiteral("broken.kurvix.unreadable：第 2 行");
        QTest::newRow("past the work budget")
            << QByteArray::fromStdString(repeatedDrawing("", "click N5", 1000))
            << QStringLiteral("broken.kurvix.unreadable：第 312 个命令：重放作图的工作超过上限");
    }
    void unreadableLeftOverIsSetAside()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, shown);
        QVERIFY(QDir().mkpath(recovery_));
        const QString path = QDir(recovery_).filePath(QStringLiteral("broken.kurvix"));
        writeFile(path, content);
        whileBoxOpen_ = [](QMessageBox& box) { box.defaultButton()->click(); };
        form_->drawingFiles().offerLeftOverDrawing(recovery_);
        QVERIFY(!boxes_.empty());
        QVERIFY2(boxes_.back().text.contains(shown), qPrintable(boxes_.back().text));
        QCOMPARE(static_cast<int>(std::ranges::count(boxes_, QMessageBox::Critical, &ShownBox::icon)), 1);
        QCOMPARE(recoveryFiles(), QStringList());
        QVERIFY(QFile::exists(path + QStringLiteral(".unreadable")));
    }

    // A last line cut short by a power cut is left out; the rest comes back.
    void lineCutShortIsLeftOut()
    {
        QVERIFY(QDir().mkpath(recovery_));
        writeFile(QDir(recovery_).filePath(QStringLiteral("cut.kurvix")), "# Kurvix drawing, version 1\nclick N3\ncli");
        whileBoxOpen_ = [](QMessageBox& box) { box.defaultButton()->click(); };
        form_->drawingFiles().offerLeftOverDrawing(recovery_);
        QCOMPARE(form_->drawing().commandActions(),
                 (std::vector<DrawingAction>{DrawingAction::decimalSeparator('.'), DrawingAction::click("N3")}));
    }
};

}  // namespace kurvix::testing

QTEST_MAIN(kurvix::testing::ClosingTest)
#include "closing_test.moc"
