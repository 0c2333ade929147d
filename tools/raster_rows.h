// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "plot/picture.h"

namespace kurvix {

// The rows of pixels a raster writer (PNG, JPEG) takes, one at a time.
class RasterRows {
public:
    virtual ~RasterRows() = default;
    virtual std::int32_t width() const = 0;
    virtual std::int32_t height() const = 0;
    // width() pixels of row y into `out`.
    virtual void copyRow(std::int32_t y, Argb* out) const = 0;
};

// The picture's client area, drawn pixels over `background`.
class PictureRows final : public RasterRows {
public:
    PictureRows(const Picture& picture, Argb background) : picture_(picture), background_(background) {}
    std::int32_t width() const override { return picture_.clientWidth(); }
    std::int32_t height() const override { return picture_.clientHeight(); }
    void copyRow(std::int32_t y, Argb* out) const override { picture_.copyRow(y, background_, out); }

private:
    const Picture& picture_;
    Argb background_;
};

// Pixels held whole, row after row.
class HeldRows final : public RasterRows {
public:
    HeldRows(std::int32_t width, std::int32_t height, std::vector<Argb> pixels)
        : width_(width), height_(height), pixels_(std::move(pixels)) {}
    std::int32_t width() const override { return width_; }
    std::int32_t height() const override { return height_; }
    void copyRow(std::int32_t y, Argb* out) const override;

private:
    std::int32_t width_;
    std::int32_t height_;
    std::vector<Argb> pixels_;
};

}  // namespace kurvix
