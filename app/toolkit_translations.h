// SPDX-License-Identifier: MIT
#pragma once

namespace kurvix {

// Has the toolkit's own texts (the fields' context menus, file dialogs,
// standard buttons) shown in Simplified Chinese like the rest of the program,
// whatever the user's locale. Returns false, after a warning, when the
// translations are not installed, and the toolkit then speaks English.
bool installToolkitTranslations();

}  // namespace kurvix
