// SPDX-License-Identifier: MIT
#include "tools/vector_picture.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <stdexcept>
#include <vector>

#include "form/picture_formats.h"
#include "plot/pixel_runs.h"

namespace kurvix {

namespace {

// cairo keeps coordinates in 24.8 fixed point.
constexpr std::int32_t kLargestSide = (1 << 23) - 1;

using SurfacePointer = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using ContextPointer = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length)
{
    try {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    } catch (const std::bad_alloc&) {
        return CAIRO_STATUS_NO_MEMORY;
    } catch (const std::length_error&) {
        return CAIRO_STATUS_NO_MEMORY;
    }
    return CAIRO_STATUS_SUCCESS;
}

SurfacePointer documentSurface(VectorFormat format, double width, double height, std::string& out)
{
    if (format == VectorFormat::pdf) {
        SurfacePointer surface(cairo_pdf_surface_create_for_stream(appendToString, &out, width, height),
                               &cairo_surface_destroy);
        const std::string title(kPictureTitle);
        const std::string creator(pictureCreator());
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, creator.c_str());
        return surface;
    }
    SurfacePointer surface(cairo_svg_surface_create_for_stream(appendToString, &out, width, height),
                           &cairo_surface_destroy);
    // Pixels, not points: a viewer shows one unit as one pixel.
    cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PX);
    return surface;
}

void setColor(cairo_t* context, Argb color)
{
    cairo_set_source_rgb(context, ((color >> 16) & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0,
                         (color & 0xFF) / 255.0);
}

// Runs never overlap, so the order of the colours does not show. In a PDF
// each run is filled alone: renderers fit a lone rectangle to the pixel grid,
// where a path of many would bleed into the pixels beside it. An SVG takes
// one path a colour, which keeps it small.
void drawRuns(cairo_t* context, const std::map<Argb, std::vector<PixelRun>>& runsByColor, VectorFormat format)
{
    for (const auto& [color, runs] : runsByColor) {
        setColor(context, color);
        for (const PixelRun& run : runs) {
            cairo_rectangle(context, run.left, run.top, run.length, 1);
            if (format == VectorFormat::pdf)
                cairo_fill(context);
        }
        cairo_fill(context);
    }
}

// cairo's SVG surface has no title of its own: the title and the maker go in
// right after the opening tag, where SVG keeps them.
void recordTitle(std::string& svg)
{
    const std::size_t root = svg.find("<svg");
    const std::size_t end = root == std::string::npos ? root : svg.find('>', root);
    if (end == std::string::npos)
        return;
    svg.insert(end + 1, "\n<title>" + std::string(kPictureTitle) + "</title>\n<desc>" +
                            std::string(pictureCreator()) + "</desc>");
}

std::string statusReason(cairo_status_t status)
{
    return status == CAIRO_STATUS_NO_MEMORY ? std::strerror(ENOMEM) : cairo_status_to_string(status);
}

}  // namespace

std::optional<std::string> encodeVectorPicture(const Picture& picture, Argb background, VectorFormat format,
                                               std::string& out)
{
    const std::int32_t width = picture.clientWidth();
    const std::int32_t height = picture.clientHeight();
    if (width == 0 || height == 0)
        return "the client area is empty";
    if (width > kLargestSide || height > kLargestSide)
        return "the client area is larger than " + std::to_string(kLargestSide) + " pixels a side";
    out.clear();
    cairo_status_t status = CAIRO_STATUS_SUCCESS;
    try {
        const auto runs = pixelRunsByColor(picture, background);
        SurfacePointer surface = documentSurface(format, width, height, out);
        ContextPointer context(cairo_create(surface.get()), &cairo_destroy);
        setColor(context.get(), background);
        cairo_rectangle(context.get(), 0, 0, width, height);
        cairo_fill(context.get());
        drawRuns(context.get(), runs, format);
        status = cairo_status(context.get());
        context.reset();
        cairo_surface_finish(surface.get());
        if (status == CAIRO_STATUS_SUCCESS)
            status = cairo_surface_status(surface.get());
    } catch (const std::bad_alloc&) {
        status = CAIRO_STATUS_NO_MEMORY;
    }
    if (status != CAIRO_STATUS_SUCCESS)
        return statusReason(status);
    if (format == VectorFormat::svg)
        recordTitle(out);
    return std::nullopt;
}

}  // namespace kurvix
