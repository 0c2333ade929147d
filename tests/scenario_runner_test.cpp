// SPDX-License-Identifier: MIT
// kurvix-trace's runner: how it reads its script (bad lines, escaped texts),
// its `save FILE` action (the client area's picture as a PNG, an SVG, a PDF
// or a JPEG by the file's extension, the vector files rasterised giving the PNG's
// pixels, the same events as without it, and a status of its own when the
// file cannot be written), its `undo`, `redo` and `step` actions, and the
// program itself, run as a user runs it.

#include <gtest/gtest.h>
#ifdef KURVIX_WRITES_PNG
#include <png.h>
#endif
#ifndef _WIN32
#include <unistd.h>
#endif

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "drawing/drawing_action.h"
#include "input/control_layout.h"
#include "plot/picture.h"
#include "tools/picture_file.h"
#include "trace_harness.h"

namespace kurvix::testing {
namespace {

TEST(Runner, EscapesFieldTexts)
{
    const TraceRun run = runTrace("set Edit1 a\\b\"c \nstate\n");
    // The field text is a, backslash, b, quote, c and a trailing blank. `set` takes all of it as
    // it stands, the blank included, while `state` puts a backslash before each backslash and each
    // quote so that the quoted text can be read back unambiguously.
    EXPECT_EQ(run.events[7], "control Edit1 visible \"a\\\\b\\\"c \"");
}

TEST(Runner, StopsAtTheFirstBadLineWithItsNumber)
{
    const struct {
        const char* script;
        const char* lineNumber;
    } cases[] = {{"# comment\n\nclick N99\nclick N3\n", "line 3"},
                 {"size 10\n", "line 1"},
                 {"size -1 5\n", "line 1"},
                 {"set Label1 x\n", "line 1"},
                 {"state\nfly\nstate\n", "line 2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const TraceRun run = runTrace(c.script);
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_NE(run.diagnostics.find(c.lineNumber), std::string::npos) << run.diagnostics;
        // No case draws before its bad line, and the first one has `click N3` after it, which
        // would print the pixels of the axes. An empty list therefore shows that the run ended at
        // the bad line instead of skipping it.
        EXPECT_TRUE(run.eventsStartingWith("pixel").empty());
    }
}

// What `save` writes, read back with libpng; a build without libpng writes
// no PNG and has none to read with.
#ifdef KURVIX_WRITES_PNG
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kYellow = 0xFFFF00;
// Packed as RgbImage::at packs a pixel, red in the high byte and blue in the low one, so that the
// two compare directly: navy is red 0, green 0, blue 0x80.
constexpr std::uint32_t kNavy = 0x000080;
constexpr std::uint32_t kButtonFace = 0xEFEFEF;

// Three bytes a pixel, row after row from the top, with no padding between rows. Width and height
// stay 0 when nothing could be read.
struct RgbImage {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<png_byte> rgb;
    std::uint32_t at(std::uint32_t x, std::uint32_t y) const
    {
        // The pixel must lie inside the image. In an image 640 wide, (2, 1) starts at byte (1 *
        // 640 + 2) * 3 = 1926. Widening y first makes the whole product a std::size_t, so a large
        // image does not wrap at 32 bits.
        const png_byte* pixel = &rgb[(std::size_t{y} * width + x) * 3];
        return std::uint32_t{pixel[0]} << 16 | std::uint32_t{pixel[1]} << 8 | pixel[2];
    }
};

// Reads a file by libpng's simplified interface: begin reads the header, the caller picks a format
// and supplies the buffer, finish fills it. A failure at either step gives a 0 by 0 image rather
// than a test failure, so callers have to check the size.
RgbImage readPng(const std::string& path)
{
    png_image image{};
    // libpng refuses a png_image whose version is not set before the first call.
    image.version = PNG_IMAGE_VERSION;
    RgbImage read;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return read;
    // The format has to be chosen before PNG_IMAGE_SIZE, which works out the buffer from it: three
    // bytes a pixel here, whatever the file itself holds.
    image.format = PNG_FORMAT_RGB;
    read.rgb.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 asks for rows packed without gaps, which is the layout RgbImage::at counts
    // on.
    if (!png_image_finish_read(&image, nullptr, read.rgb.data(), 0, nullptr))
        return {};
    read.width = image.width;
    read.height = image.height;
    return read;
}

// Named apart for each run of the tests: the same tests of another build
// running at the same time write the same names.
std::string temporaryFile(const char* name)
{
    // Drawn once in each process, so the same name gives the same path throughout a run while
    // another process gets other paths.
    static const std::string run = std::to_string(std::random_device{}());
    return (std::filesystem::temp_directory_path() / ("kurvix-save-test-" + run + "-" + name)).string();
}

TEST(SaveAction, WritesTheClientAreaAsItShows)
{
    const std::string path = temporaryFile("axes.png");
    const TraceRun run = runTrace("click N3\nclick N4\nset Edit1 0\nset Edit2 5\nclick Button1\nsave " + path + "\n");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics;
    const RgbImage image = readPng(path);
    // The pixels are in memory by now, so the file can go before the checks, and a failed ASSERT
    // leaves nothing behind.
    std::remove(path.c_str());
    // ASSERT rather than EXPECT, because the pixels read below must lie inside the image and a
    // failed readPng gives one of 0 by 0.
    ASSERT_EQ(image.width, static_cast<std::uint32_t>(kStartingClientSize.width));
    ASSERT_EQ(image.height, static_cast<std::uint32_t>(kStartingClientSize.height));
    EXPECT_EQ(image.at(316, 10), kYellow);
    // The origin is at (316, 320) and a unit is 20 pixels, so this is the column of x = 1, three
    // rows above the horizontal axis.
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
    // The first save meets an untouched drawing and the second one the finished session. The
    // closing `state` brings the controls into the comparison too, so a save that altered a field
    // or the visibility of a control would show as well as one that printed something.
    const TraceRun saved = runTrace("save " + path + "\n" + session + "save " + path + "\nstate\n");
    const TraceRun plain = runTrace(session + "state\n");
    std::remove(path.c_str());
    EXPECT_EQ(saved.exitStatus, 0);
    EXPECT_EQ(saved.events, plain.events);
}

struct UnwritableCase {
    // Becomes the end of the test's name through the generator at the instantiation, so GoogleTest
    // needs it unique and made of letters, digits and underscores.
    const char* name;
    std::string path;
    std::string reason;
    std::string size = "";  // a size action before the save, or none
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// UnwritableCase. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const UnwritableCase& unwritable, std::ostream* out) { *out << unwritable.name; }

class UnwritableFile : public ::testing::TestWithParam<UnwritableCase> {};

TEST_P(UnwritableFile, IsReportedWithItsReasonAndEndsTheRun)
{
    const UnwritableCase& unwritable = GetParam();
    const TraceRun run =
        runTrace("click N3\n" + unwritable.size + "save " + unwritable.path + "\nclick N3\n");
    EXPECT_EQ(run.exitStatus, 3);
    const std::string line = unwritable.size.empty() ? "2" : "3";
    EXPECT_EQ(run.diagnostics,
              "kurvix-trace: line " + line + ": cannot write " + unwritable.path + ": " + unwritable.reason + "\n");
    // The second `click N3` stands after the failed save, so a run that carried on would print
    // more events than the one set of axes.
    EXPECT_EQ(run.events.size(), kAxesPixels);  // those before it, none after
}

// Several rows have two things wrong, which fixes the order of the checks: the extension, the
// empty client area and the JPEG size limit are reported even though the folder is missing as
// well. /dev/full can be opened but fails on writing, which tests the error of the write itself.
// 65501 is one pixel more than libjpeg takes. The system's own messages are expected word for
// word.
INSTANTIATE_TEST_SUITE_P(
    SaveAction, UnwritableFile,
    ::testing::Values(UnwritableCase{"MissingFolder", "/nonexistent-kurvix-folder/a.png", "No such file or directory"},
                      UnwritableCase{"AFolder", "/", "Is a directory"},
                      UnwritableCase{"FullDevice", "/dev/full", "No space left on device"},
                      UnwritableCase{"NoPixels", "/dev/null", "the client area is empty", "size 0 10\n"},
                      UnwritableCase{"UnsupportedExtension", "/nonexistent-kurvix-folder/a.bmp",
                                     "unsupported file extension \".bmp\"; supported: .png .svg .pdf .jpg .jpeg"},
                      UnwritableCase{"TrailingDot", "/nonexistent-kurvix-folder/a.",
                                     "unsupported file extension \".\"; supported: .png .svg .pdf .jpg .jpeg"},
                      UnwritableCase{"JpegBeyondLibjpeg", "/nonexistent-kurvix-folder/a.jpg",
                                     "Maximum supported image dimension is 65500 pixels", "size 65501 1\n"},
                      UnwritableCase{"VectorMissingFolder", "/nonexistent-kurvix-folder/a.svg",
                                     "No such file or directory"},
                      UnwritableCase{"VectorNoPixels", "/nonexistent-kurvix-folder/a.pdf", "the client area is empty",
                                     "size 10 0\n"}),
    [](const ::testing::TestParamInfo<UnwritableCase>& row) { return row.param.name; });

// Client areas no script can set (a side is at most 65535), which the writers
// still refuse rather than try.
TEST(SavePicture, RefusesAreasBeyondTheAddressSpaceAndCairo)
{
    // The first area has about 4.6e18 pixels, more than memory could hold even at one byte each.
    // The second is one pixel wider than the limit its message names, and one pixel high so that
    // the width alone breaks the rule.
    const struct {
        const char* path;
        PixelSize size;
        const char* reason;
    } cases[] = {{"/dev/null", {2147483647, 2147483647}, "Cannot allocate memory"},
                 {"/nonexistent-kurvix-folder/a.svg", {8388608, 1},
                  "the client area is larger than 8388607 pixels a side"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Picture picture;
        // Set directly on the picture, without a script, because the runner's `size` action would
        // refuse such a side before any writer saw it.
        picture.setClientSize(c.size);
        EXPECT_EQ(savePicture(picture, opaque(kDefaultButtonFaceRgb), c.path), c.reason);
    }
}

// A bad line is reported with what is wrong in it.
TEST(Runner, SaysWhatIsWrongWithABadLine)
{
    // Blanks count: `save` with nothing but a blank after it still lacks a name, `state` with a
    // trailing blank already has something after it, and a leading blank is an error of its own.
    const struct {
        const char* line;
        const char* reason;
    } cases[] = {{"save", "save needs a file name"},
                 {"save ", "save needs a file name"},
                 {"state now", "state takes nothing after it"},
                 {"state ", "state takes nothing after it"},
                 {" click N3", "a line starts with its action, not with a blank"},
                 {"fly", "unknown action 'fly'"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const TraceRun run = runTrace(std::string(c.line) + "\n");
        EXPECT_EQ(run.exitStatus, 2);
        // The whole diagnostic is compared, so anything printed before or after the one expected
        // line fails the test.
        EXPECT_EQ(run.diagnostics, std::string("kurvix-trace: line 1: ") + c.reason + "\n");
    }
}

// Binary mode keeps the bytes as they are on disk, which the signature checks need. A file that
// cannot be opened gives an empty string.
std::string fileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The PNG that a vector file gives at one pixel a unit.
std::string rasterised(const std::string& path)
{
    const std::string png = path + ".png";
    // rsvg-convert is told the full output name, while pdftoppm takes a name without extension and
    // adds .png itself, so giving it the path twice also ends at path + ".png". A PDF unit is 1/72
    // inch, hence 72 dots an inch for one pixel a unit; another resolution would change the image
    // size. The single quotes keep a path with blanks in one piece, so the path itself must hold
    // none.
    const std::string command = path.ends_with(".svg")
                                    ? std::string(KURVIX_RSVG_CONVERT) + " -o '" + png + "' '" + path + "'"
                                    : std::string(KURVIX_PDFTOPPM) + " -r 72 -png -singlefile '" + path + "' '" +
                                          path + "'";
    // An empty name means that the converter failed; callers check for it before reading the
    // image.
    return std::system(command.c_str()) == 0 ? png : "";
}

// The first pixel where two images differ, or empty.
std::string firstDifference(const RgbImage& one, const RgbImage& other)
{
    // With equal sizes, every coordinate of one image is also valid in the other, which the loops
    // below depend on. Two images of 0 by 0 count as equal.
    if (one.width != other.width || one.height != other.height)
        return "sizes differ";
    for (std::uint32_t y = 0; y < one.height; ++y)
        for (std::uint32_t x = 0; x < one.width; ++x)
            if (one.at(x, y) != other.at(x, y))
                return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return "";
}

// The demonstration, and lines drawn while the panel was hidden (the pixels
// under it stay when it shows again), at odd client sizes too.
TEST(SaveAction, VectorFilesRasteriseToThePngsPixels)
{
    // The name serves both as the trace shown on failure and as the base of the file names, so it
    // has to be fit for a file name.
    const struct {
        const char* name;
        const char* session;
    } cases[] = {{"demonstration", "click N20\n"},
                 {"hidden-panel", "click N3\nclick N7\nset Edit1 0.3\nset Edit2 -3\nset Edit3 2\nclick Button1\n"
                                  "click N4\nset Edit1 -1\nset Edit2 -2\nclick Button2\nclick Button1\nclick Button3\n"},
                 {"odd-size", "size 301 157\nclick N3\nclick sin1\nset Edit1 1\nset Edit2 1\nset Edit3 1\n"
                              "set Edit4 0\nclick Button1\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string base = temporaryFile(c.name);
        // One run saves the three formats in a row with nothing in between, so they must all show
        // the same picture.
        const TraceRun run =
            runTrace(std::string(c.session) + "save " + base + ".png\nsave " + base + ".svg\nsave " + base + ".pdf\n");
        ASSERT_EQ(run.exitStatus, 0) << run.diagnostics;
        const RgbImage png = readPng(base + ".png");
        // Two failed reads would compare as equal, so the PNG has to be a real image before
        // anything is measured against it.
        ASSERT_NE(png.width, 0u);
        for (const char* extension : {".svg", ".pdf"}) {
            SCOPED_TRACE(extension);
            const std::string vector = base + extension;
            EXPECT_NE(fileBytes(vector).find("Kurvix 1.0"), std::string::npos) << "the maker is recorded";
            const std::string raster = rasterised(vector);
            // Tells a converter that failed apart from a converter that gave other pixels.
            ASSERT_NE(raster, "");
            EXPECT_EQ(firstDifference(png, readPng(raster)), "");
            std::remove(raster.c_str());
            std::remove(vector.c_str());
        }
        std::remove((base + ".png").c_str());
    }
}

// A name without an extension gets a PNG under that very name; the case of an
// extension does not matter; JPEG by libjpeg; a refused name leaves what was
// there.
TEST(SaveAction, TheExtensionChoosesTheFormat)
{
    const std::string plain = temporaryFile("no-extension");
    const std::string upper = temporaryFile("upper.SVG");
    const std::string jpeg = temporaryFile("photo.jpeg");
    const std::string refused = temporaryFile("kept.xyz");
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // run starts.
    std::ofstream(refused) << "before";
    // The refused name comes last because a failed save ends the run with status 3: the three
    // files before it are already written by then.
    const TraceRun run = runTrace("click N3\nsave " + plain + "\nsave " + upper + "\nsave " + jpeg + "\nsave " +
                                  refused + "\n");
    EXPECT_EQ(run.exitStatus, 3);
    // A PNG starts with the byte 0x89, so its letters begin at offset 1.
    EXPECT_EQ(fileBytes(plain).substr(1, 3), "PNG");
    EXPECT_EQ(fileBytes(upper).substr(0, 5), "<?xml");
    EXPECT_EQ(fileBytes(jpeg).substr(0, 3), "\xFF\xD8\xFF");
    EXPECT_EQ(fileBytes(refused), "before");
    for (const std::string& path : {plain, upper, jpeg, refused})
        std::remove(path.c_str());
}

// Two horizontal lines, y = 2 and y = 4, with the axes: the second in the
// second colour once 彩色曲线 is on, in every format, and the legend's
// formulas as SVG text.
TEST(SaveAction, WritesTheViewInEveryFormat)
{
    // At 20 pixels a unit from row 320, y = 2 lies on row 280 and y = 4 on row 240. Column 100 is
    // far from the vertical axis at 316, so a pixel read there belongs to the line.
    const std::string session = "click N3\nclick N4\nset Edit1 0\nset Edit2 2\nclick Button1\nset Edit2 4\n"
                                "click Button1\nview colours on\nview legend on\nview numbers on\n";
    const std::string base = temporaryFile("view");
    // `view colours off` comes between the fourth and the fifth save, so one run gives both the
    // coloured picture and the red one of the same drawing.
    const TraceRun run = runTrace(session + "save " + base + ".png\nsave " + base + ".svg\nsave " + base +
                                  ".pdf\nsave " + base + ".jpg\nview colours off\nsave " + base + "-red.png\n");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics;
    constexpr std::uint32_t kSecondColour = 0x0072B2;
    EXPECT_EQ(readPng(base + ".png").at(100, 240), kSecondColour);
    EXPECT_EQ(readPng(base + ".png").at(100, 280), kRed);
    EXPECT_EQ(readPng(base + "-red.png").at(100, 240), kRed);
    const std::string svg = fileBytes(base + ".svg");
    // The surrounding > and </text> make sure the formula is a complete text element and not a
    // part of some longer text or attribute.
    EXPECT_NE(svg.find(">y=2</text>"), std::string::npos);
    EXPECT_NE(svg.find(">y=4</text>"), std::string::npos);
    // A number on an axis, there because of `view numbers on`.
    EXPECT_NE(svg.find(">-5</text>"), std::string::npos);
    // pdftotext stands beside pdftoppm (poppler-utils).
    std::string pdftotext(KURVIX_PDFTOPPM);
    // rfind takes the last match, so a folder of that name earlier in the path stays as it is:
    // /usr/bin/pdftoppm becomes /usr/bin/pdftotext. The 8 is the length of "pdftoppm".
    pdftotext.replace(pdftotext.rfind("pdftoppm"), 8, "pdftotext");
    ASSERT_EQ(std::system((pdftotext + " '" + base + ".pdf' '" + base + ".txt'").c_str()), 0);
    const std::string pdfText = fileBytes(base + ".txt");
    EXPECT_NE(pdfText.find("y=2"), std::string::npos) << pdfText;
    EXPECT_NE(pdfText.find("y=4"), std::string::npos);
    for (const char* extension : {".svg", ".pdf"}) {
        const std::string raster = rasterised(base + extension);
        ASSERT_NE(raster, "");
        EXPECT_EQ(readPng(raster).at(100, 240), kSecondColour) << extension;
        std::remove(raster.c_str());
    }
    EXPECT_EQ(fileBytes(base + ".jpg").substr(0, 3), "\xFF\xD8\xFF");
    for (const char* extension : {".png", ".svg", ".pdf", ".txt", ".jpg", "-red.png"})
        std::remove((base + extension).c_str());
}

#endif

TEST(TraceProgram, PrintsTheTypicalParabola)
{
    // The curve is y = 0.3x² - 3x + 2 for x from -15 to 15, one point for each pixel column from
    // 16 to 616, which makes 601. At x = -15, y is 67.5 + 45 + 2 = 114.5, giving row 320 - 2290 =
    // -1970; at x = 0 it is 2, row 280; at x = 15 it is 24.5, row -170. Points outside the client
    // area are printed like the others.
    const TraceRun run = runTraceProgram("click N7\nset Edit1 0.3\nset Edit2 -3\nset Edit3 2\nclick Button1\n");
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.diagnostics, "");
    ASSERT_EQ(run.events.size(), 601u);
    EXPECT_EQ(run.events.front(), pixel(16, -1970));
    EXPECT_EQ(run.events[300], pixel(316, 280));
    EXPECT_EQ(run.events.back(), pixel(616, -170));
}

// As Notepad saves a script: a byte-order mark and CRLF line ends.
TEST(Runner, ReadsAScriptFromWindowsAsItsOwn)
{
    const std::string script = "# axes and a parabola\nclick N3\nclick N7\nset Edit1 0.3\nset Edit2 -3\n"
                               "set Edit3 2\nclick Button1\nundo\nredo\nstate\nrecord\n";
    // The UTF-8 byte-order mark. If it were taken as part of the first line, that line would no
    // longer start with # and would not pass as a comment.
    std::string windows = "\xEF\xBB\xBF";
    for (const char c : script)
        windows += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const TraceRun unix = runTrace(script);
    const TraceRun fromWindows = runTrace(windows);
    ASSERT_EQ(fromWindows.exitStatus, 0) << fromWindows.diagnostics;
    // Compared inside EXPECT_TRUE, so a mismatch reports just false and does not print both long
    // lists of events.
    EXPECT_TRUE(fromWindows.events == unix.events);
}

// A diagnostic is one line of text whatever the script held.
TEST(Runner, ShowsControlBytesEscapedInItsDiagnostics)
{
    const struct {
        // A std::string because one script holds a zero byte, at which a plain C string would end.
        // That script gives its length, 13, for the same reason: 6 bytes of "state" and its line
        // end, 3 of "fly", the zero, and \r\r\n.
        std::string script;
        const char* diagnostics;
    } cases[] = {
        {"click N3\x1b[2J\n",
         "kurvix-trace: line 1: the line holds the control character \\x1b; write a text with one with set-escaped\n"},
        {std::string("state\nfly\0\r\r\n", 13),
         "kurvix-trace: line 2: the line holds the control character \\x00; write a text with one with set-escaped\n"},
        {"size 10\t1\n", "kurvix-trace: line 1: size needs a width and a height\n"},
        {"size 10 \t1\n", "kurvix-trace: line 1: expected a whole number of pixels, got '\\x091'\n"},
        {"\xEF\xBB\xBFstate\nset Edit1 \xE9\n", "kurvix-trace: line 2: the line is not UTF-8 text\n"},
        {"set-escaped Edit1 \\r\n",
         "kurvix-trace: line 1: bad escape '\\r': a backslash is followed by another or by x and the two "
         "lower-case hexadecimal digits of a control character\n"},
        {"click N3\n" + std::string(kLongestActionLine + 1, '#') + "\nclick N5\n",
         "kurvix-trace: line 2: the line is longer than 4096 bytes\n"},
        {"size 65536 10\n", "kurvix-trace: line 1: a side of the client area is at most 65535 pixels, got '65536'\n"},
    };
    // A tab is no separator and is not refused as a control character either: `size 10\t1` has a
    // single argument, and in `size 10 \t1` the tab becomes part of the number and is shown as
    // \x09. The overlong line is a comment of 4097 bytes, so the limit holds for comments too.
    for (const auto& c : cases) {
        // Shortened, since one of the scripts is longer than 4096 bytes.
        SCOPED_TRACE(c.script.substr(0, 40));
        const TraceRun run = runTrace(c.script);
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.diagnostics, c.diagnostics);
    }
}

// What reaches the standard output before the run stops, the diagnostic and
// the exit status, as the program's caller sees them.
TEST(TraceProgram, StopsWithTheStatusOfABadLineOrAnUnwritableFile)
{
    const struct {
        const char* script;
        int exitStatus;
        const char* diagnostics;
    } cases[] = {{"click N3\nfly\nclick N3\n", 2, "kurvix-trace: line 2: unknown action 'fly'\n"},
                 {"click N3\nsave /nonexistent-kurvix-folder/a.png\nclick N3\n", 3,
#ifdef KURVIX_WRITES_PNG
                  "kurvix-trace: line 2: cannot write /nonexistent-kurvix-folder/a.png: No such file or directory\n"
#else
                  "kurvix-trace: line 2: cannot write /nonexistent-kurvix-folder/a.png: "
                  "this build of kurvix-trace writes no PNG files\n"
#endif
                 }};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const TraceRun run = runTraceProgram(c.script);
        EXPECT_EQ(run.exitStatus, c.exitStatus);
        EXPECT_EQ(run.diagnostics, c.diagnostics);
        // Just the first `click N3` may have drawn. ASSERT also guards back(), which needs at
        // least one event.
        ASSERT_EQ(run.events.size(), kAxesPixels);
        EXPECT_EQ(run.events.back(), pixel(318, 320 + 8000, "navy"));
    }
}

// prlimit and a shell are the Linux way to make a real write fail.
#ifndef _WIN32
// An input that never ends a line costs one line's memory and ends at once;
// a folder is no script.
TEST(TraceProgram, EndsWithStatus2OnAnEndlessLineAndOnAFolder)
{
    const std::string diagnostics = temporaryFile("input.err");
    // /dev/zero gives bytes without end and no line end among them, so a reader that waited for a
    // whole line would not return. The shell can open a folder for reading, so it is the program
    // itself that has to notice it.
    const struct {
        const char* input;
        const char* said;
    } cases[] = {{"/dev/zero", "kurvix-trace: line 1: the line is longer than 4096 bytes\n"},
                 {"/", "kurvix-trace: cannot read the script from standard input: it is a folder, not a file\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        // If the program hangs, timeout ends it after 60 seconds and exits with 124, which fails
        // the check for 2 instead of blocking the tests.
        const std::string command = std::string("timeout 60 '") + KURVIX_TRACE_PATH + "' <" + c.input +
                                    " >/dev/null 2>'" + diagnostics + "'";
        const int status = std::system(command.c_str());
        // std::system returns a wait status, not the exit code: an exit with 2 arrives as 512 on
        // Linux. WIFEXITED comes first because WEXITSTATUS means something only after a normal
        // exit.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
        std::ifstream in(diagnostics);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), c.said);
    }
    std::remove(diagnostics.c_str());
}

// Events that cannot be written are no finished run either.
TEST(TraceProgram, EventsThatCannotBeWrittenEndTheRunWithStatus3)
{
    const std::string diagnostics = temporaryFile("events.err");
    // The doubled backslash leaves \n for the shell's printf to turn into a line end. A pipeline's
    // status is that of its last command, so the 3 comes from the program and not from printf.
    const std::string command = std::string("printf 'click N3\\n' | '") + KURVIX_TRACE_PATH + "' >/dev/full 2>'" +
                                diagnostics + "'";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << status;
    std::ifstream in(diagnostics);
    const std::string said{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(said, "kurvix-trace: cannot write the events to standard output\n");
    std::remove(diagnostics.c_str());
}

// Does the same as fileBytes, which exists only in builds that write PNG files; the test below is
// compiled without them too.
std::string contentsOf(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A save that fails part-way, as on a full disk: the program runs under a
// file-size limit far below the picture's size, which it reports instead of
// being killed by SIGXFSZ. An existing file stays byte for byte as it was,
// and no new or temporary file is left.
TEST(TraceProgram, ASaveThatFailsPartWayLeavesEveryFileAsItWas)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("kurvix-full-" + std::to_string(::getpid()));
    // Process numbers are used again, so a folder left by an earlier process of the same number is
    // cleared first; what it held would spoil the count of files at the end.
    fs::remove_all(folder);
    fs::create_directory(folder);
    const std::string old = "the picture saved before";
    std::ofstream(folder / "kept.png", std::ios::binary) << old;
    // The script and the diagnostics lie beside the folder and not in it, so that what the folder
    // holds at the end comes from the saves alone.
    const fs::path script = folder.string() + ".script";
    const fs::path diagnostics = folder.string() + ".err";
    for (const char* name : {"kept.png", "new.png"}) {
        SCOPED_TRACE(name);
        const std::string target = (folder / name).string();
        std::ofstream(script, std::ios::binary) << "click N3\nsave " << target << "\n";
        // The limit of 1024 bytes holds for each file the program writes, the diagnostics
        // included, whose one line stays well below it. The events go to /dev/null, which is not
        // subject to it.
        const std::string command = std::string("prlimit --fsize=1024 '") + KURVIX_TRACE_PATH + "' <'" +
                                    script.string() + "' >/dev/null 2>'" + diagnostics.string() + "'";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << status;
        EXPECT_EQ(contentsOf(diagnostics), "kurvix-trace: line 2: cannot write " + target + ": File too large\n");
    }
    EXPECT_EQ(contentsOf(folder / "kept.png"), old);
    // Just kept.png remains: new.png was not created, and neither save left a temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    fs::remove_all(folder);
    fs::remove(script);
    fs::remove(diagnostics);
}
#endif


TEST(Runner, UndoesAndRedoesSilently)
{
    const std::string session = "click N3\nclick N7\nset Edit1 1\nset Edit2 0\nset Edit3 0\nclick Button1\n";
    const TraceRun run = runTrace(session + "undo\nstate\nrecord\nredo\nstate\nrecord\n");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics;
    const TraceRun plain = runTrace(session + "state\n");
    // Undo and redo print no pixels of their own, so the run with them draws exactly what the
    // plain session draws.
    EXPECT_EQ(run.eventsStartingWith("pixel "), plain.eventsStartingWith("pixel "));
    // `state` prints kControlCount lines each time and was called twice, so the first half is the
    // state after the undo and the second half the state after the redo.
    const std::vector<std::string> controls = run.eventsStartingWith("control ");
    const std::vector<std::string> shown = plain.eventsStartingWith("control ");
    // The fields as "ok" read them, before and after.
    EXPECT_EQ(std::vector<std::string>(controls.begin(), controls.begin() + kControlCount), shown);
    EXPECT_EQ(std::vector<std::string>(controls.begin() + kControlCount, controls.end()), shown);
    // The two records differ in their last line: after the undo `click Button1` is missing while
    // the fields that were typed for it remain, and the redo brings it back.
    EXPECT_EQ(run.eventsStartingWith("record "),
              (std::vector<std::string>{"record # Kurvix drawing, version 1", "record decimal-separator .",
                                        "record click N3", "record click N7", "record set Edit1 1",
                                        "record set Edit2 0", "record set Edit3 0",
                                        "record # Kurvix drawing, version 1", "record decimal-separator .",
                                        "record click N3", "record click N7", "record set Edit1 1",
                                        "record set Edit2 0", "record set Edit3 0", "record click Button1"}));
}

TEST(Runner, StepsAFieldAsItsKeysDo)
{
    const std::string session = "click N7\nset Edit1 1.0\nset Edit2 0\nset Edit3 0\nclick Button1\n";
    // The last decimal of the text sets the size of a step: 1.0 goes by 0.1, so 5 steps give 1.5
    // and 10 steps back give 0.5.
    const TraceRun stepped = runTrace(session + "step Edit1 5\nstep Edit1 -10\nstate\nrecord\n");
    ASSERT_EQ(stepped.exitStatus, 0) << stepped.diagnostics;
    const std::vector<std::string> controls = stepped.eventsStartingWith("control Edit1");
    EXPECT_EQ(controls, std::vector<std::string>{"control Edit1 visible \"0.5\""});
    // The record has a single line for the field, with its final value; neither 1.0 nor 1.5 is
    // left in it.
    const std::vector<std::string> record = stepped.eventsStartingWith("record set Edit1");
    EXPECT_EQ(record, std::vector<std::string>{"record set Edit1 0.5"});
    // After a decimal-separator line the step reads and writes that one.
    const TraceRun comma = runTrace("decimal-separator ,\n" + session + "set Edit1 1,0\nstep Edit1 1\nstate\n");
    ASSERT_EQ(comma.exitStatus, 0) << comma.diagnostics;
    // The session wrote 1.0 with a point, so the script sets 1,0 again with a comma before
    // stepping; one step then gives 1,1 and keeps the comma.
    EXPECT_EQ(comma.eventsStartingWith("control Edit1"), std::vector<std::string>{"control Edit1 visible \"1,1\""});
    // The count of steps is required and must be a whole number, so a missing count, a letter and
    // 1.5 are bad lines with status 2, like a field that `step` does not take.
    for (const char* script : {"step Edit5 1\n", "step Edit1\n", "step Edit1 x\n", "step Edit1 1.5\n"}) {
        SCOPED_TRACE(script);
        const TraceRun run = runTrace(script);
        EXPECT_EQ(run.exitStatus, 2);
    }
}

TEST(Runner, ReportsUndoAndRedoWithNothingToTakeBack)
{
    // Nothing done yet, nothing undone yet, and one command undone twice: its first undo succeeds
    // and the second finds nothing left.
    for (const char* script : {"undo\n", "click N3\nredo\n", "click N3\nundo\nundo\n"}) {
        SCOPED_TRACE(script);
        const TraceRun run = runTrace(script);
        EXPECT_EQ(run.exitStatus, 2);
        // Matches only the part that the messages for undo and redo share, so one check serves the
        // three scripts.
        EXPECT_NE(run.diagnostics.find(": nothing to "), std::string::npos) << run.diagnostics;
    }
}

}  // namespace
}  // namespace kurvix::testing
