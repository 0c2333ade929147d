// SPDX-License-Identifier: MIT
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "app/file_names.h"
#include "app/recent_drawings.h"
#include "drawing/drawing.h"
#include "drawing/drawing_action.h"

namespace kurvix {

class Canvas;
class RecoveryFile;
class WindowServices;

// The drawing as a document, from the canvas's context menu and the keyboard
// (kContextMenu): 打开作图… (Ctrl+O), 最近的作图 and 保存作图… (Ctrl+Shift+S) a
// .kurvix file, 撤销 and 重做; a .kurvix file dropped on the window opens too.
// Undo and redo take the keys every program uses for them, Ctrl+Z and
// Ctrl+Y or Ctrl+Shift+Z, but a field with the focus keeps them for its own
// typing: they reach the drawing from anywhere else (a button, after "ok"
// pressed with the mouse) and the menu always.
//
// Work is never thrown away without asking: before the drawing is closed or
// replaced while it has unsaved changes the user chooses to save it, let it
// go or keep it. Given a recovery file, the unsaved work also lives on disk
// until it is saved or let go, and a window that ended without closing
// leaves it for the next start to offer back.
class DrawingFiles final : public QObject {
public:
    DrawingFiles(Canvas& canvas, Drawing& drawing, WindowServices& window);
    ~DrawingFiles() override;

    // 最近的作图, for the context menu.
    QMenu& recentMenu() { return *recentMenu_; }
    void setSaveChooser(FileChooser chooser) { chooseToSave_ = std::move(chooser); }
    // Called when the drawing's history, its file or whether it has unsaved
    // changes may have changed.
    void setDocumentListener(std::function<void()> listener) { documentChanged_ = std::move(listener); }
    // The file the drawing was last opened from or saved to; empty if none.
    const QString& filePath() const { return lastPath_; }

    void openAs();
    bool saveAs();
    // Replaces the drawing with the file's; a file that is refused gets an
    // error box naming it, the line and the reason, and changes nothing.
    // Every way of opening a drawing ends here: the dialog, the recent
    // drawings, a file dropped on the window and the command line.
    // Unsaved work is asked about first (mayThrowAwayWork), and 取消 keeps it.
    bool openFrom(const QString& path);
    // Writes the drawing whole or not at all; on failure an error box names
    // the file and the reason.
    bool saveTo(const QString& path);
    void undo();
    void redo();

    // Before the drawing's work goes: when it has unsaved changes (leaving
    // out what a command under way drew, since closing abandons it), asks
    // 保存 / 丢弃 / 取消. True when the work may go: there is none, it is now
    // saved (to its file, or one the user chooses), or the user let it go;
    // false on 取消 or a failed save.
    bool mayThrowAwayWork();
    // The window is closing for good: its work is saved or let go, so the
    // recovery file goes too, unless the desktop session kept it.
    void windowClosed();
    // The desktop session is ending. When the user can be asked, as
    // mayThrowAwayWork; otherwise the work stays in the recovery file for the
    // next start to offer, and the window closes without asking.
    bool maySessionEnd(bool userCanBeAsked);

    // From now on keeps the unsaved work in a recovery file in `folder`.
    void keepRecoveryFileIn(const QString& folder);
    // Offers back the drawing a window that ended without closing left in
    // `folder`: restored (the box's default), it is this window's drawing,
    // with its unsaved changes; declined, its file goes.
    void offerLeftOverDrawing(const QString& folder);
    // Removes what processes that have ended left behind: in the recovery
    // `folder` the locks of files gone and the temporary files of rewrites
    // cut short, beside the recent drawings those of saves cut short.
    void removeWhatEndedProcessesLeft(const QString& folder);
protected:
    // Takes a .kurvix file dropped on the window.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void historyChanged();
    void followInRecoveryFile();
    bool save();
    std::optional<QString> replaceDrawing(const std::vector<DrawingAction>& actions);
    std::unique_ptr<QMessageBox> questionBox(const QString& text) const;
    void remember(const QString& path);
    QString suggestedPath();

    Canvas& canvas_;
    Drawing& drawing_;
    WindowServices& window_;
    FileChooser chooseToOpen_;
    FileChooser chooseToSave_;
    std::function<void()> documentChanged_;
    std::unique_ptr<RecoveryFile> recovery_;
    bool recoveryFailing_ = false;  // reported once until the file can be written again
    bool asking_ = false;
    bool workLetGo_ = false;          // until the drawing changes again
    bool keptForNextStart_ = false;   // likewise
    QString lastPath_;
    RecentDrawings recent_;
    RecentDrawingsMenu* recentMenu_;
};

}  // namespace kurvix
