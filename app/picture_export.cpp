#include "app/picture_export.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImageWriter>
#include <QStandardPaths>
#include <string>

#include "app/canvas.h"
#include "files/whole_file.h"

namespace kurvix {

namespace {

// Why the canvas gave no image: the client area has no pixels, or the
// memory for them cannot be had.
QString noSnapshotReason(const Canvas& canvas)
{
    return canvas.size().isEmpty() ? QStringLiteral("绘图区没有像素") : QStringLiteral("内存不足");
}

QString askForFile(QWidget* parent, const QString& suggested)
{
    return QFileDialog::getSaveFileName(parent, QStringLiteral("保存图片"), suggested,
                                        QStringLiteral("PNG 图片 (*.png)"));
}

QAction* makeAction(const QString& text, const QKeySequence& shortcut, QWidget& owner)
{
    auto* action = new QAction(text, &owner);
    action->setShortcut(shortcut);
    action->setShortcutVisibleInContextMenu(true);
    // Reaches the whole window, whichever control has the focus.
    action->setShortcutContext(Qt::WindowShortcut);
    owner.addAction(action);
    return action;
}

}  // namespace

PictureExport::PictureExport(Canvas& canvas, ErrorShower showError)
    : QObject(&canvas),
      canvas_(canvas),
      showError_(std::move(showError)),
      chooseFile_(askForFile),
      copy_(makeAction(QStringLiteral("复制图片"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), canvas)),
      save_(makeAction(QStringLiteral("保存图片…"), QKeySequence(Qt::CTRL | Qt::Key_S), canvas))
{
    copy_->setObjectName(QStringLiteral("copyPicture"));
    save_->setObjectName(QStringLiteral("savePicture"));
    canvas.setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(copy_, &QAction::triggered, this, &PictureExport::copyToClipboard);
    connect(save_, &QAction::triggered, this, &PictureExport::saveAs);
}

QString PictureExport::suggestedPath()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QDir folder(!pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath());
    return folder.filePath(QStringLiteral("kurvix.png"));
}

void PictureExport::copyToClipboard()
{
    const QImage image = canvas_.snapshot();
    if (image.isNull()) {
        showError_(QStringLiteral("无法复制图片：%1").arg(noSnapshotReason(canvas_)));
        return;
    }
    QGuiApplication::clipboard()->setImage(image);
}

void PictureExport::saveAs()
{
    const QString path = chooseFile_(canvas_.window(), suggestedPath());
    if (!path.isEmpty())
        saveTo(path);
}

// Encoded in memory first, so that the file is written whole or not at all.
bool PictureExport::saveTo(const QString& path)
{
    const auto fail = [&](const QString& reason) {
        showError_(QStringLiteral("无法保存图片 %1：%2").arg(QDir::toNativeSeparators(path), reason));
        return false;
    };
    const QImage image = canvas_.snapshot();
    if (image.isNull())
        return fail(noSnapshotReason(canvas_));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        return fail(writer.errorString());
    const std::string_view bytes(png.constData(), static_cast<std::size_t>(png.size()));
    if (const std::optional<std::string> failure = writeWholeFile(QFile::encodeName(path).toStdString(), bytes))
        return fail(QString::fromLocal8Bit(*failure));
    return true;
}

}  // namespace kurvix
