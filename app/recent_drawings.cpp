// SPDX-License-Identifier: MIT
#include "app/recent_drawings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "app/user_settings.h"

namespace kurvix {

namespace {

// Keeps a list of paths in the user's settings and shows it as a menu. Nothing is cached: add and
// existing read the stored list afresh, and the menu rebuilds its items from existing each time it
// is about to show, so a change made elsewhere appears at the next opening.
const QString kRecentKey = QStringLiteral("recentDrawings");

void store(const QStringList& paths) { userSettings().setValue(kRecentKey, paths); }

QStringList stored() { return userSettings().value(kRecentKey).toStringList(); }

}  // namespace

void RecentDrawings::add(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList paths = stored();
    // Removing before prepending moves a known path to the front instead of listing it twice. A
    // ninth path makes the list nine long, and the cut below drops the oldest.
    paths.removeAll(absolute);
    paths.prepend(absolute);
    store(paths.mid(0, kMostDrawings));
}

QStringList RecentDrawings::existing()
{
    const QStringList paths = stored();
    QStringList kept;
    // Settings edited by hand or by another version may hold more than the
    // menu lists, or a file twice.
    for (const QString& path : paths)
        if (kept.size() < kMostDrawings && !kept.contains(path) && QFileInfo(path).isFile())
            kept << path;
    if (kept != paths)
        store(kept);
    return kept;
}

RecentDrawingsMenu::RecentDrawingsMenu(RecentDrawings& recent, std::function<void(const QString& path)> open,
                                       QWidget* parent)
    : QMenu(parent), recent_(recent), open_(std::move(open))
{
    connect(this, &QMenu::aboutToShow, this, &RecentDrawingsMenu::list);
    list();
}

// Each file by its name, numbered for the keyboard, its folder in the
// tooltip; a line saying so when there is none.
void RecentDrawingsMenu::list()
{
    clear();
    const QStringList paths = recent_.existing();
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString& path = paths.at(i);
        // A single & in a menu text marks the keyboard letter, so "a&b" is written "a&&b".
        const QString name = QFileInfo(path).fileName().replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* item = addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        item->setToolTip(QDir::toNativeSeparators(path));
        // The path is captured by value because the list it comes from ends with this call.
        connect(item, &QAction::triggered, this, [this, path] { open_(path); });
    }
    setToolTipsVisible(true);
    if (paths.isEmpty())
        addAction(QStringLiteral("（没有）"))->setEnabled(false);
}

}  // namespace kurvix
