// SPDX-License-Identifier: MIT
#include "app/drawing_files.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMetaObject>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QMimeData>
#include <QStandardPaths>
#include <utility>
#include <variant>

#include "app/canvas.h"
#include "app/file_names.h"
#include "app/keyboard_access.h"
#include "app/utf8_text.h"
#include "app/message_boxes.h"
#include "app/recovery_file.h"
#include "app/window_services.h"
#include "drawing/drawing_file.h"
#include "files/whole_file.h"
#include "plot/command_error.h"

namespace kurvix {

namespace {

// Ties the drawing to files on disk: opening, saving, dropping, recovering, and guarding unsaved
// work. Opening by dialog, recent menu or drop ends in openFrom, which reads the file, asks
// mayThrowAwayWork, replaces the drawing and remembers its path; saving ends in saveTo. The
// drawing's history listener calls historyChanged, which withdraws earlier permission to drop the
// work and brings the recovery file up to date. lastPath_, workLetGo_ and keptForNextStart_ carry
// the state between these steps, so the order in which they are set matters.
const QString kFilter = QStringLiteral("Kurvix 作图 (*.kurvix)");

QString askWhereToSave(QWidget* parent, const QString& suggested)
{
    // A dialog object rather than QFileDialog's static call, because only the object takes a
    // default suffix: "spiral" typed without one comes back as "spiral.kurvix". Cancelling gives
    // an empty path, which callers read as no choice.
    QFileDialog dialog(parent, QStringLiteral("保存作图"), suggested, kFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("kurvix"));
    dialog.selectFile(suggested);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString askWhatToOpen(QWidget* parent, const QString& suggested)
{
    // Only the folder of the suggestion is used, so no file is preselected.
    return QFileDialog::getOpenFileName(parent, QStringLiteral("打开作图"), QFileInfo(suggested).path(),
                                        kFilter + QStringLiteral(";;所有文件 (*)"));
}

// Why a drawing file could not be read, after what was being done.
QString refusalText(const QString& failed, const QString& path, const DrawingRefusal& refusal)
{
    const QString file = QDir::toNativeSeparators(path);
    // A line of 0 or less means the refusal belongs to no line, and the text leaves the line out.
    // The strings go into one arg call because chained calls would take a "%1" inside a file name
    // for a placeholder.
    return refusal.line > 0 ? QStringLiteral("%1 %2：第 %3 行：%4")
                                  .arg(failed, file, QString::number(refusal.line), fromUtf8(refusal.reason))
                            : QStringLiteral("%1 %2：%3").arg(failed, file, fromUtf8(refusal.reason));
}

// The one local .kurvix file a drag carries, or nothing.
QString droppedDrawing(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile())
        return {};
    const QString path = data->urls().front().toLocalFile();
    // The suffix is what follows the last dot, in either case: "a.b.KURVIX" is taken,
    // "a.kurvix.bak" is not.
    return QFileInfo(path).suffix().compare(QStringLiteral("kurvix"), Qt::CaseInsensitive) == 0 ? path : QString();
}

QString outOfMemory() { return fromUtf8(errorBoxText("Out of memory")); }

QString replayFailureText(ReplayFailure failure)
{
    // OutOfMemory leaves the switch for the shared text below it; the other failures name the
    // limit that was exceeded.
    switch (failure) {
    case ReplayFailure::TooMuchWork:
        return QStringLiteral("重放作图的工作超过上限（%1 个像素的工作量），要等太久")
            .arg(Drawing::kReplayWorkBudget);
    case ReplayFailure::TooManyTiles:
        // Multiplication binds tighter than the shift, so the whole byte count is divided by 2^20:
        // 268435456 bytes would read as 256 MiB.
        return QStringLiteral("作图的画面超过内存的上限 %1 MiB")
            .arg(Picture::kMostTiles * Picture::kTileSide * Picture::kTileSide * sizeof(Argb) >> 20);
    case ReplayFailure::OutOfMemory:
        break;
    }
    return outOfMemory();
}

// The temporary files that saves of `drawing` cut short left beside it.
void removeAbandonedSavesOf(const QString& drawing)
{
    const QFileInfo file(drawing);
    const std::string name = file.fileName().toStdString();
    // Only temporaries whose target is exactly this file name are matched, so those of other
    // drawings in the same folder stay.
    removeAbandonedTemporaries(fileSystemPath(file.absolutePath()),
                               [&name](const std::string& target) { return target == name; });
}

}  // namespace

// The canvas is the QObject parent and deletes this object. It must already sit in its window,
// since canvas.window() is looked up once, here, for the drop handling.
DrawingFiles::DrawingFiles(Canvas& canvas, Drawing& drawing, WindowServices& window)
    : QObject(&canvas),
      canvas_(canvas),
      drawing_(drawing),
      window_(window),
      chooseToOpen_(askWhatToOpen),
      chooseToSave_(askWhereToSave),
      recentMenu_(new RecentDrawingsMenu(recent_, [this](const QString& path) { openFrom(path); }, &canvas))
{
    drawing_.setHistoryListener([this] { historyChanged(); });
    canvas.window()->setAcceptDrops(true);
    canvas.window()->installEventFilter(this);
}

bool DrawingFiles::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::DragEnter && event->type() != QEvent::DragMove && event->type() != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    // Drag enter and drag move events derive from QDropEvent in Qt, so one cast serves all three
    // types.
    auto* drop = static_cast<QDropEvent*>(event);
    const QString path = droppedDrawing(drop->mimeData());
    // Returning false passes any other drag on to the window as if there were no filter.
    if (path.isEmpty())
        return false;
    // Forced to a copy, so that a source offering a move does not delete its file after the drop.
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (event->type() == QEvent::Drop)
        // Opened once the drag has ended, so that the program it came from
        // is not kept waiting by a box.
        QMetaObject::invokeMethod(this, [this, path] { openFrom(path); }, Qt::QueuedConnection);
    return true;
}

