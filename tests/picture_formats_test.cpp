// SPDX-License-Identifier: MIT
// The picture's files: the format a file's name asks for in each program,
// and the runs of pixels the vector files draw.

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "form/picture_formats.h"
#include "plot/picture.h"
#include "plot/pixel_runs.h"

namespace kurvix {
namespace {

struct FormatCase {
    const char* path;
    bool window;                // kurvix's list, or kurvix-trace's
    std::string expected;       // the format's first extension, or the refusal
};

std::string chosen(const FormatCase& c)
{
    const auto result = c.window ? formatForPath(c.path, kWindowFormats) : formatForPath(c.path, kTraceFormats);
    if (const auto* refusal = std::get_if<std::string>(&result))
        return *refusal;
    return std::string(formatInfo(std::get<PictureFormat>(result)).extensions.front());
}

TEST(PictureFormats, TheExtensionChoosesAmongWhatTheProgramWrites)
{
    const std::string traceList = "; supported: .png .svg .pdf .jpg .jpeg";
    const FormatCase cases[] = {
        {"a.png", false, "png"},
        {"dir/a.svg", false, "svg"},
        {"A.PDF", false, "pdf"},
        {"a", false, "png"},                 // no extension: PNG, under that name
        {".hidden", false, "png"},           // a leading dot starts the name
        {"some.dir/a", false, "png"},        // a dot in a folder is not the file's
        {"a.tar.svg", false, "svg"},         // the last dot counts
        {"a.jpg", true, "jpg"},
        {"a.JPEG", true, "jpg"},
        {"a.bmp", true, "bmp"},
        {"a.jpeg", false, "jpg"},
        {"a.bmp", false, "unsupported file extension \".bmp\"" + traceList},
        {"a.", false, "unsupported file extension \".\"" + traceList},
        {"a.xyz", true, "unsupported file extension \".xyz\"; supported: .png .svg .pdf .jpg .jpeg .bmp"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(chosen(c), c.expected) << c.path << (c.window ? " in the window" : " in the runner");
}

constexpr Argb kBackground = 0xFFEFEFEF;
constexpr Argb kRed = 0xFFFF0000;
constexpr Argb kNavy = 0xFF000080;

TEST(PixelRuns, JoinOneColourAcrossTilesAndLeaveTheBackgroundOut)
{
    Picture picture;
    picture.setClientSize({100, 50});
    picture.fillRect(30, 2, 4, 1, Color::Red);    // across the edge of two tiles
    picture.setPixel(34, 2, Color::Navy);         // another colour ends the run
    picture.setPixel(5, 40, Color::Red);          // a lower row comes later
    picture.setPixel(1, 1, Color::BtnFace);       // the background's own colour
    picture.setPixel(99, 0, Color::Red);          // the last column
    const std::vector<PixelRun> expected{
        {99, 0, 1, kRed}, {30, 2, 4, kRed}, {34, 2, 1, kNavy}, {5, 40, 1, kRed}};
    EXPECT_EQ(pixelRuns(picture, kBackground), expected);
}

TEST(PixelRuns, KeepToTheClientArea)
{
    Picture picture;
    picture.setClientSize({100, 50});
    picture.fillRect(90, 10, 10, 1, Color::Red);
    picture.setPixel(60, 45, Color::Red);
    picture.setClientSize({95, 40});  // what was drawn outside stays, unseen
    const std::vector<PixelRun> expected{{90, 10, 5, kRed}};
    EXPECT_EQ(pixelRuns(picture, kBackground), expected);
}

}  // namespace
}  // namespace kurvix
