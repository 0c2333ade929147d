// SPDX-License-Identifier: MIT
#pragma once

#include <QAction>
#include <QObject>
#include <QString>
#include <functional>

namespace kurvix {

class Canvas;

// The picture out of the window: copied to the clipboard as an image, or
// saved as a PNG file, from the canvas's context menu or by the keyboard
// (Ctrl+Shift+C and Ctrl+S, which leave copy and paste to the fields). The
// image is the client area at its current size without the controls.
class PictureExport final : public QObject {
public:
    // Asks the user for the file to save to, starting from `suggested`; an
    // empty path when the user cancels.
    using FileChooser = std::function<QString(QWidget* parent, const QString& suggested)>;
    using ErrorShower = std::function<void(const QString& text)>;

    PictureExport(Canvas& canvas, ErrorShower showError);

    QAction& copyAction() { return *copy_; }
    QAction& saveAction() { return *save_; }
    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

    void copyToClipboard();
    void saveAs();
    // Writes the PNG; on failure shows an error box naming the file and the
    // reason and leaves the file as it was.
    bool saveTo(const QString& path);

    // kurvix.png in the user's pictures folder, or in the home folder when
    // there is none.
    static QString suggestedPath();

private:
    Canvas& canvas_;
    ErrorShower showError_;
    FileChooser chooseFile_;
    QAction* copy_;
    QAction* save_;
};

}  // namespace kurvix