void DrawingFiles::remember(const QString& path)
{
    lastPath_ = path;
    recent_.add(path);
}

DrawingFiles::~DrawingFiles() = default;

void DrawingFiles::historyChanged()
{
    // Both flags covered the work as it stood; after a change it must be asked about again.
    workLetGo_ = false;
    keptForNextStart_ = false;
    followInRecoveryFile();
    if (documentChanged_)
        documentChanged_();
}

// The file opened or saved last, in this run or, failing that, an earlier
// one; or kurvix.kurvix in the documents folder.
QString DrawingFiles::suggestedPath()
{
    if (!lastPath_.isEmpty())
        return lastPath_;
    if (const QStringList recent = recent_.existing(); !recent.isEmpty())
        return recent.front();
    return dialogStartPath(QString(), QStandardPaths::DocumentsLocation, QStringLiteral("kurvix.kurvix"));
}

void DrawingFiles::openAs()
{
    const QString path = chooseToOpen_(canvas_.window(), suggestedPath());
    if (!path.isEmpty())
        openFrom(path);
}

bool DrawingFiles::saveAs()
{
    const QString path = chooseToSave_(canvas_.window(), suggestedPath());
    // False both on cancel and on a failed write, which mayThrowAwayWork relies on to keep the
    // work.
    return !path.isEmpty() && saveTo(path);
}

bool DrawingFiles::openFrom(const QString& path)
{
    std::optional<ViewOptions> view;
    // Read before the question about unsaved work, so a file that cannot be read costs the user no
    // decision and leaves the drawing untouched.
    const auto read = loadDrawing(fileSystemPath(path), &view);
    if (const auto* refusal = std::get_if<DrawingRefusal>(&read)) {
        window_.showError(refusalText(QStringLiteral("无法打开作图"), path, *refusal));
        return false;
    }
    // lastPath_ must still name the old drawing here: answering with save writes to that path, and
    // naming the new file earlier would overwrite it.
    if (!mayThrowAwayWork())
        return false;
    // Named before the replay, whose end retitles the window; a drawing given
    // up takes the name back and is not among the recent ones.
    const QString previous = std::exchange(lastPath_, path);
    if (const std::optional<QString> refused = replaceDrawing(std::get<std::vector<DrawingAction>>(read))) {
        lastPath_ = previous;
        window_.showError(QStringLiteral("无法打开作图 %1：%2").arg(QDir::toNativeSeparators(path), *refused));
        return false;
    }
    // A drawing saved before the view opens with the view the window has.
    if (view)
        drawing_.core().setView(*view);
    remember(path);
    return true;
}

