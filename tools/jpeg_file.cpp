// SPDX-License-Identifier: MIT
#include "tools/jpeg_file.h"

// libjpeg's header needs FILE and size_t declared first.
#include <cstdio>
#include <cstdlib>
#include <csetjmp>
#include <cerrno>
#include <cstring>
#include <new>
#include <vector>

#include <jpeglib.h>

namespace kurvix {

namespace {

// Turns rows of pixels into the bytes of a JPEG held in memory. encodeJpeg refuses an empty size
// and allocates two one-row buffers, then compress drives libjpeg with them: each row is copied as
// Argb, repacked as RGB and handed over as one scanline. An error inside libjpeg reaches
// leaveOnError, which jumps to the setjmp in compress, and the formatted message becomes the
// returned reason.
constexpr int kQuality = 90;

// libjpeg ends the program on an error unless its handler jumps back out.
struct JpegError {
    // Must stay the first member: leaveOnError casts libjpeg's pointer to this field back to the
    // whole JpegError.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void leaveOnError(j_common_ptr info)
{
    auto* error = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, error->message);
    std::longjmp(error->jump, 1);
}

// Expects rgb to hold three samples for each pixel already, as nothing is resized here. The casts
// keep the low byte, so 0xFF102030 becomes 0x10, 0x20, 0x30 and the alpha is dropped.
void toRgb(const std::vector<Argb>& row, std::vector<JSAMPLE>& rgb)
{
    JSAMPLE* out = rgb.data();
    for (const Argb pixel : row) {
        *out++ = static_cast<JSAMPLE>(pixel >> 16);
        *out++ = static_cast<JSAMPLE>(pixel >> 8);
        *out++ = static_cast<JSAMPLE>(pixel);
    }
}

// Everything with a destructor lives before setjmp, so that the jump back
// from libjpeg's C frames skips none.
std::optional<std::string> compress(const RasterRows& rows, std::vector<Argb>& row,
                                    std::vector<JSAMPLE>& rgb, std::string& out)
{
    jpeg_compress_struct info{};
    JpegError error{};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = leaveOnError;
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return std::string(error.message);
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(rows.width());
    info.image_height = static_cast<JDIMENSION>(rows.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Reads in_color_space, so that is set above; it also resets the quality, so jpeg_set_quality
    // has to follow.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, kQuality, TRUE);
    jpeg_start_compress(&info, TRUE);
    // jpeg_write_scanlines advances next_scanline, which is what ends this loop.
    while (info.next_scanline < info.image_height) {
        rows.copyRow(static_cast<std::int32_t>(info.next_scanline), row.data());
        toRgb(row, rgb);
        JSAMPROW line = rgb.data();
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::optional<std::string> failure;
    // Caught here rather than in the caller so that the buffer is still freed when the copy runs
    // out of memory.
    try {
        out.assign(reinterpret_cast<const char*>(buffer), size);
    } catch (const std::bad_alloc&) {
        failure = std::strerror(ENOMEM);
    }
    std::free(buffer);
    return failure;
}

}  // namespace

std::optional<std::string> encodeJpeg(const RasterRows& rows, std::string& out)
{
    if (rows.width() == 0 || rows.height() == 0)
        return "the client area is empty";
    std::vector<Argb> row;
    std::vector<JSAMPLE> rgb;
    try {
        row.resize(static_cast<std::size_t>(rows.width()));
        rgb.resize(row.size() * 3);
    } catch (const std::bad_alloc&) {
        return std::strerror(ENOMEM);
    }
    return compress(rows, row, rgb, out);
}

}  // namespace kurvix
