// SPDX-License-Identifier: MIT
#pragma once

#include <QSettings>

#include "view/view_options.h"

namespace kurvix {

// The user's settings, kept between runs (~/.config/kurvix/kurvix.conf on
// Linux, the registry on Windows): the recent drawings and the view.
QSettings userSettings();

// The view's items as the user last left them; all off at first start.
ViewOptions rememberedView();
void rememberView(const ViewOptions& view);

}  // namespace kurvix