// Why the drawing was given up and left as it was, or nothing once it is
// replaced.
std::optional<QString> DrawingFiles::replaceDrawing(const std::vector<DrawingAction>& actions)
{
    // A long drawing can take seconds on a large client area.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Override cursors stack, so the restore comes right after the replay, before the branches on
    // its result.
    const auto replaced = drawing_.replaceWith(actions);
    QApplication::restoreOverrideCursor();
    canvas_.update();
    if (const auto* refusal = std::get_if<ReplayRefusal>(&replaced))
        return QStringLiteral("第 %1 个命令：%2").arg(QString::number(refusal->command), replayFailureText(refusal->failure));
    window_.takeDrawingsClientArea(std::get<PixelSize>(replaced));
    return std::nullopt;
}

bool DrawingFiles::saveTo(const QString& path)
{
    removeAbandonedSavesOf(path);
    // A returned string means failure; the remembered path and the clean mark are then left as
    // they were, so the work still counts as unsaved.
    if (const std::optional<std::string> failure =
            saveDrawing(fileSystemPath(path), drawing_.actions(), drawing_.core().view())) {
        window_.showError(QStringLiteral("无法保存作图 %1：%2").arg(QDir::toNativeSeparators(path), fromUtf8(*failure)));
        return false;
    }
    remember(path);
    drawing_.setClean();
    return true;
}

// To the drawing's own file, or one the user chooses when it has none.
bool DrawingFiles::save() { return lastPath_.isEmpty() ? saveAs() : saveTo(lastPath_); }

std::unique_ptr<QMessageBox> DrawingFiles::questionBox(const QString& text) const
{
    return makeQuestionBox(text, canvas_.window()->font());
}

bool DrawingFiles::mayThrowAwayWork()
{
    // No question is needed when there are no unsaved changes, when the user already let this
    // state go, or when the recovery file keeps it for the next start.
    if (drawing_.wasCleanBeforeCommand() || workLetGo_ || keptForNextStart_)
        return true;
    // A second close request while the box is open changes nothing.
    if (asking_)
        return false;
    // Put back on every return below, and still set while the save dialog started from this
    // question is open.
    const QScopedValueRollback<bool> asking(asking_, true);
    const QString name = lastPath_.isEmpty() ? QString() : QFileInfo(lastPath_).fileName();
    const std::unique_ptr<QMessageBox> box = questionBox(
        name.isEmpty() ? QStringLiteral("作图有未保存的更改。要保存吗？")
                       : QStringLiteral("作图 %1 有未保存的更改。要保存吗？").arg(name));
    box->setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box->setDefaultButton(QMessageBox::Save);
    box->setEscapeButton(QMessageBox::Cancel);
    window_.ask(*box);
    const QMessageBox::StandardButton answer = box->standardButton(box->clickedButton());
    if (answer == QMessageBox::Save && !save())
        return false;
    // Only Save and Discard let the work go. Cancel, Escape or a box ended without a button keeps
    // it.
    if (answer != QMessageBox::Save && answer != QMessageBox::Discard)
        return false;
    workLetGo_ = true;
    return true;
}

void DrawingFiles::windowClosed()
{
    // keptForNextStart_ is set when the session ends without a question; removing the file then
    // would lose the only copy of the unsaved work.
    if (recovery_ && !keptForNextStart_)
        recovery_->remove();
}

bool DrawingFiles::maySessionEnd(bool userCanBeAsked)
{
    if (userCanBeAsked)
        return mayThrowAwayWork();
    // One flag does two things: mayThrowAwayWork answers true without a box, and windowClosed
    // leaves the recovery file in place.
    keptForNextStart_ = true;
    return true;
}

void DrawingFiles::keepRecoveryFileIn(const QString& folder)
{
    recovery_ = std::make_unique<RecoveryFile>(folder);
    // Followed at once, so changes made before this call do not wait for the next one to reach the
    // disk.
    followInRecoveryFile();
}

