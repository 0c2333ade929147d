// SPDX-License-Identifier: MIT
// The picture out of the window, on the offscreen platform: the context menu
// and its shortcuts, the clipboard, the files by their extension (PNG, and SVG
// and PDF rasterised, with the same pixels as kurvix-trace's PNG for the same
// session; JPEG, BMP), a file that cannot be written or whose extension no
// writer takes, printing through the toolkit's PDF output, and the
// coordinates shown on hovering.

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QImageReader>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <optional>

#include "app/Unit1.h"
#include "app/picture_writers.h"
#include "file_size_limit.h"
#include "input/decimal_separator.h"
#include "plot/picture.h"
#include "typical_parabola.h"

namespace kurvix::testing {

namespace {

// Notes the text of every box instead of showing it.
class NotingPresenter final : public BoxPresenter {
public:
    explicit NotingPresenter(QStringList& texts) : texts_(texts) {}
    void present(QMessageBox& box) override { texts_ << box.text(); }

private:
    QStringList& texts_;
};

class NoSleep final : public Sleeper {
public:
    void sleepFor(std::chrono::milliseconds) override {}
};

// One session played in the window and in kurvix-trace: the axes, the
// typical parabola with a written with the locale's decimal separator, then
// with the panel hidden a line across the panel's area, the panel shown
// again.
QByteArray sessionScript(const QByteArray& parabolaA)
{
    return "click N3\nclick N7\nset Edit1 " + parabolaA + "\nset Edit2 -3\nset Edit3 2\nclick Button1\n"
           "click N4\nset Edit1 -1\nset Edit2 -2\nclick Button2\nclick Button1\nclick Button3\n";
}

// Names the locale for the whole process and whatever it starts, while it
// lives.
class ScopedLocale {
public:
    explicit ScopedLocale(const QByteArray& name) : saved_(qgetenv("LC_ALL")) { qputenv("LC_ALL", name); }
    ~ScopedLocale() { saved_.isNull() ? qunsetenv("LC_ALL") : qputenv("LC_ALL", saved_); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    QByteArray saved_;
};

QImage asRgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// The first pixel where two images of one size differ, or empty. Pixels
// only: the files' other chunks (colour space, gamma) may differ.
QString firstDifference(const QImage& one, const QImage& other)
{
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            if (one.pixel(x, y) != other.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(one.pixel(x, y), 8, 16)
                    .arg(other.pixel(x, y), 8, 16);
    return {};
}

// Runs a program to its end; false when it fails.
bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The image a vector file gives at `dotsPerInch` (72: one pixel a unit), by
// the programs a user has; a null image when they fail.
QImage rasterised(const QString& path, int dotsPerInch = 72)
{
    const QString png = path + QStringLiteral(".png");
    const bool made = path.endsWith(QStringLiteral(".svg"))
                          ? run(QStringLiteral(KURVIX_RSVG_CONVERT), {QStringLiteral("-o"), png, path})
                          : run(QStringLiteral(KURVIX_PDFTOPPM), {QStringLiteral("-r"), QString::number(dotsPerInch),
                                                                 QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                                                 path, path});
    return made ? asRgb(QImage(png, "png")) : QImage();
}

// The centres of the runs of bluish pixels along row `y`: the ticks on the
// horizontal axis, where the yellow axis is not.
QList<double> tickCentres(const QImage& page, int y)
{
    QList<double> centres;
    int start = -1;
    for (int x = 0; x <= page.width(); ++x) {
        const QRgb pixel = x < page.width() ? page.pixel(x, y) : qRgb(0, 0, 0);
        const bool bluish = x < page.width() && qBlue(pixel) > qRed(pixel) + 40;
        if (bluish && start < 0)
            start = x;
        if (!bluish && start >= 0) {
            centres << (start + x - 1) / 2.0;
            start = -1;
        }
    }
    return centres;
}

}  // namespace

class PictureExportTest : public QObject {
    Q_OBJECT

private:
    QStringList boxes_;
    std::unique_ptr<TForm1> form_;
    QTemporaryDir folder_;

