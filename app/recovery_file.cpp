// SPDX-License-Identifier: MIT
#include "app/recovery_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <filesystem>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#endif

#include "app/file_names.h"
#include "app/utf8_text.h"
#include "files/whole_file.h"

namespace kurvix {

namespace {

const QString kRecoveryPattern = QStringLiteral("*.kurvix");

QString lockName(const QString& path) { return path + QStringLiteral(".lock"); }

// A lock of a process that no longer runs is taken over however recent; the
// lock of a live window, however old, never is.
std::unique_ptr<QLockFile> lockIfFree(const QString& path)
{
    auto lock = std::make_unique<QLockFile>(lockName(path));
    lock->setStaleLockTime(0);
    return lock->tryLock(0) ? std::move(lock) : nullptr;
}

#ifdef _WIN32
bool processIsRunning(qint64 pid)
{
    const HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
    if (process == nullptr)
        return ::GetLastError() != ERROR_INVALID_PARAMETER;  // no such process; any other failure may be a live one
    DWORD status = 0;
    const bool running = !::GetExitCodeProcess(process, &status) || status == STILL_ACTIVE;
    ::CloseHandle(process);
    return running;
}
// An open lock file cannot be taken from Windows' own lock on it: the
// process id tells.
bool lockIsHeld(const QString&) { return false; }
#else
// A process of another user is running too.
bool processIsRunning(qint64 pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH; }

// Qt keeps the system's lock on an open lock file for as long as it holds it:
// a live window's, even one whose process id means another process here (it
// runs in a container of its own).
bool lockIsHeld(const QString& lock)
{
    const int descriptor = ::open(QFile::encodeName(lock).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return false;
    const bool held = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(descriptor);
    return held;
}
#endif

// Whether the window that made the file at `path` has ended, told from its
// lock without taking it: where nothing can be written (a read-only or full
// folder) no lock can be taken, yet a file left there can still be read. A
// lock that cannot be read, or comes from another machine, may be a live
// window's.
bool ownerHasEnded(const QString& path)
{
    const QString lock = lockName(path);
    if (!QFileInfo::exists(lock))
        return true;
    qint64 pid = 0;
    QString host;
    QString application;
    if (!QLockFile(lock).getLockInfo(&pid, &host, &application))
        return false;
    return host == QSysInfo::machineHostName() && !processIsRunning(pid) && !lockIsHeld(lock);
}

}  // namespace

QString recoveryFolder()
{
#ifdef _WIN32
    return windowsRecoveryFolder(qEnvironmentVariable("LOCALAPPDATA"));
#else
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // XDG_STATE_HOME counts only when it is an absolute path, as XDG defines it.
    const QDir base = QDir::isAbsolutePath(state) ? QDir(state) : QDir(QDir::home().filePath(QStringLiteral(".local/state")));
    return base.filePath(QStringLiteral("kurvix"));
#endif
}

QString windowsRecoveryFolder(const QString& localAppData)
{
    return QDir(localAppData).filePath(QStringLiteral("Kurvix"));
}

void removeWhatEndedWindowsLeft(const QString& folder)
{
    const QString lockEnd = lockName(QString());
    for (const QFileInfo& lock : QDir(folder).entryInfoList({kRecoveryPattern + lockEnd}, QDir::Files | QDir::Hidden)) {
        const QString drawing = lock.filePath().chopped(lockEnd.size());
        // Taken over from a window that has ended, the lock goes as it is let go.
        if (!QFileInfo::exists(drawing))
            lockIfFree(drawing);
    }
    removeAbandonedTemporaries(fileSystemPath(folder), [](const std::string& target) { return target.ends_with(".kurvix"); });
}

// A name no other file has: the process id, the time and a number, with the
// lock taken before the file is made.
std::optional<QString> RecoveryFile::takeName()
{
    if (!QDir().mkpath(folder_))
        return QStringLiteral("无法建立文件夹 %1").arg(QDir::toNativeSeparators(folder_));
    const QString stem = QStringLiteral("drawing-%1-%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(QDateTime::currentMSecsSinceEpoch());
    for (int number = 0; number < 100; ++number) {
        const QString path = QDir(folder_).filePath(stem + QStringLiteral("-%1.kurvix").arg(number));
        if (QFile::exists(path))
            continue;
        lock_ = lockIfFree(path);
        if (lock_) {
            path_ = path;
            return std::nullopt;
        }
    }
    return QStringLiteral("无法在 %1 里锁定一个文件").arg(QDir::toNativeSeparators(folder_));
}

std::optional<QString> RecoveryFile::follow(const Drawing& drawing)
{
    if (drawing.isClean()) {
        remove();
        return std::nullopt;
    }
    const auto text = drawingText(drawing.commandActions());
    if (const auto* refusal = std::get_if<DrawingRefusal>(&text))
        return fromUtf8(refusal->reason);
    if (!lock_)
        if (const auto failure = takeName())
            return failure;
    return write(std::get<std::string>(text));
}

// What the file lacks is added at its end when the file holds the start of
// the text; otherwise the whole text replaces it.
std::optional<QString> RecoveryFile::write(const std::string& text)
{
    const std::filesystem::path file = fileSystemPath(path_);
    std::optional<std::string> failure;
    if (!written_.empty() && text.starts_with(written_)) {
        if (text.size() == written_.size())
            return std::nullopt;
        failure = appendDurably(file, std::string_view(text).substr(written_.size()));
    } else {
        failure = writeWholeFile(file, text);
        if (!failure)
            flushFolderOf(file);
    }
    written_ = failure ? std::string() : text;
    if (failure)
        return QStringLiteral("%1：%2").arg(QDir::toNativeSeparators(path_), fromUtf8(*failure));
    return std::nullopt;
}

void RecoveryFile::remove()
{
    if (path_.isEmpty() || (written_.empty() && !QFile::exists(path_)))
        return;
    QFile::remove(path_);
    flushFolderOf(fileSystemPath(path_));
    written_.clear();
}

std::unique_ptr<LeftOverDrawing> LeftOverDrawing::latestIn(const QString& folder)
{
    const QFileInfoList files = QDir(folder).entryInfoList({kRecoveryPattern}, QDir::Files, QDir::Time);
    for (const QFileInfo& file : files) {
        auto lock = lockIfFree(file.filePath());
        if (lock || ownerHasEnded(file.filePath()))
            return std::unique_ptr<LeftOverDrawing>(new LeftOverDrawing(file.filePath(), std::move(lock)));
    }
    return nullptr;
}

std::variant<std::vector<DrawingAction>, DrawingRefusal> LeftOverDrawing::read() const
{
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return DrawingRefusal{0, file.errorString().toStdString()};
    QByteArray bytes = file.read(static_cast<qint64>(kLargestDrawingFile) + 1);
    bytes.truncate(bytes.lastIndexOf('\n') + 1);
    return readDrawing(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QDateTime LeftOverDrawing::lastWritten() const { return QFileInfo(path_).lastModified(); }

void LeftOverDrawing::remove()
{
    QFile::remove(path_);
    flushFolderOf(fileSystemPath(path_));
    releaseLock();
}

void LeftOverDrawing::moveTo(const QString& path)
{
    QFile::rename(path_, path);
    releaseLock();
}

// Unlocking removes the lock; one not taken, of a window that has ended,
// goes too.
void LeftOverDrawing::releaseLock()
{
    if (lock_)
        lock_.reset();
    else if (ownerHasEnded(path_))
        QFile::remove(lockName(path_));
}

}  // namespace kurvix
