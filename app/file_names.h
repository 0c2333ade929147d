// SPDX-License-Identifier: MIT
#pragma once

#include <QStandardPaths>
#include <QString>
#include <filesystem>
#include <functional>
#include <string_view>

class QWidget;

namespace kurvix {

// File names between the toolkit and the C++ library. POSIX names are bytes,
// in the locale's encoding; Windows names are UTF-16, and the narrow strings
// of its C runtime, in a code page, cannot spell every name: there both
// directions keep to UTF-16.

// The toolkit's `name` as a path for the C++ library's files.
std::filesystem::path fileSystemPath(const QString& name);

// Where a file dialog starts: `name` in `lastFolder`, the folder the user
// chose a file in last, while it exists; otherwise in the user's folder of
// that kind, or in the home folder when there is none.
QString dialogStartPath(const QString& lastFolder, QStandardPaths::StandardLocation kind, const QString& name);

// Asks the user for a file, starting from `suggested`; an empty path when
// the user cancels. The window's file dialogs, which tests replace.
using FileChooser = std::function<QString(QWidget* parent, const QString& suggested)>;

// The file named by `argument`, one of argv[0..argc) as QApplication left
// them.
QString commandLineFileName(std::string_view argument, int argc, const char* const* argv);

}  // namespace kurvix
