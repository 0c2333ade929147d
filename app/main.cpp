#include <QApplication>
#include <QFile>
#include <QIcon>
#include <iostream>

#include "app/Unit1.h"
#include "app/command_line.h"
#include "app/toolkit_translations.h"

int main(int argc, char* argv[])
{
    // Answered before Qt opens a display, so they work without one.
    if (const auto status = kurvix::answerHelpOrVersion(kurvix::Program::window, argc, argv, std::cout))
        return *status;
    QApplication application(argc, argv);
    // Qt has taken its own options out of argv: whatever is left is unknown.
    if (const auto status = kurvix::rejectArguments(kurvix::Program::window, argc, argv, std::cerr))
        return *status;
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/kurvix/kurvix.svg")));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(kurvix::kApplicationId));
    kurvix::installToolkitTranslations();
    kurvix::TForm1 form;
    form.show();
    if (const auto drawing = kurvix::drawingToOpen(argc, argv))
        form.drawingFiles().openFrom(QFile::decodeName(drawing->data()));
    return QApplication::exec();
}
