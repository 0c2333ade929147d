// SPDX-License-Identifier: MIT
#include "tools/vector_picture.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <string_view>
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

std::string escapedXml(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

// cairo keeps the fonts its texts were set in, and fontconfig what it read
// to find them, until the program ends; both are handed back as it ends, so
// that a leak check at exit sees nothing left. Nothing else in the runner
// uses fontconfig.
struct FontsGivenBackAtExit {
    ~FontsGivenBackAtExit()
    {
        cairo_debug_reset_static_data();
        FcFini();
    }
};

// The view on a cairo context. An SVG's texts are kept aside as <text>
// elements, which cairo would write as glyph outlines; a PDF's and an
// image's are cairo's own, set in its monospaced face.
class CairoViewPainter final : public ViewPainter {
public:
    CairoViewPainter(cairo_t* context, bool textsAside) : context_(context), textsAside_(textsAside)
    {
        static const FontsGivenBackAtExit givenBack;
        cairo_select_font_face(context_, std::string(kFontFamily).c_str(), CAIRO_FONT_SLANT_NORMAL,
                               CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(context_, kFontPixelSize);
    }

    void fillRect(const PixelRect& rect, std::uint32_t rgb) override
    {
        colour(rgb);
        cairo_rectangle(context_, rect.left, rect.top, rect.width, rect.height);
        cairo_fill(context_);
    }
    void line(CurvePoint from, CurvePoint to, std::uint32_t rgb) override
    {
        colour(rgb);
        cairo_set_line_width(context_, 1);
        cairo_set_line_cap(context_, CAIRO_LINE_CAP_SQUARE);
        cairo_move_to(context_, from.x + 0.5, from.y + 0.5);
        cairo_line_to(context_, to.x + 0.5, to.y + 0.5);
        cairo_stroke(context_);
    }
    void text(const TextLabel& label) override
    {
        const PixelRect& box = label.box;
        const double room = box.width - 2.0 * kTextInset;
        if (textsAside_) {
            aside_ += "<text x=\"" + std::to_string(box.left + kTextInset) + "\" y=\"" +
                      std::to_string(box.top + kLineHeight - kBaselineRaise) +
                      "\" font-family=\"" + std::string(kFontFamily) + ", monospace\" font-size=\"" +
                      std::to_string(kFontPixelSize) +
                      "\" textLength=\"" + std::to_string(static_cast<int>(room)) +
                      "\" lengthAdjust=\"spacingAndGlyphs\" fill=\"#" + hex(label.rgb) + "\">" +
                      escapedXml(label.text) + "</text>\n";
            return;
        }
        cairo_text_extents_t extents;
        cairo_text_extents(context_, label.text.c_str(), &extents);
        cairo_save(context_);
        colour(label.rgb);
        cairo_translate(context_, box.left + kTextInset, box.top + kLineHeight - kBaselineRaise);
        if (extents.x_advance > room)
            cairo_scale(context_, room / extents.x_advance, 1);
        cairo_move_to(context_, 0, 0);
        cairo_show_text(context_, label.text.c_str());
        cairo_restore(context_);
    }
    const std::string& textsAside() const { return aside_; }

private:
    static std::string hex(std::uint32_t rgb)
    {
        static constexpr char digits[] = "0123456789abcdef";
        std::string out(6, '0');
        for (int i = 5; i >= 0; --i, rgb >>= 4)
            out[static_cast<std::size_t>(i)] = digits[rgb & 0xF];
        return out;
    }
    void colour(std::uint32_t rgb) { setColor(context_, rgb); }

    cairo_t* context_;
    bool textsAside_;
    std::string aside_;
};

// The texts go in before the closing tag, over everything cairo drew.
void insertTexts(std::string& svg, const std::string& texts)
{
    const std::size_t end = svg.rfind("</svg>");
    if (end != std::string::npos)
        svg.insert(end, texts);
}

std::string statusReason(cairo_status_t status)
{
    return status == CAIRO_STATUS_NO_MEMORY ? std::strerror(ENOMEM) : cairo_status_to_string(status);
}

}  // namespace

std::optional<std::string> encodeVectorPicture(const Picture& picture, Argb background, VectorFormat format,
                                               std::string& out, const ViewScene* view)
{
    const std::int32_t width = picture.clientWidth();
    const std::int32_t height = picture.clientHeight();
    if (width == 0 || height == 0)
        return "the client area is empty";
    if (width > kLargestSide || height > kLargestSide)
        return "the client area is larger than " + std::to_string(kLargestSide) + " pixels a side";
    out.clear();
    cairo_status_t status = CAIRO_STATUS_SUCCESS;
    std::string texts;
    try {
        const auto runs = pixelRunsByColor(picture, background);
        SurfacePointer surface = documentSurface(format, width, height, out);
        ContextPointer context(cairo_create(surface.get()), &cairo_destroy);
        CairoViewPainter painter(context.get(), format == VectorFormat::svg);
        setColor(context.get(), background);
        cairo_rectangle(context.get(), 0, 0, width, height);
        cairo_fill(context.get());
        if (view)
            paintViewGrid(*view, painter);
        drawRuns(context.get(), runs, format);
        if (view) {
            paintViewCurves(*view, painter);
            paintViewTexts(*view, painter);
        }
        texts = painter.textsAside();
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
    if (format == VectorFormat::svg) {
        recordTitle(out);
        insertTexts(out, texts);
    }
    return std::nullopt;
}

std::optional<std::string> rasteriseViewPicture(const Picture& picture, const ViewScene& view, Argb background,
                                                std::vector<Argb>& pixels)
{
    const std::int32_t width = picture.clientWidth();
    const std::int32_t height = picture.clientHeight();
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, width);
    if (width == 0 || height == 0 || stride < 0)
        return "the client area is empty or too large";
    try {
        pixels.assign(static_cast<std::size_t>(stride / 4) * static_cast<std::size_t>(height), 0);
        rasteriseView(picture, view, background, {0, 0, width, height}, pixels.data(),
                      static_cast<std::size_t>(stride / 4));
    } catch (const std::bad_alloc&) {
        return statusReason(CAIRO_STATUS_NO_MEMORY);
    }
    // cairo's RGB24 is a 32-bit word a pixel, 0x..RRGGBB: the picture's own.
    SurfacePointer surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                               CAIRO_FORMAT_RGB24, width, height, stride),
                           &cairo_surface_destroy);
    ContextPointer context(cairo_create(surface.get()), &cairo_destroy);
    CairoViewPainter painter(context.get(), false);
    paintViewTexts(view, painter);
    cairo_status_t status = cairo_status(context.get());
    context.reset();
    cairo_surface_flush(surface.get());
    if (status != CAIRO_STATUS_SUCCESS)
        return statusReason(status);
    if (stride / 4 != width) {
        for (std::int32_t y = 1; y < height; ++y)
            std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * (stride / 4), width,
                        pixels.begin() + static_cast<std::ptrdiff_t>(y) * width);
        pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    }
    for (Argb& pixel : pixels)
        pixel = opaque(pixel);
    return std::nullopt;
}

}  // namespace kurvix
