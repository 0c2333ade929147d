// SPDX-License-Identifier: MIT
#include "app/drawing_files.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <variant>

#include "app/canvas.h"
#include "app/file_names.h"
#include "app/utf8_text.h"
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
    save_ = addAction(canvas, QStringLiteral("保存作图…"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                      "saveDrawing");
    addSeparator(canvas);
    undo_ = addAction(canvas, QStringLiteral("撤销"), QKeySequence::keyBindings(QKeySequence::Undo), "undoDrawing");
    redo_ = addAction(canvas, QStringLiteral("重做"), QKeySequence::keyBindings(QKeySequence::Redo), "redoDrawing");
    connect(open_, &QAction::triggered, this, &DrawingFiles::openAs);
    connect(save_, &QAction::triggered, this, &DrawingFiles::saveAs);
    connect(undo_, &QAction::triggered, this, &DrawingFiles::undo);
    connect(redo_, &QAction::triggered, this, &DrawingFiles::redo);
    drawing_.setHistoryListener([this] { updateActions(); });
    updateActions();
}

void DrawingFiles::updateActions()
{
    undo_->setEnabled(drawing_.canUndo());
    redo_->setEnabled(drawing_.canRedo());
}

// The file opened or saved last, or kurvix.kurvix in the documents folder (the
// home folder when there is none).
QString DrawingFiles::suggestedPath() const
{
    if (!lastPath_.isEmpty())
        return lastPath_;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QDir folder(!documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath());
    return folder.filePath(QStringLiteral("kurvix.kurvix"));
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
    lastPath_ = path;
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
    lastPath_ = path;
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
