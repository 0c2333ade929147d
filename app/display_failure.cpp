// SPDX-License-Identifier: MIT
#include "app/display_failure.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>

namespace kurvix {

namespace {

// A message with its context, whose texts are the toolkit's own constants.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> heldMessages;
QString failureLine;

// A fatal message while the toolkit starts is its failure to open the display.
void holdOrReport(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        heldMessages.append({type, context.file, context.line, context.function, context.category, text});
        return;
    }
    const QString line = failureLine.isEmpty() ? QStringLiteral("kurvix: %1\n").arg(text) : failureLine;
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

#ifndef _WIN32
// The display the toolkit opens: the -display option's, or DISPLAY's.
QString displayName(int argc, const char* const* argv)
{
    const std::span<const char* const> arguments(argv, static_cast<std::size_t>(argc));
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i)
        if (std::string_view(arguments[i]) == "-display")
            return QString::fromLocal8Bit(arguments[i + 1]);
    return qEnvironmentVariable("DISPLAY");
}
#endif

}  // namespace

DisplayFailureReport::DisplayFailureReport([[maybe_unused]] int argc, [[maybe_unused]] const char* const* argv)
{
    // Windows has no display to name: the toolkit's own words say what failed.
#ifndef _WIN32
    const QString display = displayName(argc, argv);
    failureLine = display.isEmpty() ? QStringLiteral("kurvix: cannot open a display: DISPLAY is not set\n")
                                    : QStringLiteral("kurvix: cannot open display '%1'\n").arg(display);
#endif
    previousHandler = qInstallMessageHandler(holdOrReport);
}

DisplayFailureReport::~DisplayFailureReport()
{
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : std::as_const(heldMessages))
        qt_message_output(message.type,
                          QMessageLogContext(message.file, message.line, message.function, message.category),
                          message.text);
    heldMessages.clear();
}

}  // namespace kurvix
