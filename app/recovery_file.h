// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "drawing/drawing.h"
#include "drawing/drawing_file.h"

namespace kurvix {

// The user's state folder for Kurvix, where the recovery files live:
// $XDG_STATE_HOME/kurvix, else ~/.local/state/kurvix; %LOCALAPPDATA%\Kurvix on
// Windows.
QString recoveryFolder();
// The state folder on Windows, in the user's %LOCALAPPDATA%, `localAppData`.
QString windowsRecoveryFolder(const QString& localAppData);

// Removes from the state folder what windows that have ended left besides
// their drawings: a lock whose recovery file has gone (the work was saved, or
// none was written yet) and the temporary files of a rewrite cut short. The
// lock of a live window, and the file it is writing, stay.
void removeWhatEndedWindowsLeft(const QString& folder);

// Keeps the drawing's unsaved work in a file of the state folder, so that a
// crash, a power cut or a killed process loses none of it. The file is a
// drawing file of the commands in force: each command's lines are added as it
// ends and are on the disk before the next one starts; when the history moves
// back (undo, opening a drawing) it is written again whole, in one step.
// While the drawing is clean there is no file. Each process keeps its own
// file, made as it is first needed, with a lock (QLockFile) held as long as
// the process lives: a file whose lock no live process holds was left behind.
class RecoveryFile {
public:
    explicit RecoveryFile(QString folder) : folder_(std::move(folder)) {}
    // Keeps the file: only an ending that loses nothing removes it.
    ~RecoveryFile() = default;
    RecoveryFile(const RecoveryFile&) = delete;
    RecoveryFile& operator=(const RecoveryFile&) = delete;

    // Brings the file in line with the drawing. Returns the reason it could
    // not, after which the next call writes the file whole again.
    std::optional<QString> follow(const Drawing& drawing);
    // Removes the file: its work is saved, or the user let it go.
    void remove();
    // Where the file is or will be; empty until it is first needed.
    const QString& path() const { return path_; }

private:
    std::optional<QString> takeName();
    std::optional<QString> write(const std::string& text);

    QString folder_;
    QString path_;
    std::unique_ptr<QLockFile> lock_;
    std::string written_;  // what the file holds; empty when that is not known
};

// A recovery file left behind by a window that ended without closing, locked
// for this process until it is removed or this object goes. In a folder where
// no lock can be made (read-only, or full) it is read all the same, unlocked,
// when the lock beside it names a process that has ended.
class LeftOverDrawing {
public:
    // The latest one in `folder`, if any. Lists the folder and nothing more
    // when it holds no recovery file.
    static std::unique_ptr<LeftOverDrawing> latestIn(const QString& folder);

    // Its actions; a last line cut short (the power went during its writing)
    // is left out.
    std::variant<std::vector<DrawingAction>, DrawingRefusal> read() const;
    const QString& path() const { return path_; }
    QDateTime lastWritten() const;
    // Removes the file and its lock.
    void remove();
    // Renames the file and removes its lock.
    void moveTo(const QString& path);

private:
    LeftOverDrawing(QString path, std::unique_ptr<QLockFile> lock) : path_(std::move(path)), lock_(std::move(lock)) {}
    void releaseLock();

    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace kurvix