    QWidget* control(ControlId id) { return &form_->control(id); }
    void trigger(const char* menuItem) { form_->findChild<QAction*>(QString::fromLatin1(menuItem))->trigger(); }
    void press(ControlId button) { QTest::mouseClick(control(button), Qt::LeftButton); }
    void type(ControlId edit, const char* text)
    {
        qobject_cast<QLineEdit*>(control(edit))->clear();
        QTest::keyClicks(control(edit), QString::fromLatin1(text));
    }
    void playSessionInTheWindow(const char* parabolaA = kParabolaA)
    {
        trigger("N3");
        trigger("N7");
        type(ControlId::Edit1, parabolaA);
        type(ControlId::Edit2, kParabolaB);
        type(ControlId::Edit3, kParabolaC);
        press(ControlId::Button1);
        trigger("N4");
        type(ControlId::Edit1, "-1");
        type(ControlId::Edit2, "-2");
        press(ControlId::Button2);
        form_->core().click("Button1");  // the panel is hidden: as kurvix-trace clicks it
        press(ControlId::Button3);
    }
    QString pathIn(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }

private slots:
    void init()
    {
        boxes_.clear();
        form_ = std::make_unique<TForm1>(std::make_unique<NotingPresenter>(boxes_), std::make_unique<NoSleep>());
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        QVERIFY(folder_.isValid());
    }
    void cleanup() { form_.reset(); }

    void contextMenuOffersCopyAndSaveWithTheirShortcuts()
    {
        Canvas& canvas = form_->canvas();
        QCOMPARE(canvas.contextMenuPolicy(), Qt::ActionsContextMenu);
        QVERIFY(canvas.actions().size() >= 3);
        QCOMPARE(canvas.actions()[0]->text(), QStringLiteral("复制图片"));
        QCOMPARE(canvas.actions()[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
        QCOMPARE(canvas.actions()[1]->text(), QStringLiteral("保存图片…"));
        QCOMPARE(canvas.actions()[1]->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(canvas.actions()[2]->text(), QStringLiteral("打印…"));
        QCOMPARE(canvas.actions()[2]->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
        for (const QAction* action : canvas.actions().mid(0, 3))
            QVERIFY(action->isShortcutVisibleInContextMenu());
        // The panel and the show button are not the drawing area.
        QCOMPARE(control(ControlId::Panel1)->contextMenuPolicy(), Qt::PreventContextMenu);
        QCOMPARE(control(ControlId::Button3)->contextMenuPolicy(), Qt::PreventContextMenu);
    }

    // Under the same locale both read a decimal comma, or neither does;
    // de_DE.UTF-8 is made by scripts/install-deps.sh where the system lacks it.
    void savesTheSamePixelsAsTheRunner_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QByteArray>("parabolaA");
        QTest::addColumn<bool>("demonstration");
        QTest::newRow("a line drawn with the panel hidden") << QByteArray("C") << QByteArray(kParabolaA) << false;
        QTest::newRow("the same under a German locale") << QByteArray("de_DE.UTF-8") << QByteArray("0,3") << false;
        QTest::newRow("the demonstration") << QByteArray("C") << QByteArray(kParabolaA) << true;
    }
    void savesTheSamePixelsAsTheRunner()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QByteArray, parabolaA);
        QFETCH(bool, demonstration);
        const ScopedLocale scoped(locale);
        // Both programs read the separator as they start: the runner starts
        // under this locale, and the window is made to read as one would.
        form_->drawing().setDecimalSeparator(localeDecimalSeparator());
        // The runner blanks with the default palette's button face.
        QCOMPARE(form_->canvas().background(), opaque(kDefaultButtonFaceRgb));
        if (demonstration)
            form_->core().click("N20");
        else
            playSessionInTheWindow(parabolaA.constData());
        const QString fromRunner = pathIn("runner.png");
        QProcess runner;
        runner.start(QStringLiteral(KURVIX_TRACE_PATH), {});
        runner.write(demonstration ? QByteArray("click N20\n") : sessionScript(parabolaA));
        runner.write(("save " + fromRunner + "\n").toUtf8());
        runner.closeWriteChannel();
        QVERIFY(runner.waitForFinished(30000));
        QCOMPARE(runner.exitCode(), 0);
        const QImage trace = asRgb(QImage(fromRunner, "png"));
        QCOMPARE(trace.size(), QSize(633, 640));

        for (const char* name : {"window.png", "window.svg", "window.pdf"}) {
            QVERIFY(form_->pictureExport().saveTo(pathIn(name)));
            const QImage window = QString::fromLatin1(name).endsWith(QStringLiteral(".png"))
                                      ? asRgb(QImage(pathIn(name), "png"))
                                      : rasterised(pathIn(name));
            QCOMPARE(window.size(), trace.size());
            QVERIFY2(firstDifference(window, trace).isEmpty(), name);
        }
        QVERIFY(boxes_.isEmpty() || demonstration);  // the tour shows its messages
        QProcess info;
        info.start(QStringLiteral(KURVIX_PDFINFO), {pathIn("window.pdf")});
        QVERIFY(info.waitForFinished(30000));
        const QString recorded = QString::fromUtf8(info.readAllStandardOutput());
        QVERIFY2(recorded.contains(QStringLiteral("Kurvix 1.0")) && recorded.contains(QStringLiteral("Kurvix 作图")),
                 qPrintable(recorded));
        if (demonstration)
            return;
        // Drawn while the panel was hidden: in the picture though covered now.
        QCOMPARE(trace.pixel(516, 560), qRgb(0xFF, 0x00, 0x00));
        QCOMPARE(trace.pixel(316, 280), qRgb(0xFF, 0x00, 0x00));  // the parabola over a tick
        QCOMPARE(trace.pixel(316, 10), qRgb(0xFF, 0xFF, 0x00));
    }

    void rasterFormatsByTheirExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("JPEG") << QStringLiteral("a.jpg") << QByteArray("jpeg");
        QTest::newRow("JPEG, long and upper case") << QStringLiteral("a.JPEG") << QByteArray("jpeg");
        QTest::newRow("BMP") << QStringLiteral("a.bmp") << QByteArray("bmp");
        QTest::newRow("no extension") << QStringLiteral("a") << QByteArray("png");
    }
    void rasterFormatsByTheirExtension()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        trigger("N3");
        QVERIFY(form_->pictureExport().saveTo(pathIn(qPrintable(name))));
        QImageReader reader(pathIn(qPrintable(name)));
        reader.setDecideFormatFromContent(true);
        QCOMPARE(reader.format(), format);
        QCOMPARE(reader.size(), QSize(633, 640));
    }

