// SPDX-License-Identifier: MIT
#include "app/picture_export.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QShortcut>
#include <QStandardPaths>
#include <QToolBar>
#include <algorithm>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include "app/canvas.h"
#include "app/file_names.h"
#include "app/picture_writers.h"
#include "app/svg_picture.h"
#include "app/utf8_text.h"
#include "app/window_services.h"
#include "form/picture_formats.h"
#include "files/whole_file.h"

namespace kurvix {

namespace {

// Why the canvas gave no image: the client area has no pixels, or the
// memory for them cannot be had.
QString noSnapshotReason(const Canvas& canvas)
{
    return canvas.size().isEmpty() ? QStringLiteral("绘图区没有像素") : QStringLiteral("内存不足");
}

// The window's formats that this build writes.
const std::vector<PictureFormat>& writableFormats()
{
    // Filled on the first call and kept, so the reference stays valid. The order is that of
    // kWindowFormats, and askForFile() relies on it: name filter i describes format i.
    static const std::vector<PictureFormat> formats = [] {
        std::vector<PictureFormat> writable;
        std::ranges::copy_if(kWindowFormats, std::back_inserter(writable),
                             [](PictureFormat format) { return format != PictureFormat::svg || writesSvg(); });
        return writable;
    }();
    return formats;
}

// "PNG 图片 (*.png)", one filter a format the window writes.
QStringList nameFilters()
{
    QStringList filters;
    for (const PictureFormat format : writableFormats()) {
        const PictureFormatInfo& info = formatInfo(format);
        QStringList patterns;
        // An empty extension would give the bare pattern "*.", so it gets none. Extensions x and y
        // become "*.x *.y".
        for (const std::string_view extension : info.extensions)
            if (!extension.empty())
                patterns << QStringLiteral("*.") + fromUtf8(extension);
        filters << QStringLiteral("%1 (%2)").arg(fromUtf8(info.description), patterns.join(u' '));
    }
    return filters;
}

// The dialog adds the chosen filter's extension to a name that has none.
QString askForFile(QWidget* parent, const QString& suggested)
{
    QFileDialog dialog(parent, QStringLiteral("保存图片"), suggested);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList filters = nameFilters();
    dialog.setNameFilters(filters);
    const auto addExtensionOf = [&](const QString& filter) {
        // An unknown filter gives -1, which is raised to 0 and so means the first format; cast
        // unsigned as it is, it would become a huge index.
        const auto index = static_cast<std::size_t>(std::max<qsizetype>(filters.indexOf(filter), 0));
        dialog.setDefaultSuffix(fromUtf8(formatInfo(writableFormats().at(index)).extensions.front()));
    };
    // filterSelected reports only a later choice, so the suffix of the filter shown first is set
    // by hand.
    addExtensionOf(filters.front());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, addExtensionOf);
    // Cancelling gives an empty path, which saveAs() takes as nothing to do.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

}  // namespace

// The canvas is the QObject parent and deletes this object with itself, so canvas_ stays valid
// throughout. The real dialog is the default chooser until setFileChooser() replaces it.
PictureExport::PictureExport(Canvas& canvas, WindowServices& window)
    : QObject(&canvas), canvas_(canvas), window_(window), chooseFile_(askForFile)
{
}

QString PictureExport::suggestedPath() const
{
    return dialogStartPath(lastFolder_, QStandardPaths::PicturesLocation, QStringLiteral("kurvix.png"));
}

void PictureExport::copyToClipboard()
{
    // A null image ends the command before the clipboard is touched, so its earlier contents stay.
    const QImage image = canvas_.snapshot();
    if (image.isNull()) {
        window_.showError(QStringLiteral("无法复制图片：%1").arg(noSnapshotReason(canvas_)));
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

// Works in three stages: choose the format from the name, encode the picture in memory, then
// write. An unsupported name or a failed encoding therefore returns before the file is opened, and
// each failure shows its box through fail().
bool PictureExport::saveTo(const QString& path)
{
    const auto fail = [&](const QString& reason) {
        window_.showError(QStringLiteral("无法保存图片 %1：%2").arg(QDir::toNativeSeparators(path), reason));
        return false;
    };
    // The format is chosen from the name in the file system's encoding, which is why the error
    // below decodes the extension with decodeName().
    const QByteArray localPath = QFile::encodeName(path);
    const std::variant<PictureFormat, UnsupportedExtension> format =
        chooseFormat(localPath.toStdString(), writableFormats());
    if (const auto* unsupported = std::get_if<UnsupportedExtension>(&format))
        return fail(QStringLiteral("不支持扩展名“.%1”，支持的有：%2")
                        .arg(QFile::decodeName(unsupported->extension.c_str()),
                             QString::fromStdString(unsupported->supported)));
    // Held in a local so that the pointer handed to encodePicture() stays valid for the call;
    // without a view the pointer is null.
    const std::optional<ViewScene> view = canvas_.shownView();
    const std::variant<QByteArray, QString> bytes = encodePicture(
        canvas_.shownPicture(), canvas_.background(), std::get<PictureFormat>(format), view ? &*view : nullptr);
    if (const auto* reason = std::get_if<QString>(&bytes))
        return fail(*reason);
    const QByteArray& file = std::get<QByteArray>(bytes);
    // A value here means failure and carries the reason. The view passes the length explicitly, so
    // zero bytes in the picture data do not cut the file short.
    if (const std::optional<std::string> reason =
            writeWholeFile(fileSystemPath(path), std::string_view(file.constData(), file.size())))
        return fail(QString::fromLocal8Bit(*reason));
    // Set only after a successful write, so a failed save does not change the next suggestion. The
    // folder is made absolute and no longer depends on the working directory.
    lastFolder_ = QFileInfo(path).absolutePath();
    return true;
}

void PictureExport::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("kurvix"));
    printer.setCreator(fromUtf8(pictureCreator()));
    QPrintPreviewDialog dialog(&printer, canvas_.window());
    // The preview can ask for its pages repeatedly, for instance after a change of page layout, so
    // printOn() draws the whole page anew each time, on the printer it is handed.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* chosen) { printOn(*chosen); });
    // Enter goes on to the print dialog, as a dialog's default button would;
    // printing is the last of the preview's tools.
    if (const auto* tools = dialog.findChild<QToolBar*>(); tools && !tools->actions().isEmpty()) {
        auto* enter = new QShortcut(QKeySequence(Qt::Key_Return), &dialog);
        connect(enter, &QShortcut::activated, tools->actions().constLast(), &QAction::trigger);
    }
    dialog.exec();
}

bool PictureExport::printOn(QPrinter& printer)
{
    const Picture& picture = canvas_.shownPicture();
    const QSizeF size(picture.clientWidth(), picture.clientHeight());
    QPainter painter;
    // The size is tested first: an empty picture never starts a print job, and the divisions by
    // width and height below cannot meet zero.
    if (size.isEmpty() || !painter.begin(&printer)) {
        const QString reason = size.isEmpty() ? QStringLiteral("绘图区没有像素")
                                              : QStringLiteral("打印机无法打开");
        window_.showError(QStringLiteral("无法打印图片：%1").arg(reason));
        return false;
    }
    // The painter starts at the printable area's corner.
    const QRectF printable(QPointF(), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    const QRectF place = fittedPlace(size, printable);
    painter.translate(place.topLeft());
    // Translate comes before scale so that the offset stays in printer pixels. An 800 by 600
    // picture on a 4000 by 6000 area is enlarged 5 times to 4000 by 3000, with its top at 1500;
    // scaling first would push that to 7500.
    painter.scale(place.width() / size.width(), place.height() / size.height());
    const std::optional<ViewScene> view = canvas_.shownView();
    paintPictureAsRectangles(painter, picture, canvas_.background(), view ? &*view : nullptr);
    // Ended here rather than by the destructor, so that the result of finishing reaches the
    // caller.
    return painter.end();
}

}  // namespace kurvix
