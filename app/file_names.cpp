// SPDX-License-Identifier: MIT
#include "app/file_names.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

namespace kurvix {

std::filesystem::path fileSystemPath(const QString& name)
{
#ifdef _WIN32
    return std::filesystem::path(name.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(name).toStdString());
#endif
}

QString dialogStartPath(const QString& lastFolder, QStandardPaths::StandardLocation kind, const QString& name)
{
    const QString usual = QStandardPaths::writableLocation(kind);
    for (const QString& folder : {lastFolder, usual})
        if (!folder.isEmpty() && QDir(folder).exists())
            return QDir(folder).filePath(name);
    return QDir::home().filePath(name);
}

QString commandLineFileName(std::string_view argument, [[maybe_unused]] int argc,
                            [[maybe_unused]] const char* const* argv)
{
#ifdef _WIN32
    // Qt reads the command line again as Windows gave it, in UTF-16, and
    // drops the options it took from argv: its list and argv stay aligned.
    const QStringList arguments = QCoreApplication::arguments();
    for (int i = 0; i < argc && i < arguments.size(); ++i)
        if (argv[i] == argument.data())
            return arguments.at(i);
#endif
    return QFile::decodeName(QByteArray(argument.data(), static_cast<qsizetype>(argument.size())));
}

}  // namespace kurvix
