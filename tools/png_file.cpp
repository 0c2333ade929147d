// SPDX-License-Identifier: MIT
#include "tools/png_file.h"

#include <png.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <stdexcept>
#include <vector>

#include "files/whole_file.h"

namespace kurvix {

namespace {

// Turns the client area into an RGB PNG in memory and, for savePng, writes it to a path. encodePng
// refuses an empty picture, has rgbRows lay out the pixels and passes them to encodeRows, which
// calls libpng. A failure travels as text in EncodedPicture, so savePng touches the file only once
// the encoding has succeeded.
std::string systemReason(int error) { return std::strerror(error); }

// The picture as libpng's simplified API takes it: rows of RGB bytes.
std::vector<png_byte> rgbRows(const RasterRows& rows)
{
    const auto width = static_cast<std::size_t>(rows.width());
    const auto height = static_cast<std::size_t>(rows.height());
    std::vector<png_byte> rgb(width * height * 3);
    std::vector<Argb> row(width);
    for (std::size_t y = 0; y < height; ++y) {
        rows.copyRow(static_cast<std::int32_t>(y), row.data());
        png_byte* out = rgb.data() + y * width * 3;
        for (const Argb pixel : row) {
            *out++ = static_cast<png_byte>(pixel >> 16);
            *out++ = static_cast<png_byte>(pixel >> 8);
            *out++ = static_cast<png_byte>(pixel);
        }
    }
    return rgb;
}

// Encoded at once into a buffer of the largest size the PNG can have, then
// cut to the size it took.
EncodedPicture encodeRows(png_image& image, const std::vector<png_byte>& rgb)
{
    EncodedPicture encoded;
    // In: the room in the buffer; out: the bytes written. The second resize depends on that new
    // value.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    encoded.bytes.resize(size);
    // The row stride 0 tells libpng that the rows are packed tightly, as rgbRows leaves them.
    if (!png_image_write_to_memory(&image, encoded.bytes.data(), &size, 0, rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        // The message is an array inside `image` itself, so it can still be read after
        // png_image_free.
        return {{}, image.message};
    }
    encoded.bytes.resize(size);
    return encoded;
}

}  // namespace

EncodedPicture encodePng(const RasterRows& rows)
{
    if (rows.width() == 0 || rows.height() == 0)
        return {{}, "the client area is empty"};
    try {
        const std::vector<png_byte> rgb = rgbRows(rows);
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = static_cast<png_uint_32>(rows.width());
        image.height = static_cast<png_uint_32>(rows.height());
        image.format = PNG_FORMAT_RGB;
        return encodeRows(image, rgb);
    } catch (const std::bad_alloc&) {
        return {{}, systemReason(ENOMEM)};
    } catch (const std::length_error&) {  // more bytes than the address space holds
        return {{}, systemReason(ENOMEM)};
    }
}

std::optional<std::string> savePng(const RasterRows& rows, const std::string& path)
{
    const EncodedPicture png = encodePng(rows);
    if (png.failure)
        return png.failure;
    return writeWholeFile(path, png.bytes);
}

}  // namespace kurvix
