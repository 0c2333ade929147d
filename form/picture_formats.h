// SPDX-License-Identifier: MIT
#pragma once

// The file formats the picture is saved in, chosen by the file's extension:
// one list for the window and kurvix-trace, each of which writes a part of it.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace kurvix {

enum class PictureFormat { png, svg, pdf, jpeg, bmp };

struct PictureFormatInfo {
    PictureFormat format;
    // The file dialog's name for it.
    std::string_view description;
    // Lower case, without the dot; the first is the one added to a name.
    std::array<std::string_view, 2> extensions;
};

inline constexpr std::array kPictureFormats{
    PictureFormatInfo{PictureFormat::png, "PNG 图片", {"png", ""}},
    PictureFormatInfo{PictureFormat::svg, "SVG 矢量图", {"svg", ""}},
    PictureFormatInfo{PictureFormat::pdf, "PDF 文档", {"pdf", ""}},
    PictureFormatInfo{PictureFormat::jpeg, "JPEG 图片", {"jpg", "jpeg"}},
    PictureFormatInfo{PictureFormat::bmp, "BMP 图片", {"bmp", ""}},
};

// What each program writes, in the order its file dialog offers them. The
// runner's raster writers are libpng and libjpeg: it writes no BMP.
inline constexpr std::array kWindowFormats{PictureFormat::png, PictureFormat::svg, PictureFormat::pdf,
                                           PictureFormat::jpeg, PictureFormat::bmp};
inline constexpr std::array kTraceFormats{PictureFormat::png, PictureFormat::svg, PictureFormat::pdf,
                                          PictureFormat::jpeg};

const PictureFormatInfo& formatInfo(PictureFormat format);

// A file name whose extension no writable format has.
struct UnsupportedExtension {
    std::string extension;  // without its dot
    std::string supported;  // the writable ones, each with its dot, separated by blanks
};

// The format the name of `path` asks for among `writable`: its extension in
// any case, PNG for a name without one. Otherwise what is wrong with the
// name, for each program to word in its own language.
std::variant<PictureFormat, UnsupportedExtension> chooseFormat(std::string_view path,
                                                               std::span<const PictureFormat> writable);

// The same, what is wrong worded in English, as kurvix-trace reports it.
std::variant<PictureFormat, std::string> formatForPath(std::string_view path,
                                                       std::span<const PictureFormat> writable);

// What the files record as their title and maker.
inline constexpr std::string_view kPictureTitle = "Kurvix 作图";
std::string_view pictureCreator();

}  // namespace kurvix
