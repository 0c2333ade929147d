// SPDX-License-Identifier: MIT
#include "files/whole_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "program_run.h"
#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "file_size_limit.h"
#endif

namespace kurvix {
namespace {

#ifndef _WIN32
using testing::FileSizeLimit;
#endif

namespace fs = std::filesystem;

// Reads the bytes as they are on disk, with no newline translation. A file that cannot be opened
// also gives an empty string, so a test that cares whether a file is there has to ask that
// separately.
std::string contentsOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives each test an empty folder of its own, so that counting the folder's entries shows whether
// a write left anything beside its target.
class WholeFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = kurvix::testing::temporaryFile("kurvix-whole-file-");
        // The name has to be free first: create_directory makes no folder where a file already
        // stands.
        fs::remove(folder_);
        fs::create_directory(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path file(const std::string& name) const { return folder_ / name; }
    // Counts one level only, but names starting with a dot as well, so a temporary file left
    // behind raises the count.
    std::size_t entries() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
    }

    fs::path folder_;
};

TEST_F(WholeFile, WritesANewFileAndReplacesAnOldOne)
{
    EXPECT_EQ(writeWholeFile(file("a.txt"), "first"), std::nullopt);
    EXPECT_EQ(contentsOf(file("a.txt")), "first");
    EXPECT_EQ(writeWholeFile(file("a.txt"), "second, longer"), std::nullopt);
    EXPECT_EQ(contentsOf(file("a.txt")), "second, longer");
    // One entry after two writes: the second took the first one's place, and no temporary file
    // remains.
    EXPECT_EQ(entries(), 1U);
}

// A file-size limit is a POSIX idea.
#ifndef _WIN32
TEST_F(WholeFile, AFailedWriteLeavesTheOldFileAndNoTemporaryOne)
{
    const std::string old = "the old file, kept byte for byte";
    ASSERT_EQ(writeWholeFile(file("kept.png"), old), std::nullopt);
    // 65,536 bytes, sixteen times the limit set below, while the 32 bytes of the old file fit
    // within it.
    const std::string large(1 << 16, 'x');
    std::optional<std::string> overExisting, toNewName;
    {
        // The limit lasts for this block only. The results are kept in variables outside it, so
        // that the checks, and whatever gtest prints for them, run after it.
        FileSizeLimit limit(4096);
        overExisting = writeWholeFile(file("kept.png"), large);
        toNewName = writeWholeFile(file("new.png"), large);
    }
    EXPECT_EQ(overExisting, "File too large");
    EXPECT_EQ(toNewName, "File too large");
    EXPECT_EQ(contentsOf(file("kept.png")), old);
    EXPECT_FALSE(fs::exists(file("new.png")));
    EXPECT_EQ(entries(), 1U);
}

#endif

// What a writer that ended part-way left beside its target goes; what a live
// writer may still be writing, and whatever only looks like it, stays.
TEST_F(WholeFile, RemovesTheTemporaryFilesOfWritersThatEnded)
{
    // A temporary's name is a dot, the target's name, another dot and six letters or digits. The
    // rows break one condition at a time: a1B2c has five characters, a1B-c3 has a hyphen, and
    // another row lacks the leading dot.
    const struct {
        const char* name;
        bool writtenLongAgo;
        bool goes;
    } cases[] = {
        {".lesson.kurvix.a1B2c3", true, true},
        {".lesson.kurvix.Zz9yx8", false, false},  // may be just about to be locked or renamed
        {".lesson.kurvix.a1B2c", true, false},     // no temporary's name
        {".lesson.kurvix.a1B-c3", true, false},
        {"lesson.kurvix.a1B2c3", true, false},
        {".other.kurvix.a1B2c3", true, false},  // another target's
        {"lesson.kurvix", true, false},
    };
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& file : cases) {
        // The stream is a temporary object, closed at the end of this statement. Its text is
        // therefore on disk before the time is set back; a later flush would make the file look
        // new again.
        std::ofstream(folder_ / file.name) << "part of a drawing";
        if (file.writtenLongAgo)
            fs::last_write_time(folder_ / file.name, longAgo);
    }
#ifndef _WIN32
    // A writer holds its temporary file locked while it writes.
    const fs::path beingWritten = folder_ / ".lesson.kurvix.Locked";
    std::ofstream(beingWritten) << "half";
    // With a fitting name and an old time, only the lock can keep this file.
    fs::last_write_time(beingWritten, longAgo);
    const int writer = ::open(beingWritten.c_str(), O_WRONLY);
    // A flock lock belongs to the open file, not to the process, so it also stands in the way of
    // another open made by this same test.
    ASSERT_EQ(::flock(writer, LOCK_EX | LOCK_NB), 0);
    // The name fits too, and the link leads to a regular file dated an hour ago, so judging it by
    // what it names would make it look abandoned.
    fs::create_symlink(folder_ / "lesson.kurvix", folder_ / ".lesson.kurvix.Linked");
#endif
    // The predicate is given the target's name taken out of the temporary's. It alone spares
    // .other.kurvix.a1B2c3, whose shape and age both fit.
    removeAbandonedTemporaries(folder_, [](const std::string& target) { return target == "lesson.kurvix"; });
    for (const auto& file : cases)
        EXPECT_EQ(fs::exists(folder_ / file.name), !file.goes) << file.name;
#ifndef _WIN32
    EXPECT_TRUE(fs::exists(beingWritten));
    EXPECT_TRUE(fs::is_symlink(folder_ / ".lesson.kurvix.Linked"));
    ::close(writer);
    // Closing the descriptor released the lock and changed neither name nor time, so this second
    // call differs from the first in the lock alone.
    removeAbandonedTemporaries(folder_, [](const std::string& target) { return target == "lesson.kurvix"; });
    EXPECT_FALSE(fs::exists(beingWritten));  // its writer has ended
#endif
}

