// SPDX-License-Identifier: MIT
#include "tools/png_file.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <vector>

namespace kurvix {

namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

std::string systemReason(int error) { return std::strerror(error); }

// The picture as libpng's simplified API takes it: rows of RGB bytes.
std::vector<png_byte> rgbRows(const Picture& picture, Argb background)
{
    const auto width = static_cast<std::size_t>(picture.clientWidth());
    const auto height = static_cast<std::size_t>(picture.clientHeight());
    std::vector<png_byte> rgb(width * height * 3);
    std::vector<Argb> row(width);
    for (std::size_t y = 0; y < height; ++y) {
        picture.copyRow(static_cast<std::int32_t>(y), background, row.data());
        png_byte* out = rgb.data() + y * width * 3;
        for (const Argb pixel : row) {
            *out++ = static_cast<png_byte>(pixel >> 16);
            *out++ = static_cast<png_byte>(pixel >> 8);
            *out++ = static_cast<png_byte>(pixel);
        }
    }
    return rgb;
}

}  // namespace

std::optional<std::string> savePng(const Picture& picture, Argb background, const std::string& path)
{
    if (picture.clientWidth() == 0 || picture.clientHeight() == 0)
        return "the client area is empty";
    std::vector<png_byte> rgb;
    try {
        rgb = rgbRows(picture, background);
    } catch (const std::bad_alloc&) {
        return systemReason(ENOMEM);
    } catch (const std::length_error&) {  // more bytes than the address space holds
        return systemReason(ENOMEM);
    }
    File file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file)
        return systemReason(errno);

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.clientWidth());
    image.height = static_cast<png_uint_32>(picture.clientHeight());
    image.format = PNG_FORMAT_RGB;
    errno = 0;
    const bool written = png_image_write_to_stdio(&image, file.get(), 0, rgb.data(), 0, nullptr) != 0;
    const int writeError = errno;
    if (!written) {
        const std::string reason = std::ferror(file.get()) && writeError ? systemReason(writeError) : image.message;
        png_image_free(&image);
        return reason;
    }
    if (std::fflush(file.get()) != 0 || std::ferror(file.get()))
        return systemReason(errno);
    if (std::fclose(file.release()) != 0)
        return systemReason(errno);
    return std::nullopt;
}

}  // namespace kurvix
