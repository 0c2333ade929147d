// kurvix-trace's `save FILE`: the client area's picture as a PNG, with the
// same events as without it, and a status of its own when the file cannot be
// written.

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "trace_harness.h"

namespace kurvix::testing {
namespace {

// Saves pictures from scripted sessions and checks the file, the events, the diagnostics and the
// exit status. A script goes through runTrace, libpng decodes the saved file into an RgbImage, and
// single pixels are compared as 0xRRGGBB numbers. The parameterised cases let the save fail in
// different ways and check that the run ends there.
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kYellow = 0xFFFF00;
constexpr std::uint32_t kNavy = 0x000080;
constexpr std::uint32_t kButtonFace = 0xEFEFEF;

struct RgbImage {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<png_byte> rgb;
    std::uint32_t at(std::uint32_t x, std::uint32_t y) const
    {
        // Rows follow each other without padding, three bytes a pixel: in a picture 633 wide,
        // (316, 10) starts at byte (10 * 633 + 316) * 3 = 19938. Nothing checks the range, so
        // callers check the size first.
        const png_byte* pixel = &rgb[(std::size_t{y} * width + x) * 3];
        return std::uint32_t{pixel[0]} << 16 | std::uint32_t{pixel[1]} << 8 | pixel[2];
    }
};

RgbImage readPng(const std::string& path)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    RgbImage read;
    // A failed read returns a picture of size 0 by 0, which the caller's size assertion catches
    // before any pixel is looked up.
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return read;
    // The format must be set before the buffer is sized, because PNG_IMAGE_SIZE is worked out from
    // it.
    image.format = PNG_FORMAT_RGB;
    read.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, read.rgb.data(), 0, nullptr))
        return {};
    read.width = image.width;
    read.height = image.height;
    return read;
}

std::string temporaryFile(const char* name)
{
    return (std::filesystem::temp_directory_path() / (std::string("kurvix-save-test-") + name)).string();
}

TEST(SaveAction, WritesTheClientAreaAsItShows)
{
    const std::string path = temporaryFile("axes.png");
    const TraceRun run = runTrace("click N3\nclick N4\nset Edit1 0\nset Edit2 5\nclick Button1\nsave " + path + "\n");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics;
    const RgbImage image = readPng(path);
    // Removed before the assertions, since a failed ASSERT leaves the test at once and the file
    // would stay behind.
    std::remove(path.c_str());
    ASSERT_EQ(image.width, 633U);
    ASSERT_EQ(image.height, 640U);
    EXPECT_EQ(image.at(316, 10), kYellow);
    // The tick at x = 1: column 316 + 20, in the top row of the ticks.
    EXPECT_EQ(image.at(336, 317), kNavy);
    EXPECT_EQ(image.at(336, 220), kRed);        // y = 5 at 20 pixels a unit
    EXPECT_EQ(image.at(10, 10), kButtonFace);   // never drawn
    EXPECT_EQ(image.at(316, 600), kButtonFace);  // under the panel: dropped
    EXPECT_EQ(image.at(316, 630), kYellow);      // below the panel
}

TEST(SaveAction, PrintsNothingAndChangesNoEvent)
{
    const std::string path = temporaryFile("events.png");
    const std::string session = "click N3\nclick Button2\nclick N5\n";
    // One save comes before any drawing and one after it, and the closing state compares the
    // controls as well as the pixels.
    const TraceRun saved = runTrace("save " + path + "\n" + session + "save " + path + "\nstate\n");
    const TraceRun plain = runTrace(session + "state\n");
    std::remove(path.c_str());
    EXPECT_EQ(saved.exitStatus, 0);
    EXPECT_EQ(saved.events, plain.events);
}

struct UnwritableCase {
    // Also the suffix of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::string path;
    std::string reason;
    std::string size = "";  // a size action before the save, or none
};

void PrintTo(const UnwritableCase& unwritable, std::ostream* out) { *out << unwritable.name; }

class UnwritableFile : public ::testing::TestWithParam<UnwritableCase> {};

TEST_P(UnwritableFile, IsReportedWithItsReasonAndEndsTheRun)
{
    const UnwritableCase& unwritable = GetParam();
    const TraceRun run =
        runTrace("click N3\n" + unwritable.size + "save " + unwritable.path + "\nclick N3\n");
    // 3 means an unwritable file; a bad script line gives 2.
    EXPECT_EQ(run.exitStatus, 3);
    const std::string line = unwritable.size.empty() ? "2" : "3";
    EXPECT_EQ(run.diagnostics,
              "kurvix-trace: line " + line + ": cannot write " + unwritable.path + ": " + unwritable.reason + "\n");
    EXPECT_EQ(run.events.size(), kAxesPixels);  // those before it, none after
}

// /dev/null accepts any write, so the last two cases can fail only because of the size.
INSTANTIATE_TEST_SUITE_P(
    SaveAction, UnwritableFile,
    ::testing::Values(UnwritableCase{"MissingFolder", "/nonexistent-kurvix-folder/a.png", "No such file or directory"},
                      UnwritableCase{"AFolder", "/", "Is a directory"},
                      UnwritableCase{"FullDevice", "/dev/full", "No space left on device"},
                      UnwritableCase{"NoPixels", "/dev/null", "the client area is empty", "size 0 10\n"},
                      UnwritableCase{"MoreThanTheAddressSpace", "/dev/null", "Cannot allocate memory",
                                     "size 2147483647 2147483647\n"}),
    [](const ::testing::TestParamInfo<UnwritableCase>& row) { return row.param.name; });

TEST(SaveAction, WithoutAFileIsABadLine)
{
    const TraceRun run = runTrace("save\n");
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.diagnostics, "kurvix-trace: line 1: unknown action 'save'\n");
}

}  // namespace
}  // namespace kurvix::testing
