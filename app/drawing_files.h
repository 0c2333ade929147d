// SPDX-License-Identifier: MIT
#pragma once

#include <QAction>
#include <QObject>
#include <QString>
#include <functional>

#include "app/recent_drawings.h"
#include "drawing/drawing.h"

namespace kurvix {

class Canvas;

// The drawing as a document, from the canvas's context menu and the keyboard:
// 打开作图… (Ctrl+O), 最近的作图 and 保存作图… (Ctrl+Shift+S) a .kurvix file,
// 撤销 and 重做; a .kurvix file dropped on the window opens too.
// Undo and redo take the keys every program uses for them, Ctrl+Z and
// Ctrl+Y or Ctrl+Shift+Z, but a field with the focus keeps them for its own
// typing: they reach the drawing from anywhere else (a button, after "ok"
// pressed with the mouse) and the menu always.
class DrawingFiles final : public QObject {
public:
    // Asks the user for a file, starting from `suggested`; an empty path when
    // the user cancels.
    using FileChooser = std::function<QString(QWidget* parent, const QString& suggested)>;
    using ErrorShower = std::function<void(const QString& text)>;
    // Gives the client area the size a drawing ends with, where it fits.
    using ClientSizer = std::function<void(PixelSize size)>;

    DrawingFiles(Canvas& canvas, Drawing& drawing, ErrorShower showError, ClientSizer sizeClientArea);

    QAction& openAction() { return *open_; }
    QAction& saveAction() { return *save_; }
    QAction& undoAction() { return *undo_; }
    QAction& redoAction() { return *redo_; }
    void setOpenChooser(FileChooser chooser) { chooseToOpen_ = std::move(chooser); }
    void setSaveChooser(FileChooser chooser) { chooseToSave_ = std::move(chooser); }

    void openAs();
    void saveAs();
    // Replaces the drawing with the file's; a file that is refused gets an
    // error box naming it, the line and the reason, and changes nothing.
    // Every way of opening a drawing ends here: the dialog, the recent
    // drawings, a file dropped on the window and the command line.
    bool openFrom(const QString& path);
    // Writes the drawing whole or not at all; on failure an error box names
    // the file and the reason.
    bool saveTo(const QString& path);
    void undo();
    void redo();

protected:
    // Takes a .kurvix file dropped on the window.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateActions();
    void remember(const QString& path);
    QString suggestedPath();

    Canvas& canvas_;
    Drawing& drawing_;
    ErrorShower showError_;
    ClientSizer sizeClientArea_;
    FileChooser chooseToOpen_;
    FileChooser chooseToSave_;
    QString lastPath_;
    RecentDrawings recent_;
    QAction* open_;
    RecentDrawingsMenu* recentMenu_;
    QAction* save_;
    QAction* undo_;
    QAction* redo_;
};

}  // namespace kurvix