    void savesAtTheCurrentSize()
    {
        const QSize frame = form_->size() - form_->canvas().size();
        form_->resize(frame + QSize(300, 200));
        QTRY_COMPARE(form_->canvas().size(), QSize(300, 200));
        form_->surface().setPixel(299, 199, Color::Red);
        QVERIFY(form_->pictureExport().saveTo(pathIn("small.png")));
        const QImage saved = asRgb(QImage(pathIn("small.png"), "png"));
        QCOMPARE(saved.size(), QSize(300, 200));
        QCOMPARE(saved.pixel(299, 199), qRgb(0xFF, 0x00, 0x00));
        QCOMPARE(saved.pixel(0, 0), form_->canvas().background());
    }

    void unwritableFileGetsAnErrorBox_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing folder") << QStringLiteral("/nonexistent-kurvix-folder/kurvix.png");
        QTest::newRow("a folder") << QDir::tempPath();
        QTest::newRow("no writer for the extension") << QStringLiteral("/nonexistent-kurvix-folder/kurvix.xyz");
    }
    void unwritableFileGetsAnErrorBox()
    {
        QFETCH(QString, path);
        form_->surface().setPixel(10, 10, Color::Red);
        QVERIFY(!form_->pictureExport().saveTo(path));
        QCOMPARE(boxes_.size(), 1);
        const QString lead = QStringLiteral("无法保存图片 %1：").arg(path);
        QVERIFY2(boxes_[0].startsWith(lead) && boxes_[0].size() > lead.size(), qPrintable(boxes_[0]));
        QCOMPARE(form_->canvas().picture().pixel(10, 10), opaque(0xFF0000));
    }

