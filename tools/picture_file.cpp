// SPDX-License-Identifier: MIT
#include "tools/picture_file.h"

#include <variant>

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

}  // namespace

std::optional<std::string> savePicture(const Picture& picture, Argb background, const std::string& path)
{
    const std::variant<PictureFormat, std::string> chosen = formatForPath(path, kTraceFormats);
    if (const auto* refusal = std::get_if<std::string>(&chosen))
        return *refusal;
    // Every format is named, so that one added to the list does not build
    // until the runner writes it or says it does not.
    switch (const PictureFormat format = std::get<PictureFormat>(chosen)) {
    case PictureFormat::png:
        return savePng(picture, background, path);
    case PictureFormat::svg:
    case PictureFormat::pdf: {
        const VectorFormat vector = format == PictureFormat::svg ? VectorFormat::svg : VectorFormat::pdf;
        return saveEncoded(path, [&](std::string& out) { return encodeVectorPicture(picture, background, vector, out); });
    }
    case PictureFormat::jpeg:
        return saveEncoded(path, [&](std::string& out) { return encodeJpeg(picture, background, out); });
    case PictureFormat::bmp:
        break;  // not among kTraceFormats, so never chosen
    }
    return "kurvix-trace writes no BMP";
}

}  // namespace kurvix
