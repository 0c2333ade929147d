#include "tools/picture_file.h"

#include <variant>

#include "form/picture_formats.h"
#include "files/whole_file.h"
#include "tools/png_file.h"
#include "tools/vector_picture.h"

namespace kurvix {

namespace {

std::optional<std::string> saveVectorPicture(const Picture& picture, Argb background, VectorFormat format,
                                             const std::string& path)
{
    std::string document;
    if (std::optional<std::string> failure = encodeVectorPicture(picture, background, format, document))
        return failure;
    return writeWholeFile(path, document);
}

}  // namespace

std::optional<std::string> savePicture(const Picture& picture, Argb background, const std::string& path)
{
    const std::variant<PictureFormat, std::string> chosen = formatForPath(path, kTraceFormats);
    if (const auto* refusal = std::get_if<std::string>(&chosen))
        return *refusal;
    switch (std::get<PictureFormat>(chosen)) {
    case PictureFormat::svg:
        return saveVectorPicture(picture, background, VectorFormat::svg, path);
    case PictureFormat::pdf:
        return saveVectorPicture(picture, background, VectorFormat::pdf, path);
    default:  // PNG, the only raster format the runner writes
        return savePng(picture, background, path);
    }
}

}  // namespace kurvix
