#include "files/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <vector>

namespace kurvix {

namespace {

std::string systemReason(int error) { return std::strerror(error); }

// The file a symbolic link names, so that saving through a link replaces its
// target instead of the link.
std::filesystem::path resolvedTarget(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error))
        return path;
    const std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
    return error ? path : target;
}

// A new file takes the permissions the user's umask gives any new file; a
// replaced file keeps its own.
mode_t permissionsFor(const std::filesystem::path& target)
{
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

int writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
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
int fillAndClose(int descriptor, std::string_view bytes, mode_t permissions)
{
    int error = writeAll(descriptor, bytes);
    if (!error && ::fchmod(descriptor, permissions) != 0)
        error = errno;
    if (!error && ::fsync(descriptor) != 0)
        error = errno;
    if (::close(descriptor) != 0 && !error)
        error = errno;
    return error;
}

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

}  // namespace

void reportFileSizeLimitAsWriteError() { std::signal(SIGXFSZ, SIG_IGN); }

std::optional<std::string> writeWholeFile(const std::filesystem::path& path, std::string_view bytes)
{
    const std::filesystem::path target = resolvedTarget(path);
    if (target.filename().empty())
        return systemReason(EISDIR);
    if (isSpecialFile(target)) {
        const int error = writeIntoSpecialFile(target, bytes);
        return error ? std::optional(systemReason(error)) : std::nullopt;
    }
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    const std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    std::vector<char> temporaryName(pattern.begin(), pattern.end());
    temporaryName.push_back('\0');

    const int descriptor = ::mkstemp(temporaryName.data());
    if (descriptor < 0)
        return systemReason(errno);
    int error = fillAndClose(descriptor, bytes, permissionsFor(target));
    if (!error && std::rename(temporaryName.data(), target.c_str()) != 0)
        error = errno;
    if (error) {
        ::unlink(temporaryName.data());
        return systemReason(error);
    }
    return std::nullopt;
}

}  // namespace kurvix
