// SPDX-License-Identifier: MIT
#include "app/user_settings.h"

#include "app/utf8_text.h"

namespace kurvix {

namespace {

QString viewKey(const ViewItemInfo& item) { return QStringLiteral("view/") + fromUtf8(item.name); }

}  // namespace

QSettings userSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("kurvix"), QStringLiteral("kurvix"));
}

ViewOptions rememberedView()
{
    const QSettings settings = userSettings();
    ViewOptions view;
    for (const ViewItemInfo& item : kViewItems)
        view.set(item.item, settings.value(viewKey(item), false).toBool());
    return view;
}

// Written only when it changes: the window's start, which shows the view it
// read, then writes no settings file.
void rememberView(const ViewOptions& view)
{
    if (view == rememberedView())
        return;
    QSettings settings = userSettings();
    for (const ViewItemInfo& item : kViewItems)
        settings.setValue(viewKey(item), view[item.item]);
}

}  // namespace kurvix
