// SPDX-License-Identifier: MIT
#include "form/picture_formats.h"

#include <algorithm>
#include <optional>

namespace kurvix {

namespace {

// The extension of the last part of `path`, without its dot, or nothing for
// a name without one; a leading dot (".png", a hidden file) starts a name.
std::optional<std::string_view> extensionOf(std::string_view path)
{
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the
    // name. Cutting the folders off first keeps the dot in "a.b/plot" from counting.
    const std::string_view name = path.substr(path.find_last_of('/') + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos || dot == 0)
        return std::nullopt;
    // A name ending in a dot, such as "plot.", gives an empty extension rather than none, so
    // chooseFormat refuses it instead of falling back to PNG.
    return name.substr(dot + 1);
}

bool sameIgnoringCase(std::string_view one, std::string_view other)
{
    // Folds ASCII letters only, whatever the locale; other bytes must match exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(one, other, [&](char a, char b) { return lower(a) == lower(b); });
}

std::string extensionList(std::span<const PictureFormat> writable)
{
    // For kTraceFormats this gives ".png .svg .pdf .jpg .jpeg"; the empty second places in the
    // table are left out.
    std::string list;
    for (const PictureFormat format : writable)
        for (const std::string_view known : formatInfo(format).extensions)
            if (!known.empty())
                list.append(list.empty() ? "." : " .").append(known);
    return list;
}

}  // namespace

const PictureFormatInfo& formatInfo(PictureFormat format)
{
    // The result of the search is used unchecked, so every PictureFormat value needs its row in
    // kPictureFormats.
    return *std::ranges::find(kPictureFormats, format, &PictureFormatInfo::format);
}

std::variant<PictureFormat, UnsupportedExtension> chooseFormat(std::string_view path,
                                                               std::span<const PictureFormat> writable)
{
    const std::optional<std::string_view> extension = extensionOf(path);
    if (!extension)
        return PictureFormat::png;
    // "Plot.JPEG" matches the second extension of the jpeg row. Empty table places are skipped, or
    // "plot." would match the first format that has one.
    for (const PictureFormat format : writable)
        for (const std::string_view known : formatInfo(format).extensions)
            if (!known.empty() && sameIgnoringCase(*extension, known))
                return format;
    // Both texts are copies, so the result does not depend on `path` staying alive.
    return UnsupportedExtension{std::string(*extension), extensionList(writable)};
}

std::variant<PictureFormat, std::string> formatForPath(std::string_view path,
                                                       std::span<const PictureFormat> writable)
{
    auto chosen = chooseFormat(path, writable);
    if (const auto* format = std::get_if<PictureFormat>(&chosen))
        return *format;
    // For "a.gif" the message starts with: unsupported file extension ".gif".
    const auto& unsupported = std::get<UnsupportedExtension>(chosen);
    return "unsupported file extension \"." + unsupported.extension + "\"; supported: " + unsupported.supported;
}

std::string_view pictureCreator() { return "Kurvix " KURVIX_VERSION; }

}  // namespace kurvix
