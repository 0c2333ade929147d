// SPDX-License-Identifier: MIT
// The picture the window and kurvix-trace keep: what it drops, what it keeps,
// when it resolves colours, the storage it makes and what happens when that
// storage cannot be had.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <new>
#include <string>
#include <vector>

#include "form/form_core.h"
#include "input/control_layout.h"
#include "plot/command_error.h"
#include "plot/picture.h"

namespace kurvix {
namespace {

// Draws single pixels and rectangles, then checks what can be read back and how many tiles were
// made. Clipping and Fill run once per table row on fresh WindowPictures, whose controls cover
// part of the client area; the other tests use a bare Picture or a whole form. The client size is
// set before any drawing, since pixels outside it are dropped. RunningShort makes allocations fail
// on purpose: the picture turns that into a CommandError, which the form passes on to its host's
// error box.
constexpr Argb kRed = 0xFFFF0000;
constexpr Argb kNavy = 0xFF000080;

// A picture of the starting client area with the window's covering controls.
struct WindowPicture {
    explicit WindowPicture(TileAllocator& allocator = Picture::defaultAllocator()) : picture(allocator)
    {
        picture.setClientSize(kStartingClientSize);
        // The covering follows the panel's later state: the tests hide Panel1 after this call and
        // still see the effect. Declaring the panel before the picture makes it outlive the
        // picture.
        coverWithControls(picture, panel);
    }
    Panel panel;
    Picture picture;
};

struct ClipCase {
    const char* name;
    std::int32_t x;
    std::int32_t y;
    bool panelShown;
    bool kept;
};

void PrintTo(const ClipCase& clip, std::ostream* out) { *out << clip.name; }

class Clipping : public ::testing::TestWithParam<ClipCase> {};

TEST_P(Clipping, KeepsWhatTheClientAreaShows)
{
    const ClipCase& clip = GetParam();
    WindowPicture window;
    window.panel.setVisible(ControlId::Panel1, clip.panelShown);
    window.picture.setPixel(clip.x, clip.y, Color::Red);
    EXPECT_EQ(window.picture.pixel(clip.x, clip.y), clip.kept ? kRed : kNeverDrawn);
    // Storage is made for what is kept, and for nothing else.
    EXPECT_EQ(window.picture.tileCount(), clip.kept ? 1U : 0U);
}

// Panel1 covers columns 0..560 and rows 560..624, ends included, so row 559 and column 561 are
// kept. With the panel hidden the show button covers instead, up to column 536 and row 616: (10,
// 600) and (537, 600) are then kept, (536, 616) is not.
INSTANTIATE_TEST_SUITE_P(
    Picture, Clipping,
    ::testing::Values(ClipCase{"TopLeft", 0, 0, true, true},
                      ClipCase{"BottomRight", kStartingClientSize.width - 1, kStartingClientSize.height - 1, true, true},
                      ClipCase{"LeftOfTheClient", -1, 0, true, false},
                      ClipCase{"BelowTheClient", 0, kStartingClientSize.height, true, false},
                      ClipCase{"RightOfTheClient", kStartingClientSize.width, 0, true, false},
                      ClipCase{"FarAway", INT_MAX, INT_MIN, false, false},
                      ClipCase{"AboveThePanel", 0, 559, true, true}, ClipCase{"PanelTopLeft", 0, 560, true, false},
                      ClipCase{"PanelBottomRight", 560, 624, true, false},
                      ClipCase{"RightOfThePanel", 561, 600, true, true},
                      ClipCase{"HiddenPanelArea", 10, 600, false, true},
                      ClipCase{"ShowButtonWhilePanelHidden", 480, 584, false, false},
                      ClipCase{"ShowButtonBottomRight", 536, 616, false, false},
                      ClipCase{"RightOfTheShowButton", 537, 600, false, true}),
    [](const ::testing::TestParamInfo<ClipCase>& row) { return row.param.name; });

TEST(Picture, ResolvesTheButtonFaceWhenThePixelIsSet)
{
    Picture picture;
    picture.setClientSize({100, 100});
    EXPECT_EQ(picture.resolved(Color::BtnFace), opaque(kDefaultButtonFaceRgb));
    picture.setButtonFace(0x123456);
    picture.setPixel(5, 5, Color::BtnFace);
    picture.fillRect(10, 10, 2, 2, Color::BtnFace);
    // Pixels hold the value found when they were set, so the earlier ones stay 0xFF123456 and only
    // the one set after this becomes 0xFF654321.
    picture.setButtonFace(0x654321);
    EXPECT_EQ(picture.pixel(5, 5), 0xFF123456);
    EXPECT_EQ(picture.pixel(11, 11), 0xFF123456);
    picture.setPixel(6, 5, Color::BtnFace);
    EXPECT_EQ(picture.pixel(6, 5), 0xFF654321);
}

TEST(Picture, KeepsPixelsBeyondAShrunkClientArea)
{
    Picture picture;
    picture.setClientSize({900, 800});
    picture.setPixel(850, 750, Color::Navy);
    // Shrinking erases nothing: (850, 750) is navy again once the area has grown back.
    picture.setClientSize({300, 200});
    picture.setPixel(851, 750, Color::Navy);  // dropped: outside the client area now
    picture.setClientSize({900, 800});
    EXPECT_EQ(picture.pixel(850, 750), kNavy);
    EXPECT_EQ(picture.pixel(851, 750), kNeverDrawn);
}

// The axes on a very large client area draw little: their storage stays small.
TEST(Picture, StorageFollowsTheAreaDrawnOn)
{
    Picture picture;
    picture.setClientSize({20000, 20000});
    // 801 marks, 20 columns apart from 2000 to 18000. One tile per mark is enough only while rows
    // 9997..10001 lie in a single row of tiles. The whole area would be 400 million pixels.
    for (std::int32_t j = -400; j <= 400; ++j)
        for (std::int32_t k = 0; k < 5; ++k)
            picture.setPixel(10000 + 20 * j, 9997 + k, Color::Navy);
    const std::size_t tiles = picture.tileCount();
    EXPECT_LE(tiles, 801U);
    EXPECT_LE(tiles * sizeof(Argb) * Picture::kTileSide * Picture::kTileSide, 4U << 20);
}

struct FillCase {
    const char* name;
    PixelRect rect;
    bool panelShown;
};

void PrintTo(const FillCase& fill, std::ostream* out) { *out << fill.name; }

class Fill : public ::testing::TestWithParam<FillCase> {};

// Filling at once keeps the same pixels as setting them one by one.
TEST_P(Fill, KeepsWhatPixelByPixelWould)
{
    const FillCase& fill = GetParam();
    WindowPicture atOnce;
    WindowPicture oneByOne;
    for (WindowPicture* window : {&atOnce, &oneByOne})
        window->panel.setVisible(ControlId::Panel1, fill.panelShown);
    atOnce.picture.fillRect(fill.rect.left, fill.rect.top, fill.rect.width, fill.rect.height, Color::Yellow);
    // The qualified name bypasses Picture's own fillRect and runs the base version. The cap of
    // 2000 keeps the INT_MAX cases from looping endlessly and changes no result: from 600 it still
    // passes the right and bottom edges, and from INT_MIN neither fill reaches column 0.
    oneByOne.picture.Surface::fillRect(fill.rect.left, fill.rect.top, std::min(fill.rect.width, 2000),
                                       std::min(fill.rect.height, 2000), Color::Yellow);
    // The scan goes one pixel beyond the 633 x 640 client area on every side. ASSERT stops at the
    // first difference instead of reporting up to 400,000 of them.
    for (std::int32_t y = -1; y <= 641; ++y)
        for (std::int32_t x = -1; x <= 634; ++x)
            ASSERT_EQ(atOnce.picture.pixel(x, y), oneByOne.picture.pixel(x, y)) << x << ", " << y;
}

// The extreme rows test the edge arithmetic: 600 + INT_MAX does not fit in 32 bits, while INT_MIN
// + INT_MAX is -1, a right edge still left of the client area.
INSTANTIATE_TEST_SUITE_P(
    Picture, Fill,
    ::testing::Values(FillCase{"BlankSquarePanelShown", {0, 0, 801, 801}, true},
                      FillCase{"BlankSquarePanelHidden", {0, 0, 801, 801}, false},
                      FillCase{"OverTheShowButton", {470, 575, 100, 30}, false},
                      FillCase{"AcrossTileEdges", {31, 33, 34, 30}, true},
                      FillCase{"FromBeyondTheTopLeft", {-5, -5, 10, 10}, true},
                      FillCase{"ToTheLargestCoordinates", {600, 600, INT_MAX, INT_MAX}, true},
                      FillCase{"FromTheSmallestCoordinates", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, true},
                      FillCase{"NoWidth", {10, 10, 0, 5}, true}),
    [](const ::testing::TestParamInfo<FillCase>& row) { return row.param.name; });

TEST(Picture, RowsShowTheBackgroundWhereNothingWasDrawn)
{
    Picture picture;
    picture.setClientSize({70, 3});
    picture.setPixel(1, 1, Color::Red);
    picture.setPixel(69, 1, Color::Navy);
    std::vector<Argb> row(70);
    // The buffer has one value for each of the 70 client columns. Undrawn columns take the
    // background passed here, even beside a drawn pixel in the same tile.
    picture.copyRow(1, 0xFFEEEEEE, row.data());
    std::vector<Argb> expected(70, 0xFFEEEEEE);
    expected[1] = kRed;
    expected[69] = kNavy;
    EXPECT_EQ(row, expected);
}

TEST(Picture, VisitsTheTilesThatMeetAnArea)
{
    Picture picture;
    picture.setClientSize({1000, 1000});
    picture.setPixel(5, 5, Color::Red);
    picture.setPixel(900, 40, Color::Red);
    // A small area looks its tile places up; a large one goes through the tiles.
    for (const PixelRect area : {PixelRect{0, 0, 64, 64}, PixelRect{0, 0, INT_MAX, 60}, PixelRect{896, 32, 1, 1}}) {
        std::vector<std::pair<std::int32_t, std::int32_t>> visited;
        picture.forEachTileIn(area, [&](std::int32_t left, std::int32_t top, const Argb*) {
            visited.emplace_back(left, top);
        });
        // The order of the visits is not part of what is tested, so it is sorted away.
        std::sort(visited.begin(), visited.end());
        std::vector<std::pair<std::int32_t, std::int32_t>> expected;
        if (area.contains(5, 5))
            expected.emplace_back(0, 0);
        // The last area is the single pixel (896, 32), the corner of the tile holding (900, 40):
        // the tile is visited although the drawn pixel lies outside the area.
        if (area.contains(900, 40) || area.contains(896, 32))
            expected.emplace_back(896, 32);
        EXPECT_EQ(visited, expected) << area.left << ", " << area.top << ", " << area.width;
    }
}

// What an undo repaints: the places whose pixels differ, not those a replay
// merely copied and drew again alike, nor those it left shared.
TEST(Picture, FindsTheTilesWhosePixelsChanged)
{
    Picture picture;
    picture.setClientSize({1000, 1000});
    for (const std::int32_t x : {5, 100, 200, 300})
        picture.setPixel(x, 5, Color::Red);
    const PictureContent before = picture.content();
    picture.setPixel(6, 5, Color::Red);     // a tile drawn on anew
    picture.setPixel(100, 5, Color::Red);   // copied, and the same pixels again
    picture.setPixel(900, 900, Color::Red); // a tile that was not there
    PictureContent now = picture.content();
    picture.restore(before);
    picture.setPixel(300, 5, Color::Navy);  // changed, then taken back by restoring
    picture.restore(std::move(now));        // the tile at 200 stays shared throughout
    std::vector<std::pair<std::int32_t, std::int32_t>> changed;
    picture.forEachTileChangedSince(before, [&](std::int32_t left, std::int32_t top) { changed.emplace_back(left, top); });
    std::sort(changed.begin(), changed.end());
    EXPECT_EQ(changed, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 0}, {896, 896}}));

    changed.clear();
    Picture blank;
    blank.setClientSize({1000, 1000});
    blank.restore(before);
    blank.restore(Picture().content());  // everything drawn is gone
    blank.forEachTileChangedSince(before, [&](std::int32_t left, std::int32_t top) { changed.emplace_back(left, top); });
    std::sort(changed.begin(), changed.end());
    EXPECT_EQ(changed, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 0}, {96, 0}, {192, 0}, {288, 0}}));
}

