// SPDX-License-Identifier: MIT
#include "tools/picture_file.h"

#include <algorithm>
#include <variant>
#include <vector>

#include "form/picture_formats.h"
#include "files/whole_file.h"
#include "tools/jpeg_file.h"
#include "tools/png_file.h"
#include "tools/vector_picture.h"

namespace kurvix {

namespace {

// Made in memory by `encode`, then written whole.
template <typename Encoder>
std::optional<std::string> saveEncoded(const std::string& path, Encoder encode)
{
    std::string bytes;
    if (std::optional<std::string> failure = encode(bytes))
        return failure;
    return writeWholeFile(path, bytes);
}

// Writes the rows `write` takes: the picture's, or the view's over it.
template <typename Writer>
std::optional<std::string> withRows(const Picture& picture, Argb background, const ViewScene* view, Writer write)
{
    if (!view)
        return write(PictureRows(picture, background));
    std::vector<Argb> pixels;
    if (std::optional<std::string> failure = rasteriseViewPicture(picture, *view, background, pixels))
        return failure;
    return write(HeldRows(picture.clientWidth(), picture.clientHeight(), std::move(pixels)));
}

}  // namespace

void HeldRows::copyRow(std::int32_t y, Argb* out) const
{
    std::copy_n(pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_, width_, out);
}

std::optional<std::string> savePicture(const Picture& picture, Argb background, const std::string& path,
                                       const ViewScene* view)
{
    const std::variant<PictureFormat, std::string> chosen = formatForPath(path, kTraceFormats);
    if (const auto* refusal = std::get_if<std::string>(&chosen))
        return *refusal;
    // Every format is named, so that one added to the list does not build
    // until the runner writes it or says it does not.
    switch (const PictureFormat format = std::get<PictureFormat>(chosen)) {
    case PictureFormat::png:
        return withRows(picture, background, view, [&](const RasterRows& rows) { return savePng(rows, path); });
    case PictureFormat::svg:
    case PictureFormat::pdf: {
        const VectorFormat vector = format == PictureFormat::svg ? VectorFormat::svg : VectorFormat::pdf;
        return saveEncoded(path,
                           [&](std::string& out) { return encodeVectorPicture(picture, background, vector, out, view); });
    }
    case PictureFormat::jpeg:
        return saveEncoded(path, [&](std::string& out) {
            return withRows(picture, background, view, [&](const RasterRows& rows) { return encodeJpeg(rows, out); });
        });
    case PictureFormat::bmp:
        break;  // not among kTraceFormats, so never chosen
    }
    return "kurvix-trace writes no BMP";
}

}  // namespace kurvix