TEST_F(WholeFile, ReportsWhyTheFileCannotBeMade)
{
    EXPECT_EQ(writeWholeFile(file("missing/a.png"), "x"), "No such file or directory");
    fs::create_directory(file("folder"));
    // The folder already exists under the target's name, and it must survive the failed write.
    EXPECT_EQ(writeWholeFile(file("folder"), "x"), "Is a directory");
    EXPECT_TRUE(fs::is_directory(file("folder")));
}

// Devices, pipes, permission bits and symbolic links are POSIX ideas.
#ifndef _WIN32

// A device is written into, never replaced by a renamed file.
TEST_F(WholeFile, WritesIntoADeviceAndLeavesItADevice)
{
    EXPECT_EQ(writeWholeFile("/dev/null", "x"), std::nullopt);
    // /dev/full refuses every write with ENOSPC, so the error has to come from writing, not from
    // opening.
    EXPECT_EQ(writeWholeFile("/dev/full", "x"), "No space left on device");
    for (const char* device : {"/dev/null", "/dev/full"})
        EXPECT_TRUE(fs::is_character_file(device)) << device;
}

TEST_F(WholeFile, APipeWithoutAReaderIsAnErrorNotAWait)
{
    ASSERT_EQ(::mkfifo(file("pipe").c_str(), 0600), 0);
    // This is the text of ENXIO, which a non-blocking open for writing gives when no one reads the
    // pipe. A blocking open would hang the test here.
    EXPECT_EQ(writeWholeFile(file("pipe"), "x"), "No such device or address");
    EXPECT_TRUE(fs::is_fifo(file("pipe")));
}

TEST_F(WholeFile, AReplacedFileKeepsItsPermissionsAndALinkKeepsItsTarget)
{
    ASSERT_EQ(writeWholeFile(file("target.png"), "old"), std::nullopt);
    // Mode 0640 is neither the 0600 of a mkstemp file nor the 0644 that a umask of 022 leaves, so
    // neither default could pass for the kept mode.
    fs::permissions(file("target.png"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(file("target.png"), file("link.png"));
    EXPECT_EQ(writeWholeFile(file("link.png"), "new"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(file("link.png")));
    EXPECT_EQ(contentsOf(file("target.png")), "new");
    EXPECT_EQ(fs::status(file("target.png")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// Saving through a link writes the file it names, however it names it; a
// link to nothing yet creates that file; a loop of links is an error.
TEST_F(WholeFile, ALinkIsFollowedToTheFileItNames)
{
    fs::create_directory(file("sub"));
    // The first link of each row is the one written through. A relative name counts from the
    // link's own folder: sub/link naming ../target leads to target beside sub.
    const struct {
        const char* name;
        std::vector<std::pair<const char*, const char*>> links;  // link, what it names
        const char* written;                                   // where the bytes go
    } cases[] = {
        {"relative", {{"link", "target"}}, "target"},
        {"into another folder", {{"sub/link", "../target"}}, "target"},
        {"absolute", {{"link", ""}}, "target"},  // "" names the target by its absolute path
        {"chain", {{"first", "second"}, {"second", "sub/target"}}, "sub/target"},
        {"dangling", {{"link", "sub/new"}}, "sub/new"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [link, named] : c.links)
            fs::create_symlink(*named ? fs::path(named) : file("target"), file(link));
        // The row's name serves as the content, so bytes left by an earlier row could not pass for
        // this one's.
        EXPECT_EQ(writeWholeFile(file(c.links.front().first), c.name), std::nullopt);
        EXPECT_EQ(contentsOf(file(c.written)), c.name);
        for (const auto& [link, named] : c.links) {
            EXPECT_TRUE(fs::is_symlink(file(link))) << link;
            // Removes the link itself, not what it names. Several rows reuse the name link, and
            // create_symlink throws if it is still there.
            fs::remove(file(link));
        }
        fs::remove(file(c.written));
    }
    // The link names itself, so following it never ends and the system gives up with ELOOP.
    fs::create_symlink("loop", file("loop"));
    EXPECT_EQ(writeWholeFile(file("loop"), "x"), "Too many levels of symbolic links");
}

// Root, as the tests run in CI, replaces a file of another user's as theirs.
TEST_F(WholeFile, AReplacedFileKeepsItsOwnerAndGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    // chown takes bare numbers, so no such account needs to exist. They must differ from root's 0,
    // or a file that lost its owner would go unnoticed.
    constexpr uid_t otherUser = 12345;
    constexpr gid_t otherGroup = 23456;
    ASSERT_EQ(writeWholeFile(file("theirs.png"), "old"), std::nullopt);
    ASSERT_EQ(::chown(file("theirs.png").c_str(), otherUser, otherGroup), 0);
    EXPECT_EQ(writeWholeFile(file("theirs.png"), "new"), std::nullopt);
    struct stat written {};
    ASSERT_EQ(::stat(file("theirs.png").c_str(), &written), 0);
    EXPECT_EQ(written.st_uid, otherUser);
    EXPECT_EQ(written.st_gid, otherGroup);
    // Without this check, a call that wrote nothing would pass, since the old file already has the
    // right owner.
    EXPECT_EQ(contentsOf(file("theirs.png")), "new");
}

#endif

}  // namespace
}  // namespace kurvix
