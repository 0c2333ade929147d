// SPDX-License-Identifier: MIT
#include "files/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

}  // namespace

std::optional<std::string> writeWholeFile(const std::filesystem::path& path, std::string_view bytes)
{
    const std::filesystem::path target = resolvedTarget(path);
    if (target.filename().empty())
        return systemReason(EISDIR);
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
