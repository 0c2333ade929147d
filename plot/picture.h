// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "plot/canvas_curves.h"
#include "plot/palette.h"
#include "plot/pixel_rect.h"
#include "plot/surface.h"

namespace kurvix {

// A pixel as the picture keeps it, 0xAARRGGBB: fully opaque once drawn, 0
// where nothing was ever drawn.
using Argb = std::uint32_t;
inline constexpr Argb kNeverDrawn = 0;
constexpr Argb opaque(std::uint32_t rgb) { return 0xFF000000U | (rgb & 0xFFFFFFU); }

// Where the picture's tiles come from, so that a test can make an allocation
// fail without exhausting the machine.
class TileAllocator {
public:
    virtual ~TileAllocator() = default;
    // `count` pixels, each kNeverDrawn. Throws std::bad_alloc when memory runs short.
    virtual std::unique_ptr<Argb[]> allocate(std::size_t count);
};

// What a picture holds at one moment, for undo. Its tiles stay shared with the
// picture until the picture draws on one of them again, so a content kept
// costs only the tiles changed since.
class PictureContent {
public:
    std::size_t tileCount() const { return tiles_.size(); }

    // What is drawn now, and back to it; the client size and covers stay.
    PictureContent content();
    void restore(const PictureContent& content);
    // Calls `visit` with each tile's pixels.
    void forEachTile(const std::function<void(const Argb*)>& visit) const;

private:
    friend class Picture;
    std::unordered_map<std::uint64_t, std::shared_ptr<Argb[]>> tiles_;
    CanvasCurves curves_;
};

// What has been drawn on the client area, kept across repaints and resizes.
// Only the tiles written to exist, so the memory follows the area drawn on,
// not the largest size the client area ever had; a pixel drawn before the
// area shrank is back when it grows again. Pixels outside the client area or
// under a covering control that is shown are dropped, and every colour is
// resolved when its pixel is set.
//
// A tile that cannot be allocated, or one past kMostTiles, ends the command
// with CommandError("Out of memory"); the pixels set before stay.
class Picture final : public Surface {
public:
    // 32 x 32 pixels of 4 bytes: one page a tile, and few tiles for sparse
    // drawings such as the axes' ticks on a very large client area.
    static constexpr std::int32_t kTileSide = 32;
    // The most tiles a picture holds: 128 MiB. The whole client area of an 8K
    // screen (7680 x 4320, 32,400 tiles) fits, so a window a screen can show
    // never meets it; without it a drawing that keeps changing the client
    // size keeps a tile for every place it ever drew on, gigabytes for a
    // file of a few thousand lines.
    static constexpr std::size_t kMostTiles = 32'768;

    explicit Picture(TileAllocator& allocator = defaultAllocator());

    void setClientSize(PixelSize size) { client_ = size; }
    // A control lying on the client area: pixels under `area` are dropped
    // while `shown()` says it is visible.
    void addCover(PixelRect area, std::function<bool()> shown);
    // The current RGB of the system's button-face colour, from the host.
    void setButtonFace(std::uint32_t rgb) { buttonFace_ = opaque(rgb); }

    Argb resolved(Color color) const;
    // Whether a pixel set now at (x, y) would be kept.
    bool shows(std::int32_t x, std::int32_t y) const;
    bool isCovered(std::int32_t x, std::int32_t y) const;
    // The pixel kept at (x, y), kNeverDrawn where none was set.
    Argb pixel(std::int32_t x, std::int32_t y) const;

    // Row `y` of the client area as the user sees it without the controls:
    // drawn pixels in their colour, `background` elsewhere; clientWidth()
    // pixels into `out`.
    void copyRow(std::int32_t y, Argb background, Argb* out) const;

    using TileVisitor = std::function<void(std::int32_t left, std::int32_t top, const Argb* pixels)>;
    // Calls `visit` for each tile that exists and meets `area`, with its
    // pixels row by row, kTileSide rows of kTileSide.
    void forEachTileIn(PixelRect area, const TileVisitor& visit) const;
    std::size_t tileCount() const { return tiles_.size(); }

