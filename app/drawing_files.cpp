// SPDX-License-Identifier: MIT
#include "app/drawing_files.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>
#include <QStandardPaths>
#include <variant>

#include "app/canvas.h"
#include "app/file_names.h"
#include "app/keyboard_access.h"
#include "drawing/drawing_file.h"

namespace kurvix {

namespace {

const QString kFilter = QStringLiteral("Kurvix 作图 (*.kurvix)");

QString askWhereToSave(QWidget* parent, const QString& suggested)
{
    QFileDialog dialog(parent, QStringLiteral("保存作图"), suggested, kFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("kurvix"));
    dialog.selectFile(suggested);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString askWhatToOpen(QWidget* parent, const QString& suggested)
{
    return QFileDialog::getOpenFileName(parent, QStringLiteral("打开作图"), QFileInfo(suggested).path(),
                                        kFilter + QStringLiteral(";;所有文件 (*)"));
}

QAction* addAction(QWidget& owner, const QString& text, const QList<QKeySequence>& shortcuts, const char* name)
{
    auto* action = new QAction(text, &owner);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(shortcuts);
    action->setShortcutVisibleInContextMenu(true);
    // Reaches the whole window; a field with the focus keeps its own keys.
    action->setShortcutContext(Qt::WindowShortcut);
    owner.addAction(action);
    return action;
}

void addSeparator(QWidget& owner)
{
    auto* separator = new QAction(&owner);
    separator->setSeparator(true);
    owner.addAction(separator);
}

// The one local .kurvix file a drag carries, or nothing.
QString droppedDrawing(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile())
        return {};
    const QString path = data->urls().front().toLocalFile();
    return QFileInfo(path).suffix().compare(QStringLiteral("kurvix"), Qt::CaseInsensitive) == 0 ? path : QString();
}

QString fromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

DrawingFiles::DrawingFiles(Canvas& canvas, Drawing& drawing, ErrorShower showError, ClientSizer sizeClientArea)
    : QObject(&canvas),
      canvas_(canvas),
      drawing_(drawing),
      showError_(std::move(showError)),
      sizeClientArea_(std::move(sizeClientArea)),
      chooseToOpen_(askWhatToOpen),
      chooseToSave_(askWhereToSave)
{
    addSeparator(canvas);
    open_ = addAction(canvas, QStringLiteral("打开作图…"), {QKeySequence(Qt::CTRL | Qt::Key_O)}, "openDrawing");
    recentMenu_ = new RecentDrawingsMenu(recent_, [this](const QString& path) { openFrom(path); }, &canvas);
    canvas.addAction(recentMenu_->menuAction());
    save_ = addAction(canvas, QStringLiteral("保存作图…"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                      "saveDrawing");
    addSeparator(canvas);
    undo_ = addAction(canvas, QStringLiteral("撤销"), QKeySequence::keyBindings(QKeySequence::Undo), "undoDrawing");
    redo_ = addAction(canvas, QStringLiteral("重做"), redoKeys(), "redoDrawing");
    connect(open_, &QAction::triggered, this, &DrawingFiles::openAs);
    connect(save_, &QAction::triggered, this, &DrawingFiles::saveAs);
    connect(undo_, &QAction::triggered, this, &DrawingFiles::undo);
    connect(redo_, &QAction::triggered, this, &DrawingFiles::redo);
    drawing_.setHistoryListener([this] { updateActions(); });
    updateActions();
    canvas.window()->setAcceptDrops(true);
    canvas.window()->installEventFilter(this);
}

bool DrawingFiles::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::DragEnter && event->type() != QEvent::DragMove && event->type() != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    const QString path = droppedDrawing(drop->mimeData());
    if (path.isEmpty())
        return false;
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

void DrawingFiles::updateActions()
{
    undo_->setEnabled(drawing_.canUndo());
    redo_->setEnabled(drawing_.canRedo());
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

void DrawingFiles::saveAs()
{
    const QString path = chooseToSave_(canvas_.window(), suggestedPath());
    if (!path.isEmpty())
        saveTo(path);
}

bool DrawingFiles::openFrom(const QString& path)
{
    const auto read = loadDrawing(fileSystemPath(path));
    if (const auto* refusal = std::get_if<DrawingRefusal>(&read)) {
        const QString file = QDir::toNativeSeparators(path);
        showError_(refusal->line > 0 ? QStringLiteral("无法打开作图 %1：第 %2 行：%3")
                                           .arg(file, QString::number(refusal->line), fromUtf8(refusal->reason))
                                     : QStringLiteral("无法打开作图 %1：%2").arg(file, fromUtf8(refusal->reason)));
        return false;
    }
    // A long drawing can take seconds on a large client area.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const PixelSize ending = drawing_.replaceWith(std::get<std::vector<DrawingAction>>(read));
    QApplication::restoreOverrideCursor();
    remember(path);
    canvas_.update();
    sizeClientArea_(ending);
    return true;
}

bool DrawingFiles::saveTo(const QString& path)
{
    if (const std::optional<std::string> failure = saveDrawing(fileSystemPath(path), drawing_.actions())) {
        showError_(QStringLiteral("无法保存作图 %1：%2").arg(QDir::toNativeSeparators(path), fromUtf8(*failure)));
        return false;
    }
    remember(path);
    return true;
}

void DrawingFiles::undo()
{
    drawing_.undo();
    canvas_.update();
}

void DrawingFiles::redo()
{
    drawing_.redo();
    canvas_.update();
}

}  // namespace kurvix
