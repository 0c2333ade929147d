// SPDX-License-Identifier: MIT
#include "files/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <sys/file.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>
#include <utility>
#include <vector>

namespace kurvix {

namespace {

std::string systemReason(int error) { return std::strerror(error); }

// As many links in a row as the system follows itself (SYMLOOP_MAX).
constexpr int kMostLinksFollowed = 40;

// The file a symbolic link names, so that saving through a link replaces its
// target instead of the link, and a link to nothing yet creates what it names.
// A relative link is taken from the folder the link is in.
std::filesystem::path resolvedTarget(const std::filesystem::path& path, std::error_code& error)
{
    std::filesystem::path target = path;
    for (int followed = 0; std::filesystem::is_symlink(target, error); ++followed) {
        if (followed == kMostLinksFollowed) {
            error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
            return target;
        }
        const std::filesystem::path named = std::filesystem::read_symlink(target, error);
        if (error)
            return target;
        target = named.is_absolute() ? named : target.parent_path() / named;
    }
    error.clear();  // not a link, or nothing there: the path itself
    return target;
}

#ifdef _WIN32

// Windows has no permission bits or owners to keep and no umask: a new file
// is writable, a replaced one is replaced.
using Permissions = int;
Permissions permissionsFor(const std::filesystem::path&) { return 0; }

int writeSome(int descriptor, std::string_view bytes)
{
    constexpr std::size_t chunk = 1 << 30;
    return ::_write(descriptor, bytes.data(), static_cast<unsigned>(std::min(bytes.size(), chunk)));
}
int keepPermissions(int, const Permissions&) { return 0; }
int flushToDisk(int descriptor) { return ::_commit(descriptor); }
int closeFile(int descriptor) { return ::_close(descriptor); }

int openForAppending(const std::filesystem::path& path)
{
    return ::_wopen(path.c_str(), _O_WRONLY | _O_APPEND | _O_CREAT | _O_BINARY, _S_IREAD | _S_IWRITE);
}

// NTFS keeps its names in its journal: there is no folder to flush.
void flushFolder(const std::filesystem::path&) {}

// Windows has no mkstemp: a random name, made only when no file has it.
int createTemporary(const std::filesystem::path& pattern, std::filesystem::path& name)
{
    static std::mt19937 random{std::random_device{}()};
    const std::wstring letters = L"abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::wstring suffix;
        for (int i = 0; i < 6; ++i)
            suffix += letters[random() % letters.size()];
        name = pattern.native() + suffix;
        const int descriptor =
            ::_wopen(name.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

// A file open for writing cannot be removed: that is the writer's lock.
void holdWhileWriting(int) {}
void removeUnlessWritten(const std::filesystem::path& path)
{
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

// Replaces the target in one step, as rename does on POSIX systems.
std::optional<std::string> replaceTarget(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return std::nullopt;
    return std::error_code(static_cast<int>(::GetLastError()), std::system_category()).message();
}

#else

// A new file takes the permissions the user's umask gives any new file, and
// the user as its owner; a replaced file keeps its own permission bits, and
// its owner and group where the process may give them (root may, another
// user only a group of their own).
struct Permissions {
    mode_t mode;
    std::optional<std::pair<uid_t, gid_t>> owner;
};

Permissions permissionsFor(const std::filesystem::path& target)
{
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0)
        return {static_cast<mode_t>(existing.st_mode & 07777), std::pair{existing.st_uid, existing.st_gid}};
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return {static_cast<mode_t>(0666 & ~mask), std::nullopt};
}

ssize_t writeSome(int descriptor, std::string_view bytes) { return ::write(descriptor, bytes.data(), bytes.size()); }

// Keeps the owner and group, or failing that the group alone. Not being
// allowed either is no failure to write.
bool keepOwner(int descriptor, std::pair<uid_t, gid_t> owner)
{
    return ::fchown(descriptor, owner.first, owner.second) == 0
        || ::fchown(descriptor, static_cast<uid_t>(-1), owner.second) == 0;
}

// The owner first, as a change of owner clears the set-user-ID bits.
int keepPermissions(int descriptor, const Permissions& permissions)
{
    if (permissions.owner)
        keepOwner(descriptor, *permissions.owner);
    return ::fchmod(descriptor, permissions.mode);
}
int flushToDisk(int descriptor) { return ::fsync(descriptor); }
int closeFile(int descriptor) { return ::close(descriptor); }

int openForAppending(const std::filesystem::path& path)
{
    return ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
}

void flushFolder(const std::filesystem::path& folder)
{
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

int createTemporary(const std::filesystem::path& pattern, std::filesystem::path& name)
{
    std::string filled = pattern.native() + "XXXXXX";
    const int descriptor = ::mkstemp(filled.data());
    name = filled;
    return descriptor;
}

// Held until the file is closed, so that removeAbandonedTemporaries leaves it
// alone; on a file system without locks the file is written all the same.
void holdWhileWriting(int descriptor) { ::flock(descriptor, LOCK_EX | LOCK_NB); }

// The lock is taken before the file goes: a live writer's stays.
void removeUnlessWritten(const std::filesystem::path& path)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        ::unlink(path.c_str());
    ::close(descriptor);
}

std::optional<std::string> replaceTarget(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (std::rename(from.c_str(), to.c_str()) == 0)
        return std::nullopt;
    return systemReason(errno);
}

#endif

int writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const auto written = writeSome(descriptor, bytes);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// Fills the open temporary file and closes it; the first error wins.
int fillAndClose(int descriptor, std::string_view bytes, const Permissions& permissions)
{
    int error = writeAll(descriptor, bytes);
    if (!error && keepPermissions(descriptor, permissions) != 0)
        error = errno;
    if (!error && flushToDisk(descriptor) != 0)
        error = errno;
    if (closeFile(descriptor) != 0 && !error)
        error = errno;
    return error;
}

#ifdef _WIN32

// Ordinary Windows paths name no devices or pipes.
bool isSpecialFile(const std::filesystem::path&) { return false; }
int writeIntoSpecialFile(const std::filesystem::path&, std::string_view) { return EINVAL; }

#else

// A device or a pipe holds no contents to lose and cannot be replaced by a
// renamed file (as root, /dev/full would become a plain file): the bytes go
// straight in. Opened without blocking, so a pipe with no reader is an error
// instead of a wait, then made blocking for the writes.
int writeIntoSpecialFile(const std::filesystem::path& target, std::string_view bytes)
{
    const int descriptor = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return errno;
    int error = 0;
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags < 0 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0)
        error = errno;
    if (!error)
        error = writeAll(descriptor, bytes);
    if (::close(descriptor) != 0 && !error)
        error = errno;
    return error;
}

bool isSpecialFile(const std::filesystem::path& target)
{
    struct stat existing {};
    return ::stat(target.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode) && !S_ISDIR(existing.st_mode);
}

#endif

std::filesystem::path folderOf(const std::filesystem::path& path)
{
    return path.parent_path().empty() ? "." : path.parent_path();
}

// The letters or digits createTemporary adds after ".NAME.".
constexpr std::size_t kTemporarySuffix = 6;

// A writer about to lock or rename its temporary file may have written to it
// a moment ago; one that has not for this long has ended or holds its lock.
constexpr auto kRecentlyWritten = std::chrono::minutes(1);

// NAME, for a name writeWholeFile gives a temporary file: ".NAME.XXXXXX".
std::optional<std::string> targetOfTemporary(const std::string& name)
{
    if (name.size() < std::string_view(".N.").size() + kTemporarySuffix || name.front() != '.')
        return std::nullopt;
    const std::size_t dot = name.size() - kTemporarySuffix - 1;
    const auto suffix = std::string_view(name).substr(dot + 1);
    if (name[dot] != '.' || !std::ranges::all_of(suffix, [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    return name.substr(1, dot - 1);
}

bool writtenRecently(const std::filesystem::path& path)
{
    std::error_code error;
    const auto written = std::filesystem::last_write_time(path, error);
    return error || std::filesystem::file_time_type::clock::now() - written < kRecentlyWritten;
}

// Its name as UTF-8 bytes, as the callers name their targets.
std::string utf8FileName(const std::filesystem::path& path)
{
    const std::u8string name = path.filename().u8string();
    return std::string(name.begin(), name.end());
}

}  // namespace

void reportFileSizeLimitAsWriteError()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

std::optional<std::string> writeWholeFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::error_code ignored;
    const std::filesystem::path target = resolvedTarget(path, ignored);
    if (ignored)
        return ignored.message();
    // Checked first, as Windows words a folder in the way as "Access denied".
    if (target.filename().empty() || std::filesystem::is_directory(target, ignored))
        return systemReason(EISDIR);
    if (isSpecialFile(target)) {
        const int error = writeIntoSpecialFile(target, bytes);
        return error ? std::optional(systemReason(error)) : std::nullopt;
    }
    const std::filesystem::path folder = folderOf(target);
    std::filesystem::path temporary;
    std::filesystem::path hiddenName = ".";
    hiddenName += target.filename();
    hiddenName += ".";
    const int descriptor = createTemporary(folder / hiddenName, temporary);
    if (descriptor < 0)
        return systemReason(errno);
    holdWhileWriting(descriptor);
    std::optional<std::string> failure;
    if (const int error = fillAndClose(descriptor, bytes, permissionsFor(target)))
        failure = systemReason(error);
    else
        failure = replaceTarget(temporary, target);
    if (failure)
        std::filesystem::remove(temporary, ignored);
    return failure;
}

std::optional<std::string> appendDurably(const std::filesystem::path& path, std::string_view bytes)
{
    std::error_code ignored;
    const bool isNew = !std::filesystem::exists(path, ignored);
    const int descriptor = openForAppending(path);
    if (descriptor < 0)
        return systemReason(errno);
    int error = writeAll(descriptor, bytes);
    if (!error && flushToDisk(descriptor) != 0)
        error = errno;
    if (closeFile(descriptor) != 0 && !error)
        error = errno;
    if (error)
        return systemReason(error);
    if (isNew)
        flushFolderOf(path);
    return std::nullopt;
}

void flushFolderOf(const std::filesystem::path& path) { flushFolder(folderOf(path)); }

void removeAbandonedTemporaries(const std::filesystem::path& folder,
                                const std::function<bool(const std::string& targetName)>& isTarget)
{
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::optional<std::string> target = targetOfTemporary(utf8FileName(entry->path()));
        std::error_code unknown;
        if (target && isTarget(*target) && entry->symlink_status(unknown).type() == std::filesystem::file_type::regular &&
            !writtenRecently(entry->path()))
            removeUnlessWritten(entry->path());
    }
}

}  // namespace kurvix
