// The picture out of the window, on the offscreen platform: the context menu
// and its shortcuts, the clipboard, the PNG file (the same pixels as
// kurvix-trace's for the same session), a file that cannot be written, and
// the coordinates shown on hovering.

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>
#include <memory>
#include <optional>

#include "app/Unit1.h"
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
// typical parabola, then with the panel hidden a line across the panel's
// area, the panel shown again.
constexpr const char* kSessionScript =
    "click N3\nclick N7\nset Edit1 0.3\nset Edit2 -3\nset Edit3 2\nclick Button1\n"
    "click N4\nset Edit1 -1\nset Edit2 -2\nclick Button2\nclick Button1\nclick Button3\n";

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
    void playSessionInTheWindow()
    {
        trigger("N3");
        trigger("N7");
        type(ControlId::Edit1, kParabolaA);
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
        QVERIFY(canvas.actions().size() >= 2);
        QCOMPARE(canvas.actions()[0]->text(), QStringLiteral("复制图片"));
        QCOMPARE(canvas.actions()[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
        QCOMPARE(canvas.actions()[1]->text(), QStringLiteral("保存图片…"));
        QCOMPARE(canvas.actions()[1]->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        for (const QAction* action : canvas.actions().mid(0, 2))
            QVERIFY(action->isShortcutVisibleInContextMenu());
        // The panel and the show button are not the drawing area.
        QCOMPARE(control(ControlId::Panel1)->contextMenuPolicy(), Qt::PreventContextMenu);
        QCOMPARE(control(ControlId::Button3)->contextMenuPolicy(), Qt::PreventContextMenu);
    }

    void savesTheSamePixelsAsTheRunner()
    {
        // The runner blanks with the default palette's button face.
        QCOMPARE(form_->canvas().background(), opaque(kDefaultButtonFaceRgb));
        playSessionInTheWindow();
        QCOMPARE(boxes_, QStringList());
        const QString fromWindow = pathIn("window.png");
        QVERIFY(form_->pictureExport().saveTo(fromWindow));

        const QString fromRunner = pathIn("runner.png");
        QProcess runner;
        runner.start(QStringLiteral(KURVIX_TRACE_PATH), {});
        runner.write(kSessionScript);
        runner.write(("save " + fromRunner + "\n").toUtf8());
        runner.closeWriteChannel();
        QVERIFY(runner.waitForFinished(30000));
        QCOMPARE(runner.exitCode(), 0);

        const QImage window = asRgb(QImage(fromWindow, "png"));
        const QImage trace = asRgb(QImage(fromRunner, "png"));
        QCOMPARE(window.size(), QSize(633, 640));
        QCOMPARE(trace.size(), window.size());
        QCOMPARE(firstDifference(window, trace), QString());
        // Drawn while the panel was hidden: in the picture though covered now.
        QCOMPARE(window.pixel(516, 560), qRgb(0xFF, 0x00, 0x00));
        QCOMPARE(window.pixel(316, 280), qRgb(0xFF, 0x00, 0x00));  // the parabola over a tick
        QCOMPARE(window.pixel(316, 10), qRgb(0xFF, 0xFF, 0x00));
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

    void copyPutsThePictureOnTheClipboard()
    {
        form_->surface().setPixel(316, 280, Color::Red);
        form_->canvas().actions()[0]->trigger();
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
        QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(suggested, PictureExport::suggestedPath());
        QVERIFY(QFile::exists(pathIn("shortcut.png")));
        QCOMPARE(edit->text(), QStringLiteral("12"));
    }

    void suggestsThePicturesFolderOrHome()
    {
        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", folder_.path().toUtf8());
        const QString withoutPictures = PictureExport::suggestedPath();
        QDir(folder_.path()).mkdir(QStringLiteral("Pictures"));
        const QString withPictures = PictureExport::suggestedPath();
        qputenv("HOME", home);
        QCOMPARE(withoutPictures, pathIn("kurvix.png"));
        QCOMPARE(withPictures, pathIn("Pictures/kurvix.png"));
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