    // The curves and axes on the canvas, which the view shows the pixels by.
    const CanvasCurves& curves() const { return curves_; }

    // What is drawn now, the curves with it, and back to it; the client size
    // and covers stay. Restoring a content given up allocates nothing, so it
    // cannot fail.
    PictureContent content();
    void restore(const PictureContent& content);
    void restore(PictureContent&& content) noexcept;
    // Calls `visit` with each tile's pixels.
    void forEachTile(const std::function<void(const Argb*)>& visit) const;
    // Calls `visit` with the left and top of each tile place whose pixels
    // differ from `before`'s, a place drawn on in only one of them included:
    // what an undo or a redo has to repaint, however far back it replayed.
    using TilePlaceVisitor = std::function<void(std::int32_t left, std::int32_t top)>;
    void forEachTileChangedSince(const PictureContent& before, const TilePlaceVisitor& visit) const;

    // The work asked of the picture so far, a measure of a command's cost
    // that is the same on every machine, in pixels of a fill: each pixel of a
    // fill counts 1 (dropped or not), each pixel asked for alone
    // kLonePixelWork, each tile made its kTileSide² pixels. A tile copied
    // because undo keeps the old one is left out: when that happens depends
    // on the time the commands took.
    std::uint64_t work() const { return work_; }
    // What a pixel asked for alone costs against one of a fill: it comes
    // with the arithmetic that placed it (a conic's point, an axis tick) and
    // a tile looked up, and in kurvix-trace, which prints every pixel, a
    // fill's line is cheapest (its column's prefix shared down the rows).
    // About four there; in the window a fill is far cheaper still, so the
    // runner sets the bound. Weighed so, the work bounds the time of both.
    static constexpr std::uint64_t kLonePixelWork = 4;
    // How often a tile was refused so far: past kMostTiles, which a replay
    // meets again at the same pixel, or because memory ran short, which it
    // may not.
    std::uint64_t tilesOverLimit() const { return tilesOverLimit_; }
    std::uint64_t failedAllocations() const { return failedAllocations_; }

    std::int32_t clientWidth() const override { return client_.width; }
    std::int32_t clientHeight() const override { return client_.height; }
    void setPixel(std::int32_t x, std::int32_t y, Color color) override;
    void fillRect(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                  Color color) override;
    void curveStarting(const CurveFacts& facts) override { curves_.startCurve(facts); }
    void sweepingOffset(std::int32_t offset) override { curves_.setOffset(offset); }
    void curveEnded(bool stoppedByError) override { curves_.endCurve(stoppedByError); }
    void axesDrawn(const AxesPlace& axes) override { curves_.setAxes(axes); }
    void canvasBlanked() override { curves_.clear(); }

    static TileAllocator& defaultAllocator();

private:
    struct Cover {
        PixelRect area;
        std::function<bool()> shown;
    };

    std::vector<PixelRect> shownParts(PixelRect area) const;
    void fillShown(PixelRect area, Argb value);
    const Argb* tileAt(std::int32_t column, std::int32_t row) const;
    Argb* tileForWriting(std::int32_t column, std::int32_t row);

    TileAllocator& allocator_;
    PixelSize client_;
    Argb buttonFace_ = opaque(kDefaultButtonFaceRgb);
    std::vector<Cover> covers_;
    std::unordered_map<std::uint64_t, std::shared_ptr<Argb[]>> tiles_;
    CanvasCurves curves_;
    // The two tiles written last, the last first, looked up again most often:
    // a conic's two points of a column lie on one tile above its centre and
    // one below. Forgotten when a content shares them.
    struct RecentTile {
        std::uint64_t key = UINT64_MAX;
        Argb* pixels = nullptr;
    };
    std::array<RecentTile, 2> recentTiles_{};
    std::uint64_t work_ = 0;
    std::uint64_t tilesOverLimit_ = 0;
    std::uint64_t failedAllocations_ = 0;
};

}  // namespace kurvix
