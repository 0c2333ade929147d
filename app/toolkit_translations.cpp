// SPDX-License-Identifier: MIT
#include "app/toolkit_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QtDebug>

namespace kurvix {

// Loads the toolkit's Chinese texts from a folder fixed at build time, or else from Qt's own
// translations folder, and installs them on the application object, which must therefore exist
// before the call.
bool installToolkitTranslations()
{
#ifdef KURVIX_TOOLKIT_TRANSLATIONS
    // In the program's resources, where it ships without a Qt beside it.
    const QString folder = QStringLiteral(KURVIX_TOOLKIT_TRANSLATIONS);
#else
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), folder)) {
        qWarning("The toolkit's Chinese texts (qtbase_zh_CN) are not in %s: its menus and dialogs speak English.",
                 qPrintable(folder));
        delete translator;
        return false;
    }
    // Installing does not pass ownership; the application, as parent, keeps the translator alive.
    return QCoreApplication::installTranslator(translator);
}

}  // namespace kurvix
