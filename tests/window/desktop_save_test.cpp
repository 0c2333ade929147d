// SPDX-License-Identifier: MIT
// The real kurvix binary in a real X server: the axes and the typical
// parabola drawn, then saved through the context menu's 保存图片… and the file
// dialog, a path without an extension typed and Enter pressed. The file, which
// the PNG filter names .png, holds what the screen shows above the panel, and
// the picture, not the panel, beneath it. Then printed through 打印…, the
// preview and the print dialog's printing to a PDF file: the page's axes
// have their ticks the unit length apart at the scale that fits the page.

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "desktop_session.h"
#include "typical_parabola.h"

namespace kurvix::testing {

namespace {

constexpr QRgb kRed = qRgb(0xFF, 0x00, 0x00);
constexpr QPoint kEmptySpot(450, 150);
constexpr int kPanelTop = 560;

// The first pixel above the panel where the file and the screen differ.
QString firstDifferenceAbovePanel(const QImage& saved, const QImage& client)
{
    for (int y = 0; y < kPanelTop; ++y)
        for (int x = 0; x < saved.width(); ++x)
            if (saved.pixel(x, y) != client.pixel(x, y))
                return QStringLiteral("(%1, %2)").arg(x).arg(y);
    return {};
}

}  // namespace

class DesktopSaveTest : public QObject {
    Q_OBJECT

private slots:
    void savesThroughTheContextMenuAndTheFileDialog()
    {
        DesktopSession session;
        QVERIFY2(session.failure().isEmpty(), qPrintable(session.failure()));
        QVERIFY2(session.launch(QStringLiteral(KURVIX_BINARY)), qPrintable(session.failure()));
        QVERIFY(session.chooseMenuItem("N3"));
        QVERIFY(session.chooseMenuItem("N7"));
        typeTypicalParabola(session);
        session.clickClient(kOkButton);
        QVERIFY(waitFor([&] { return session.clientImage().pixel(316, 280) == kRed; }));

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("parabola.png"));
        const QSet<QString> before = session.visibleWindowsOfProgram();
        QVERIFY(session.chooseContextMenuItem(kEmptySpot, "savePicture"));
        const QString dialog = session.waitForNewDialog(before);
        QVERIFY2(!dialog.isEmpty(), "no file dialog");
        QVERIFY(waitFor([&] { return session.focusedWindow() == dialog; }));
        session.pressKey(QStringLiteral("ctrl+a"));
        session.typeText(folder.filePath(QStringLiteral("parabola")));
        session.pressKey(QStringLiteral("Return"));
        QVERIFY2(waitFor([&] { return QFile::exists(path); }), qPrintable(path));
        QVERIFY(waitFor([&] { return !session.visibleWindowsOfProgram().contains(dialog); }));

        const QImage saved = QImage(path, "png").convertToFormat(QImage::Format_RGB32);
        const QImage client = session.clientImage();
        QCOMPARE(saved.size(), QSize(633, 640));
        QCOMPARE(firstDifferenceAbovePanel(saved, client), QString());
        for (const QPoint& dot : visibleParabolaDots())
            QCOMPARE(saved.pixel(dot), kRed);
        // The axis under the panel was dropped when drawn: the file shows the
        // background there, where the screen shows the panel.
        QCOMPARE(saved.pixel(316, 600), client.pixel(kEmptySpot));
        QCOMPARE(saved.pixel(316, 630), qRgb(0xFF, 0xFF, 0x00));
    }

    void printsToAPdfFileThroughThePreviewAndThePrintDialog()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        DesktopSession session;
        QVERIFY2(session.failure().isEmpty(), qPrintable(session.failure()));
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("HOME"), home.path());
        QVERIFY2(session.launch(QStringLiteral(KURVIX_BINARY), environment), qPrintable(session.failure()));
        QVERIFY(session.chooseMenuItem("N3"));
        QVERIFY(waitFor([&] { return session.clientImage().pixel(316, 10) == qRgb(0xFF, 0xFF, 0x00); }));

        QSet<QString> known = session.visibleWindowsOfProgram();
        QVERIFY(session.chooseContextMenuItem(kEmptySpot, "printPicture"));
        const QString preview = session.waitForNewDialog(known);
        QVERIFY2(!preview.isEmpty(), "no print preview");
        QVERIFY(waitFor([&] { return session.focusedWindow() == preview; }));
        known = session.visibleWindowsOfProgram();
        session.pressKey(QStringLiteral("Return"));
        const QString printDialog = session.waitForNewDialog(known);
        QVERIFY2(!printDialog.isEmpty(), "no print dialog");
        QVERIFY(waitFor([&] { return session.focusedWindow() == printDialog; }));
        // With no printer installed, the dialog offers printing to a PDF file
        // in the home folder.
        const QString pdf = QDir(home.path()).filePath(QStringLiteral("kurvix.pdf"));
        session.pressKey(QStringLiteral("Return"));
        // The file shows as soon as printing starts; it is whole once its
        // trailer is written.
        QVERIFY2(waitFor([&] {
                     QFile file(pdf);
                     return file.open(QIODevice::ReadOnly) && file.readAll().trimmed().endsWith("%%EOF");
                 }),
                 qPrintable(pdf));

        // At 72 dots an inch the page is A4 in points; the picture is scaled
        // to the printable area's width less the margins.
        QProcess rasterise;
        rasterise.start(QStringLiteral(KURVIX_PDFTOPPM),
                        {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                         pdf, pdf});
        QVERIFY(rasterise.waitForFinished(30000));
        QVERIFY2(rasterise.exitCode() == 0, rasterise.readAllStandardError().constData());
        const QImage page = QImage(pdf + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!page.isNull());
        // The rows of the bluish strokes along the vertical axis; where it
        // crosses the horizontal axis, the strokes there count as one tick.
        QList<double> ticks;
        int lastRow = -100;
        int firstOfTick = 0;
        for (int y = 0; y < page.height(); ++y) {
            bool bluish = false;
            for (int x = page.width() / 2 - 10; x < page.width() / 2 + 10 && !bluish; ++x)
                bluish = qBlue(page.pixel(x, y)) > qRed(page.pixel(x, y)) + 40;
            if (!bluish)
                continue;
            if (y > lastRow + 5) {
                firstOfTick = y;
                ticks << y;
            }
            ticks.last() = (firstOfTick + y) / 2.0;
            lastRow = y;
        }
        QVERIFY2(ticks.size() >= 20, qPrintable(QString::number(ticks.size())));
        const double spacing = (ticks.last() - ticks.first()) / double(ticks.size() - 1);
        for (qsizetype i = 1; i < ticks.size(); ++i)
            QVERIFY2(qAbs(ticks[i] - ticks[i - 1] - spacing) <= 1.5, qPrintable(QString::number(ticks[i])));
        // 20 pixels a unit, at the page's width less Qt's default margins over the client width.
        QVERIFY2(spacing > 12 && spacing < 20, qPrintable(QString::number(spacing)));
    }
};

}  // namespace kurvix::testing

QTEST_GUILESS_MAIN(kurvix::testing::DesktopSaveTest)
#include "desktop_save_test.moc"
