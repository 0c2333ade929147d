// How long the window takes for its heaviest drawing commands: blanking sets
// 641,601 pixels one call each, the axes 9,612. Run by hand, not by CTest:
//   QT_QPA_PLATFORM=offscreen build/tests/window/kurvix_canvas_benchmark

#include <QtTest>

#include "app/Unit1.h"

namespace kurvix::testing {

class CanvasBenchmark : public QObject {
    Q_OBJECT

private slots:
    void command_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::newRow("blank canvas") << QStringLiteral("N5");
        QTest::newRow("axes") << QStringLiteral("N3");
    }
    void command()
    {
        QFETCH(QString, menuItem);
        const std::string name = menuItem.toStdString();
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QBENCHMARK {
            form.core().invokeClick(name);
            QCoreApplication::processEvents();
        }
    }
};

}  // namespace kurvix::testing

QTEST_MAIN(kurvix::testing::CanvasBenchmark)
#include "canvas_benchmark.moc"
