#include <QApplication>
#include <QIcon>

#include "app/Unit1.h"
#include "app/toolkit_translations.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/kurvix/kurvix.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral("kurvix"));
    kurvix::installToolkitTranslations();
    kurvix::TForm1 form;
    form.show();
    return QApplication::exec();
}
