// SPDX-License-Identifier: MIT
// The real kurvix binary in a real X server: the axes and the typical
// parabola drawn, then saved through the context menu's 保存图片… and the file
// dialog, a path typed and Enter pressed. The file holds what the screen
// shows above the panel, and the picture, not the panel, beneath it.

#include <QTemporaryDir>
#include <QtTest>

#include "desktop_session.h"
#include "typical_parabola.h"

namespace kurvix::testing {

namespace {

constexpr QRgb kRed = qRgb(0xFF, 0x00, 0x00);
constexpr int kSaveItem = 1;  // 复制图片, then 保存图片…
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
        for (const auto& [field, text] : {std::pair{kFieldA, kParabolaA}, {kFieldB, kParabolaB}, {kFieldC, kParabolaC}})
            session.typeIntoField(field, QString::fromLatin1(text));
        session.clickClient(kOkButton);
        QVERIFY(waitFor([&] { return session.clientImage().pixel(316, 280) == kRed; }));

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("parabola.png"));
        const QSet<QString> before = session.visibleWindowsOfProgram();
        QVERIFY(session.chooseContextMenuItem(kEmptySpot, kSaveItem));
        const QString dialog = session.waitForNewDialog(before);
        QVERIFY2(!dialog.isEmpty(), "no file dialog");
        QVERIFY(waitFor([&] { return session.focusedWindow() == dialog; }));
        session.pressKey(QStringLiteral("ctrl+a"));
        session.typeText(path);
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
};

}  // namespace kurvix::testing

QTEST_GUILESS_MAIN(kurvix::testing::DesktopSaveTest)
#include "desktop_save_test.moc"
