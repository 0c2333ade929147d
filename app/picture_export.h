// SPDX-License-Identifier: MIT
#pragma once

#include <QAction>
#include <QObject>
#include <QString>
#include <functional>

class QPrinter;

namespace kurvix {

class Canvas;

// The picture out of the window: copied to the clipboard as an image, saved
// to a file in the format its extension names, or printed as vectors, from
// the canvas's context menu or by the keyboard (Ctrl+Shift+C, Ctrl+S and
// Ctrl+P, which leave copy and paste to the fields). The picture is the
// client area at its current size without the controls.
class PictureExport final : public QObject {
public:
    // Asks the user for the file to save to, starting from `suggested`; an
    // empty path when the user cancels.
    using FileChooser = std::function<QString(QWidget* parent, const QString& suggested)>;
    using ErrorShower = std::function<void(const QString& text)>;

    PictureExport(Canvas& canvas, ErrorShower showError);

    QAction& copyAction() { return *copy_; }
    QAction& saveAction() { return *save_; }
    QAction& printAction() { return *print_; }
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
    ErrorShower showError_;
    FileChooser chooseFile_;
    QString lastFolder_;
    QAction* copy_;
    QAction* save_;
    QAction* print_;
};

}  // namespace kurvix
