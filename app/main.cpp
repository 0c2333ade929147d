// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <algorithm>
#include <iostream>
#include <optional>

#include "app/Unit1.h"
#include "app/display_failure.h"
#include "app/file_names.h"
#include "app/recovery_file.h"
#include "app/toolkit_translations.h"
#include "app/window_help.h"
#include "files/whole_file.h"
#include "plot/x87_instructions.h"

namespace {

// The pictures the build put in the program's resources, named by their
// sizes and added from the smallest, the order the window system is given
// them in.
QIcon windowIcon()
{
    const QDir folder(QStringLiteral(":/kurvix/window-icon"));
    QStringList pictures = folder.entryList(QDir::Files);
    std::ranges::sort(pictures, {}, [](const QString& name) { return QFileInfo(name).baseName().toInt(); });
    QIcon icon;
    for (const QString& picture : pictures)
        icon.addFile(folder.filePath(picture));
    return icon;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (!kurvix::x87::useExtendedPrecisionRoundingToNearest()) {
        std::cerr << "kurvix: the x87 unit cannot be set to a 64-bit mantissa\n";
        return 1;
    }
    // Answered before Qt opens a display, so they work without one.
    if (const auto status = kurvix::answerHelpOrVersion(kurvix::kWindowProgram, argc, argv, std::cout))
        return *status;
    kurvix::reportFileSizeLimitAsWriteError();
    std::optional<kurvix::DisplayFailureReport> displayFailure(std::in_place, argc, argv);
    QApplication application(argc, argv);
    displayFailure.reset();
    // Qt has taken its own options out of argv: whatever is left is unknown.
    if (const auto status = kurvix::rejectArguments(kurvix::kWindowProgram, argc, argv, std::cerr))
        return *status;
    QApplication::setWindowIcon(windowIcon());
    QGuiApplication::setDesktopFileName(QString::fromUtf8(kurvix::kApplicationId));
    kurvix::installToolkitTranslations();
    kurvix::TForm1 form;
    const QString recoveryFolder = kurvix::recoveryFolder();
    form.drawingFiles().keepRecoveryFileIn(recoveryFolder);
    form.show();
    form.drawingFiles().removeWhatEndedProcessesLeft(recoveryFolder);
    form.drawingFiles().offerLeftOverDrawing(recoveryFolder);
    if (const auto drawing = kurvix::drawingToOpen(kurvix::kWindowProgram, argc, argv))
        form.drawingFiles().openFrom(kurvix::commandLineFileName(*drawing, argc, argv));
    return QApplication::exec();
}
