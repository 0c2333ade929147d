// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

#include "app/file_names.h"

class QPrinter;

namespace kurvix {

class Canvas;
class WindowServices;

// The picture out of the window: copied to the clipboard as an image, saved
// to a file in the format its extension names, or printed as vectors, from
// the canvas's context menu or by the keyboard (kContextMenu: Ctrl+Shift+C,
// Ctrl+S and Ctrl+P, which leave copy and paste to the fields). The picture is the
// client area at its current size without the controls.
class PictureExport final : public QObject {
public:
    PictureExport(Canvas& canvas, WindowServices& window);

    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

    void copyToClipboard();
    void saveAs();
    // Writes the file whole, in the format its extension names (PNG for a
    // name without one); on failure, an unknown extension among them, shows
    // an error box naming the file and the reason and leaves the file as it was.
    bool saveTo(const QString& path);
    // The toolkit's print dialog with a preview.
    void print();
    // The picture as vectors on one page, scaled to fit the printable area
    // with its aspect kept and centred; an error box when it cannot be printed.
    bool printOn(QPrinter& printer);

    // kurvix.png in the folder a picture was saved to last, or else in the
    // user's pictures folder, or in the home folder when there is none.
    QString suggestedPath() const;

private:
    Canvas& canvas_;
    WindowServices& window_;
    FileChooser chooseFile_;
    QString lastFolder_;
};

}  // namespace kurvix
