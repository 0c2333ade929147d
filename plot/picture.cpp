// SPDX-License-Identifier: MIT
#include "plot/picture.h"

#include <algorithm>
#include <new>
#include <utility>

#include "plot/command_error.h"

namespace kurvix {

namespace {

// Holds the drawn pixels in square tiles that are allocated on the first write to them, together
// with the curves recorded while drawing. setPixel and fillRect clip to the client area and to the
// covers shown at that moment, then write through tileForWriting; pixel, copyRow and forEachTileIn
// read the tiles back. content and restore pass tiles on by shared pointer, so a snapshot copies
// no pixels, and tileForWriting duplicates a shared tile before changing it. That holds only while
// recentTiles_ is emptied whenever tiles become shared.
constexpr std::int32_t kSide = Picture::kTileSide;
constexpr std::size_t kTilePixels = std::size_t{kSide} * kSide;

std::uint64_t tileKey(std::int32_t column, std::int32_t row)
{
    // The row fills the high 32 bits and the column the low ones: column 2, row 1 gives
    // 0x100000002. The casts to unsigned keep a sign from spreading into the other half.
    return (std::uint64_t{static_cast<std::uint32_t>(row)} << 32) | static_cast<std::uint32_t>(column);
}

// Bounds as 64-bit half-open intervals: a rectangle's end may lie past the
// 32-bit coordinates.
struct Bounds {
    std::int64_t left, top, right, bottom;