    // A write that fails part-way, as on a full disk: a file-size limit far
    // below the picture's size. The box names the file and the reason; an
    // existing file stays byte for byte as it was, and no new or temporary
    // file is left.
    void aSaveThatFailsPartWayLeavesEveryFileAsItWas()
    {
        QTemporaryDir full;
        const QString keptPath = full.filePath(QStringLiteral("kept.png"));
        const QString newPath = full.filePath(QStringLiteral("new.png"));
        const QByteArray old = "the picture saved before";
        QFile kept(keptPath);
        QVERIFY(kept.open(QIODevice::WriteOnly) && kept.write(old) == old.size());
        kept.close();
        trigger("N3");
        bool savedOver = true, savedNew = true;
        {
            FileSizeLimit limit(1024);
            savedOver = form_->pictureExport().saveTo(keptPath);
            savedNew = form_->pictureExport().saveTo(newPath);
        }
        QVERIFY(!savedOver && !savedNew);
        QCOMPARE(boxes_, QStringList({QStringLiteral("无法保存图片 %1：File too large").arg(keptPath),
                                      QStringLiteral("无法保存图片 %1：File too large").arg(newPath)}));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), old);
        QCOMPARE(QDir(full.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("kept.png")});
    }

    void unsupportedExtensionListsTheSupportedOnesAndWritesNothing()
    {
        const QString path = pathIn("kurvix.gif");
        QVERIFY(!form_->pictureExport().saveTo(path));
        // Without the breaks the box puts into a long run of text without blanks.
        boxes_.replaceInStrings(QString(QChar(0x200B)), QString());
        QCOMPARE(boxes_, QStringList{QStringLiteral("无法保存图片 %1：不支持扩展名“.gif”，"
                                                    "支持的有：.png .svg .pdf .jpg .jpeg .bmp")
                                         .arg(path)});
        QVERIFY(!QFile::exists(path));
    }

    // Printed through the toolkit's PDF output on A4: the axes' ticks are the
    // unit length apart at the scale that fits the page, and the picture is
    // centred on the printable area.
    void printsScaledToFitAndCentred()
    {
        trigger("N3");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pathIn("printed.pdf"));
        printer.setPageSize(QPageSize(QPageSize::A4));
        QVERIFY(form_->pictureExport().printOn(printer));
        QVERIFY(boxes_.isEmpty());

        constexpr int dotsPerInch = 144;
        const QImage page = rasterised(pathIn("printed.pdf"), dotsPerInch);
        const QSizeF a4 = printer.pageLayout().fullRect(QPageLayout::Point).size() * dotsPerInch / 72;
        QVERIFY(qAbs(page.width() - a4.width()) <= 1 && qAbs(page.height() - a4.height()) <= 1);
        const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Point);
        const QRectF place = fittedPlace(QSizeF(633, 640), printable);
        const double dotsPerPixel = place.width() / 633 * dotsPerInch / 72;
        QCOMPARE(qRound(place.center().x()), qRound(printable.center().x()));
        QCOMPARE(qRound(place.center().y()), qRound(printable.center().y()));

        // Row 318 of the picture crosses the ticks on the horizontal axis.
        const int row = qRound((place.top() * dotsPerInch / 72) + 318.5 * dotsPerPixel);
        const QList<double> ticks = tickCentres(page, row);
        QVERIFY2(ticks.size() >= 30, qPrintable(QString::number(ticks.size())));
        for (qsizetype i = 1; i < ticks.size(); ++i)
            QVERIFY2(qAbs(ticks[i] - ticks[i - 1] - 20 * dotsPerPixel) <= 1.5,
                     qPrintable(QStringLiteral("%1 to %2").arg(ticks[i - 1]).arg(ticks[i])));
        // The tick at the centre column of the picture lies where the scale puts it.
        const double centre = place.left() * dotsPerInch / 72 + 316.5 * dotsPerPixel;
        QVERIFY(std::any_of(ticks.begin(), ticks.end(), [&](double x) { return qAbs(x - centre) <= 1.5; }));
    }

    void copyPutsThePictureOnTheClipboard()
    {
        form_->surface().setPixel(316, 280, Color::Red);
        trigger("copyPicture");
        const QImage copied = asRgb(QGuiApplication::clipboard()->image());
        QCOMPARE(copied.size(), QSize(633, 640));
        QCOMPARE(firstDifference(copied, form_->canvas().snapshot()), QString());
        QCOMPARE(copied.pixel(316, 280), qRgb(0xFF, 0x00, 0x00));
    }

    // Ctrl+C stays the field's; Ctrl+Shift+C and Ctrl+S reach the picture
    // from a field with the focus.
    void shortcutsLeaveCopyAndPasteToTheFields()
    {
        auto* edit = qobject_cast<QLineEdit*>(control(ControlId::Edit1));
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("12"));
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12"));

        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(firstDifference(asRgb(QGuiApplication::clipboard()->image()), form_->canvas().snapshot()), QString());

        QString suggested;
        form_->pictureExport().setFileChooser([&](QWidget*, const QString& offered) {
            suggested = offered;
            return pathIn("shortcut.png");
        });
        const QString expected = form_->pictureExport().suggestedPath();
        QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(suggested, expected);
        QVERIFY(QFile::exists(pathIn("shortcut.png")));
        QCOMPARE(edit->text(), QStringLiteral("12"));
    }

    // The dialog starts in the folder a picture was saved to last, while it
    // exists, else in the pictures folder or the home folder.
    void suggestsTheLastFolderThePicturesFolderOrHome()
    {
        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", folder_.path().toUtf8());
        PictureExport& pictures = form_->pictureExport();
        const QString withoutPictures = pictures.suggestedPath();
        QDir(folder_.path()).mkdir(QStringLiteral("Pictures"));
        const QString withPictures = pictures.suggestedPath();
        QDir(folder_.path()).mkdir(QStringLiteral("lesson"));
        QVERIFY(pictures.saveTo(pathIn("lesson/first.png")));
        const QString afterSaving = pictures.suggestedPath();
        QDir(pathIn("lesson")).removeRecursively();
        const QString afterRemoving = pictures.suggestedPath();
        qputenv("HOME", home);
        QCOMPARE(withoutPictures, pathIn("kurvix.png"));
        QCOMPARE(withPictures, pathIn("Pictures/kurvix.png"));
        QCOMPARE(afterSaving, pathIn("lesson/kurvix.png"));
        QCOMPARE(afterRemoving, pathIn("Pictures/kurvix.png"));
    }

    void hoverShowsTheCoordinates_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("unit");  // typed into the unit-length setting, or empty for 20
        QTest::addColumn<QString>("shown");
        QTest::newRow("centre column") << QPoint(316, 320) << QString() << QStringLiteral("x = -0.025, y = 0");
        QTest::newRow("one unit up right") << QPoint(337, 300) << QString() << QStringLiteral("x = 1.025, y = 1");
        QTest::newRow("top left") << QPoint(0, 0) << QString() << QStringLiteral("x = -15.82, y = 16");
        QTest::newRow("seven pixels a unit") << QPoint(400, 100) << QStringLiteral("7")
                                             << QStringLiteral("x = 11.93, y = 31.43");
        QTest::newRow("negative unit") << QPoint(337, 300) << QStringLiteral("-20")
                                       << QStringLiteral("x = -1.025, y = -1");
        QTest::newRow("unit 0") << QPoint(337, 300) << QStringLiteral("0") << QString();
        QTest::newRow("under the panel") << QPoint(10, 600) << QString() << QString();
    }
    void hoverShowsTheCoordinates()
    {
        QFETCH(QPoint, point);
        QFETCH(QString, unit);
        QFETCH(QString, shown);
        if (!unit.isEmpty()) {
            form_->core().click("N19");
            form_->core().panel().setText(ControlId::Edit1, unit.toStdString());
            form_->core().click("Button1");
            QCOMPARE(QString::number(form_->core().unitLength()), unit);
        }
        QCOMPARE(form_->canvas().coordinatesAt(point).value_or(QString()), shown);

        QHelpEvent hover(QEvent::ToolTip, point, form_->canvas().mapToGlobal(point));
        QCoreApplication::sendEvent(&form_->canvas(), &hover);
        QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), shown);
        QToolTip::hideText();
    }
};

}  // namespace kurvix::testing

QTEST_MAIN(kurvix::testing::PictureExportTest)
#include "picture_export_test.moc"
