// SPDX-License-Identifier: MIT
#pragma once

#include <QMenu>
#include <QString>
#include <QStringList>
#include <functional>

namespace kurvix {

// The drawings opened or saved last, newest first, kept between runs in the
// user's settings (userSettings). Files that have gone are dropped whenever the list is
// shown.
class RecentDrawings final {
public:
    static constexpr qsizetype kMostDrawings = 8;

    // Puts the file first, once, as an absolute path.
    void add(const QString& path);
    // The newest kMostDrawings files that still exist, once each; the others
    // are dropped from the settings.
    QStringList existing();
};

// A submenu that lists the recent drawings each time it opens
// and hands the one chosen to `open`.
class RecentDrawingsMenu final : public QMenu {
public:
    RecentDrawingsMenu(RecentDrawings& recent, std::function<void(const QString& path)> open,
                       QWidget* parent = nullptr);

private:
    void list();

    RecentDrawings& recent_;
    std::function<void(const QString& path)> open_;
};

}  // namespace kurvix