    static Bounds of(PixelRect rect)
    {
        return {rect.left, rect.top, std::int64_t{rect.left} + rect.width, std::int64_t{rect.top} + rect.height};
    }
    bool empty() const { return left >= right || top >= bottom; }
    Bounds intersected(const Bounds& other) const
    {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    // Only called on bounds within the client area, which fit 32 bits.
    PixelRect rect() const
    {
        return {static_cast<std::int32_t>(left), static_cast<std::int32_t>(top), static_cast<std::int32_t>(right - left),
                static_cast<std::int32_t>(bottom - top)};
    }
};

// What is left of `from` outside `hole`: up to four rectangles.
std::vector<PixelRect> minus(PixelRect from, PixelRect hole)
{
    const Bounds f = Bounds::of(from);
    const Bounds h = Bounds::of(hole).intersected(f);
    if (h.empty())
        return {from};
    std::vector<PixelRect> parts;
    // The strips above and below span the full width, and the side pieces only the hole's rows, so
    // no two parts overlap. A 4 x 4 hole at (3, 3) in a 10 x 10 square leaves 30 + 30 + 12 + 12 =
    // 84 pixels.
    for (const Bounds& part : {Bounds{f.left, f.top, f.right, h.top}, Bounds{f.left, h.bottom, f.right, f.bottom},
                               Bounds{f.left, h.top, h.left, h.bottom}, Bounds{h.right, h.top, f.right, h.bottom}})
        if (!part.empty())
            parts.push_back(part.rect());
    return parts;
}

}  // namespace

// make_unique value-initialises the array, so the pixels of a new tile start at zero.
std::unique_ptr<Argb[]> TileAllocator::allocate(std::size_t count) { return std::make_unique<Argb[]>(count); }

TileAllocator& Picture::defaultAllocator()
{
    static TileAllocator allocator;
    return allocator;
}

Picture::Picture(TileAllocator& allocator) : allocator_(allocator) {}

void PictureContent::forEachTile(const std::function<void(const Argb*)>& visit) const
{
    for (const auto& [key, tile] : tiles_)
        visit(tile.get());
}

void Picture::forEachTile(const std::function<void(const Argb*)>& visit) const
{
    for (const auto& [key, tile] : tiles_)
        visit(tile.get());
}

// The tiles written last are forgotten: they are shared from now on, and the
// next write to one makes a copy.
PictureContent Picture::content()
{
    recentTiles_ = {};
    PictureContent kept;
    kept.tiles_ = tiles_;
    kept.curves_ = curves_;
    return kept;
}

void Picture::restore(const PictureContent& content)
{
    // The remembered pointers lead into the tiles about to be replaced; a later write through one
    // would miss the restored tiles or hit freed memory.
    recentTiles_ = {};
    tiles_ = content.tiles_;
    curves_ = content.curves_;
}

// Swapping allocates nothing, which is what lets this be noexcept; afterwards `content` holds what
// the picture had before.
void Picture::restore(PictureContent&& content) noexcept
{
    recentTiles_ = {};
    tiles_.swap(content.tiles_);
    std::swap(curves_, content.curves_);
}

// A tile shared with `before` is unchanged; one of its own, from a replay,
// may hold the same pixels again.
void Picture::forEachTileChangedSince(const PictureContent& before, const TilePlaceVisitor& visit) const
{
    const auto visitPlace = [&visit](std::uint64_t key) {
        visit(static_cast<std::int32_t>(key & 0xFFFFFFFFU) * kSide, static_cast<std::int32_t>(key >> 32) * kSide);
    };
    for (const auto& [key, tile] : tiles_) {
        const auto was = before.tiles_.find(key);
        // Comparing the pointers first spares the pixel comparison for tiles that are still
        // shared. A tile that `before` lacks counts as changed whatever its pixels are.
        if (was == before.tiles_.end() ||
            (was->second != tile && !std::equal(tile.get(), tile.get() + kTilePixels, was->second.get())))
            visitPlace(key);
    }
    // Tiles that exist only in `before` have vanished since, so their places changed as well.
    for (const auto& [key, tile] : before.tiles_)
        if (!tiles_.contains(key))
            visitPlace(key);
}

void Picture::addCover(PixelRect area, std::function<bool()> shown)
{
    covers_.push_back({area, std::move(shown)});
}

Argb Picture::resolved(Color color) const
{
    return color == Color::BtnFace ? buttonFace_ : opaque(paletteEntry(color).rgb);
}

bool Picture::isCovered(std::int32_t x, std::int32_t y) const
{
    // shown() is asked afresh for each query, and only when the point lies in the cover's area, so
    // a control can appear or vanish without being registered again.
    return std::any_of(covers_.begin(), covers_.end(),
                       [x, y](const Cover& cover) { return cover.area.contains(x, y) && cover.shown(); });
}

bool Picture::shows(std::int32_t x, std::int32_t y) const
{
    return PixelRect{0, 0, client_.width, client_.height}.contains(x, y) && !isCovered(x, y);
}

Argb Picture::pixel(std::int32_t x, std::int32_t y) const
{
    // Division truncates towards zero, so without this test x = -1 would select tile column 0 and
    // then index it with a negative remainder.
    if (x < 0 || y < 0)
        return kNeverDrawn;
    const Argb* tile = tileAt(x / kSide, y / kSide);
    return tile ? tile[(y % kSide) * kSide + x % kSide] : kNeverDrawn;
}

void Picture::setPixel(std::int32_t x, std::int32_t y, Color color)
{
    work_ += kLonePixelWork;
    // Red points go to the open curve before the clipping test, so it also keeps those that leave
    // no pixel. If the write below throws, the point has already been recorded.
    if (color == Color::Red)
        curves_.addPoint(x, y);
    if (!shows(x, y))
        return;
    tileForWriting(x / kSide, y / kSide)[(y % kSide) * kSide + x % kSide] = resolved(color);
}

void Picture::fillRect(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height, Color color)
{
    const Argb value = resolved(color);
    // Work is charged for the whole requested rectangle, even where clipping discards it; a
    // negative side counts as 0.
    work_ += static_cast<std::uint64_t>(std::max(width, 0)) * static_cast<std::uint64_t>(std::max(height, 0));
    for (const PixelRect& part : shownParts({left, top, width, height}))
        fillShown(part, value);
}

// The client area's part of `area`, less the covers shown now.
std::vector<PixelRect> Picture::shownParts(PixelRect area) const
{
    const Bounds inClient = Bounds::of(area).intersected(Bounds{0, 0, client_.width, client_.height});
    if (inClient.empty())
        return {};
    std::vector<PixelRect> parts = {inClient.rect()};
    for (const Cover& cover : covers_) {
        if (!cover.shown())
            continue;
        std::vector<PixelRect> left;
        // Each shown cover cuts the pieces left by the covers before it, so the pieces stay
        // disjoint even when covers overlap.
        for (const PixelRect& part : parts)
            for (const PixelRect& piece : minus(part, cover.area))
                left.push_back(piece);
        parts = std::move(left);
    }
    return parts;
}

// Tile by tile, each tile's rows at once.
void Picture::fillShown(PixelRect area, Argb value)
{
    // right and bottom are inclusive, and the area is non-empty and within the client area, so the
    // divisions below never see a negative coordinate.
    const std::int32_t right = area.left + area.width - 1;
    const std::int32_t bottom = area.top + area.height - 1;
    for (std::int32_t row = area.top / kSide; row <= bottom / kSide; ++row) {
        const std::int32_t y0 = std::max(area.top, row * kSide);
        const std::int32_t y1 = std::min(bottom, row * kSide + kSide - 1);
        for (std::int32_t column = area.left / kSide; column <= right / kSide; ++column) {
            // x0 and x1 count from the tile's left edge, while y0 and y1 stay picture rows. If
            // tiles were 100 wide, columns 250 to 320 would fill 50..99 of tile 2 and 0..20 of
            // tile 3.
            const std::int32_t x0 = std::max(area.left, column * kSide) - column * kSide;
            const std::int32_t x1 = std::min(right, column * kSide + kSide - 1) - column * kSide;
            // This may throw CommandError, in which case the tiles filled so far keep the new
            // colour.
            Argb* tile = tileForWriting(column, row);
            for (std::int32_t y = y0; y <= y1; ++y) {
                Argb* line = tile + (y - row * kSide) * kSide;
                std::fill(line + x0, line + x1 + 1, value);
            }
        }
    }
}

void Picture::copyRow(std::int32_t y, Argb background, Argb* out) const
{
    // `out` needs room for client_.width pixels and y must not be negative. The 64-bit counter
    // cannot overflow on the step past a width near the 32-bit limit.
    for (std::int64_t left = 0; left < client_.width; left += kSide) {
        const auto count = static_cast<std::int32_t>(std::min<std::int64_t>(kSide, client_.width - left));
        Argb* to = out + left;
        const Argb* tile = tileAt(static_cast<std::int32_t>(left / kSide), y / kSide);
        if (!tile) {
            std::fill(to, to + count, background);
            continue;
        }
        const Argb* line = tile + (y % kSide) * kSide;
        // A tile can exist with only some of its pixels drawn, so the background is also
        // substituted pixel by pixel.
        std::transform(line, line + count, to,
                       [background](Argb kept) { return kept == kNeverDrawn ? background : kept; });
    }
}

void Picture::forEachTileIn(PixelRect area, const TileVisitor& visit) const
{
    // Tiles exist only at non-negative coordinates, so the rest of the area is cut off before
    // dividing.
    const Bounds bounds = Bounds::of(area).intersected(Bounds{0, 0, INT32_MAX, INT32_MAX});
    if (bounds.empty())
        return;
    const std::int64_t firstColumn = bounds.left / kSide;
    // The right bound is exclusive; without the -1, an area ending exactly on a tile edge would
    // take in the next column too.
    const std::int64_t lastColumn = (bounds.right - 1) / kSide;
    const std::int64_t firstRow = bounds.top / kSide;
    const std::int64_t lastRow = (bounds.bottom - 1) / kSide;
    const auto visitTile = [&](std::int64_t column, std::int64_t row, const Argb* pixels) {
        visit(static_cast<std::int32_t>(column * kSide), static_cast<std::int32_t>(row * kSide), pixels);
    };
    // Whichever is fewer: the area's tile places, or the tiles there are.
    if ((lastColumn - firstColumn + 1) * (lastRow - firstRow + 1) <= static_cast<std::int64_t>(tiles_.size())) {
        for (std::int64_t row = firstRow; row <= lastRow; ++row)
            for (std::int64_t column = firstColumn; column <= lastColumn; ++column)
                if (const Argb* tile = tileAt(static_cast<std::int32_t>(column), static_cast<std::int32_t>(row)))
                    visitTile(column, row, tile);
        return;
    }
    // Here the order is that of tiles_, not row by row as above, so a visitor must not depend on
    // it. Either way it gets whole tiles, which may stick out of the area.
    for (const auto& [key, tile] : tiles_) {
        const auto column = static_cast<std::int64_t>(key & 0xFFFFFFFFU);
        const auto row = static_cast<std::int64_t>(key >> 32);
        if (column >= firstColumn && column <= lastColumn && row >= firstRow && row <= lastRow)
            visitTile(column, row, tile.get());
    }
}

const Argb* Picture::tileAt(std::int32_t column, std::int32_t row) const
{
    const auto found = tiles_.find(tileKey(column, row));
    return found == tiles_.end() ? nullptr : found->second.get();
}

Argb* Picture::tileForWriting(std::int32_t column, std::int32_t row)
{
    const std::uint64_t key = tileKey(column, row);
    // A remembered tile was made unshared when it was entered here, so a hit can skip both the
    // lookup and the use count.
    if (key == recentTiles_[0].key)
        return recentTiles_[0].pixels;
    if (key == recentTiles_[1].key) {
        std::swap(recentTiles_[0], recentTiles_[1]);
        return recentTiles_[0].pixels;
    }
    auto found = tiles_.find(key);
    // The limit stops new tiles only; those that exist can still be written, and copied if shared.
    if (found == tiles_.end() && tiles_.size() >= kMostTiles) {
        ++tilesOverLimit_;
        throw CommandError("Out of memory");
    }
    try {
        if (found == tiles_.end()) {
            // Only a new tile adds to the work; duplicating a shared one does not.
            work_ += kTilePixels;
            found = tiles_.emplace(key, allocator_.allocate(kTilePixels)).first;
        } else if (found->second.use_count() > 1) {
            // Kept by an earlier content as well: that one keeps the old pixels.
            std::shared_ptr<Argb[]> copy = allocator_.allocate(kTilePixels);
            std::copy_n(found->second.get(), kTilePixels, copy.get());
            // The copy is complete before it takes the old tile's place, so a failed allocation
            // leaves the picture's tiles as they were.
            found->second = std::move(copy);
        }
    } catch (const std::bad_alloc&) {
        ++failedAllocations_;
        throw CommandError("Out of memory");
    }
    // Entered only after the tile is known to be unshared; the older of the two entries drops out.
    recentTiles_[1] = recentTiles_[0];
    recentTiles_[0] = {key, found->second.get()};
    return recentTiles_[0].pixels;
}

}  // namespace kurvix
