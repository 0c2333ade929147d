// SPDX-License-Identifier: MIT
#include "app/backing_store_guard.h"

#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QResizeEvent>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <limits>
#include <memory>
#include <new>

namespace kurvix {

namespace {

constexpr std::uint64_t kBytesPerPixel = 4;
// 8192 × 8192 pixels, 256 MiB: more than the largest desktops show (an 8K
// screen has 33 million pixels), and still painted whole in about a second.
// The image of a larger window takes memory and time in proportion, for
// pixels no screen shows.
constexpr std::uint64_t kLargestImageBytes =
    std::uint64_t{kLargestImageSide} * kLargestImageSide * kBytesPerPixel;

std::uint64_t imageBytes(QSize size, qreal devicePixelRatio)
{
    const auto side = [&](int length) { return static_cast<std::uint64_t>(std::ceil(length * devicePixelRatio)); };
    return side(size.width()) * side(size.height()) * kBytesPerPixel;
}

QSize scaled(QSize size, double factor)
{
    return {static_cast<int>(size.width() * factor), static_cast<int>(size.height() * factor)};
}

// The window's image was asked for and could not be had.
bool hasNoImage(const QWidget& widget)
{
    QBackingStore* store = widget.window()->backingStore();
    const QPaintDevice* device = store ? store->paintDevice() : nullptr;
    return device && device->devType() == QInternal::Image && static_cast<const QImage*>(device)->isNull();
}

}  // namespace

bool canAllocateNow(std::uint64_t bytes)
{
    if (bytes > std::numeric_limits<std::size_t>::max())
        return false;
    return std::unique_ptr<char[]>(new (std::nothrow) char[static_cast<std::size_t>(bytes)]) != nullptr;
}

QSize backedSize(QSize requested, qreal devicePixelRatio, const AllocationProbe& canAllocate)
{
    const auto fits = [&](QSize size) {
        const std::uint64_t bytes = imageBytes(size, devicePixelRatio);
        return bytes <= kLargestImageBytes && canAllocate(2 * bytes);
    };
    if (fits(requested))
        return requested;
    // Both sides shrink by one factor, found by halving the interval; twenty
    // steps leave it within a millionth.
    double fitting = 0;
    double tooLarge = 1;
    for (int step = 0; step < 20; ++step) {
        const double middle = (fitting + tooLarge) / 2;
        (fits(scaled(requested, middle)) ? fitting : tooLarge) = middle;
    }
    return scaled(requested, fitting);
}

BackingStoreGuard::BackingStoreGuard(QObject* parent, AllocationProbe canAllocate)
    : QObject(parent), canAllocate_(std::move(canAllocate))
{
}

bool BackingStoreGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched->isWindowType()) {
        auto* window = static_cast<QWindow*>(watched);
        const QSize requested = static_cast<QResizeEvent*>(event)->size();
        const QSize bound = backedSize(requested, window->devicePixelRatio(), canAllocate_);
        if (!bound.isEmpty() && bound != requested) {
            window->resize(bound);
            return true;
        }
    } else if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        return hasNoImage(*static_cast<QWidget*>(watched));
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kurvix