// A failure is told once, after the command, and again only once the file
// could be written in between.
void DrawingFiles::followInRecoveryFile()
{
    if (!recovery_)
        return;
    const std::optional<QString> failure = recovery_->follow(drawing_);
    // recoveryFailing_ holds the previous outcome, so only a change from success to failure is
    // told: failure, failure, success, failure gives two boxes. The text is built now and captured
    // by value, as the box is shown later from the event loop.
    if (failure && !recoveryFailing_)
        QMetaObject::invokeMethod(
            this,
            [this, text = QStringLiteral("无法写入恢复文件：%1。程序意外结束时，未保存的作图会丢失。").arg(*failure)] {
                window_.showError(text);
            },
            Qt::QueuedConnection);
    recoveryFailing_ = failure.has_value();
}

void DrawingFiles::removeWhatEndedProcessesLeft(const QString& folder)
{
    removeWhatEndedWindowsLeft(folder);
    for (const QString& drawing : recent_.existing())
        removeAbandonedSavesOf(drawing);
}

// lastPath_ is not touched here, so in a window that has no file yet, saving a restored drawing
// asks for a place.
void DrawingFiles::offerLeftOverDrawing(const QString& folder)
{
    const std::unique_ptr<LeftOverDrawing> leftOver = LeftOverDrawing::latestIn(folder);
    if (!leftOver)
        return;
    const auto read = leftOver->read();
    if (const auto* refusal = std::get_if<DrawingRefusal>(&read)) {
        // Kept for the user, under a name no start offers again.
        const QString aside = leftOver->path() + QStringLiteral(".unreadable");
        leftOver->moveTo(aside);
        window_.showError(refusalText(QStringLiteral("无法恢复上次未保存的作图"), aside, *refusal));
        return;
    }
    const auto& actions = std::get<std::vector<DrawingAction>>(read);
    // A file without commands holds nothing to restore, so it goes without a question.
    if (actions.empty()) {
        leftOver->remove();
        return;
    }
    const std::unique_ptr<QMessageBox> box = questionBox(
        QStringLiteral("Kurvix 上次没有正常结束，留下了未保存的作图（最后写于 %1）。\n要恢复它吗？")
            .arg(QLocale().toString(leftOver->lastWritten(), QStringLiteral("yyyy-MM-dd HH:mm"))));
    // These are custom buttons, so the answer is found by comparing pointers with clickedButton()
    // rather than by standard button values.
    QPushButton* restore = box->addButton(QStringLiteral("恢复作图"), QMessageBox::AcceptRole);
    QPushButton* discard = box->addButton(QStringLiteral("丢弃"), QMessageBox::DestructiveRole);
    box->setDefaultButton(restore);
    window_.ask(*box);
    if (box->clickedButton() == restore) {
        if (const std::optional<QString> refused = replaceDrawing(actions)) {
            // Kept for the user, under a name no start offers again.
            const QString aside = leftOver->path() + QStringLiteral(".unreadable");
            leftOver->moveTo(aside);
            window_.showError(QStringLiteral("无法恢复上次未保存的作图 %1：%2").arg(QDir::toNativeSeparators(aside), *refused));
            return;
        }
        // In this window's own recovery file before the old one goes.
        drawing_.resetClean();
    }
    // If the box ended with neither button, the file stays where it is. A refused restore has
    // already returned above, with the file moved aside.
    if (box->clickedButton() == restore || box->clickedButton() == discard)
        leftOver->remove();
}

void DrawingFiles::undo()
{
    const FocusKept focus;
    std::optional<ReplayFailure> failure;
    // The lambda stores the outcome in the local variable, so that the canvas can wrap the change
    // and the error box comes only after it has finished.
    canvas_.updateChangesOf([&] { failure = drawing_.undo(); });
    if (failure)
        window_.showError(outOfMemory());
}

// Mirrors undo, with the outcome handled the same way.
void DrawingFiles::redo()
{
    const FocusKept focus;
    std::optional<ReplayFailure> failure;
    canvas_.updateChangesOf([&] { failure = drawing_.redo(); });
    if (failure)
        window_.showError(outOfMemory());
}

}  // namespace kurvix
