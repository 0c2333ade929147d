// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kurvix {

// Writes `bytes` to `path` whole or not at all. The bytes go to a new
// temporary file beside the target; every write is checked, the data is
// flushed to the disk and the file closed, and only then is it renamed over
// the target, so a reader never sees half a file. When anything fails the
// temporary file is removed, a file already at `path` stays byte for byte as
// it was, and the reason is returned as the system words it. A symbolic link
// at `path` keeps pointing where it did: the file it names is replaced.
// Returns nothing when the file was written. A device or a pipe at `path`
// (such as /dev/null) is written into as it is.
std::optional<std::string> writeWholeFile(const std::filesystem::path& path, std::string_view bytes);

// Removes from `folder` the temporary files writeWholeFile made there and
// left behind, its process having ended part-way, for the targets whose file
// names `isTarget` accepts. A temporary file a live process is writing stays
// (it holds a lock on it, or on Windows it is open), and so does one written
// to in the last minute, which may be just about to be locked or renamed.
void removeAbandonedTemporaries(const std::filesystem::path& folder,
                                const std::function<bool(const std::string& targetName)>& isTarget);

// Adds `bytes` at the end of the file at `path`, made when missing, and
// returns once they are on the disk, the name of a new file too. Returns the
// reason it failed; the bytes may then be there in part.
std::optional<std::string> appendDurably(const std::filesystem::path& path, std::string_view bytes);

// Puts the names in the folder of `path` on the disk, so that a file just
// made, renamed or removed there stays so after a power cut.
void flushFolderOf(const std::filesystem::path& path);

// A file-size limit (ulimit -f) otherwise ends the process with SIGXFSZ,
// taking everything unsaved with it; ignored, the write that meets the limit
// fails with "File too large" and is reported as any other failed write.
// Called at the start of every program that saves files.
void reportFileSizeLimitAsWriteError();

}  // namespace kurvix