// Gives `allowed` tiles, then runs out of memory.
class RunningShort final : public TileAllocator {
public:
    explicit RunningShort(int allowed) : allowed_(allowed) {}
    std::unique_ptr<Argb[]> allocate(std::size_t count) override
    {
        // With 1 allowed, the first call succeeds and leaves 0; the calls after it throw, as the
        // count only sinks further.
        if (allowed_-- <= 0)
            throw std::bad_alloc();
        return TileAllocator::allocate(count);
    }

private:
    int allowed_;
};

TEST(Picture, AFailedAllocationEndsTheCommandAndKeepsThePixels)
{
    RunningShort allocator(1);
    Picture picture(allocator);
    picture.setClientSize(kStartingClientSize);
    picture.setPixel(0, 0, Color::Red);
    try {
        picture.setPixel(100, 100, Color::Red);
        FAIL() << "no error";
    } catch (const CommandError& error) {
        EXPECT_EQ(errorBoxText(error.message()), "Out of memory.");
    }
    // The fill recolours the one existing tile before it needs a second and fails. What it has
    // painted by then is not undone.
    EXPECT_THROW(picture.fillRect(0, 0, 801, 801, Color::Navy), CommandError);
    EXPECT_EQ(picture.pixel(0, 0), kNavy);  // the tile there was made before
    EXPECT_EQ(picture.pixel(100, 100), kNeverDrawn);
    EXPECT_EQ(picture.tileCount(), 1U);
}

// A host whose surface runs out of memory after a few tiles, as the window's
// would.
class ShortOfMemoryHost final : public FormHost {
public:
    // The allocator is declared before the picture, so it is built first and destroyed last; the
    // picture takes it by reference.
    ShortOfMemoryHost() : allocator_(3), picture_(allocator_) { picture_.setClientSize(kStartingClientSize); }
    Picture& surface() override { return picture_; }
    void showMessage(std::string_view) override {}
    void showError(std::string_view text) override { errors.emplace_back(text); }
    void pause(int) override {}
    void closeWindow() override {}

    std::vector<std::string> errors;

private:
    RunningShort allocator_;
    Picture picture_;
};

TEST(Picture, OutOfMemoryReachesTheErrorBoxAndTheWindowCarriesOn)
{
    ShortOfMemoryHost host;
    FormCore form(host, '.');
    form.FormShow();
    form.click("N3");
    EXPECT_EQ(host.errors, std::vector<std::string>{"Out of memory."});
    // The vertical axis's first pixels were set before the tiles ran out.
    EXPECT_EQ(host.surface().pixel(316, 0), 0xFFFFFF00);
    // A command after the failed one must still take effect, here by setting its caption.
    form.click("N7");
    EXPECT_EQ(form.panel().text(ControlId::Label1), "y=ax^2+bx+c   ");
}

}  // namespace
}  // namespace kurvix
