// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QSize>
#include <cstdint>
#include <functional>

namespace kurvix {

// The longest side of the largest image the program makes of a window or of
// its client area: 8192 × 8192 pixels is 256 MiB.
inline constexpr int kLargestImageSide = 8192;

// Whether the program can have a block of memory of that many bytes now.
using AllocationProbe = std::function<bool(std::uint64_t bytes)>;

// The largest size, no larger than `requested` and of its proportions, whose
// backing store (4 bytes a device pixel, at `devicePixelRatio`) the toolkit
// can have: no more than 256 MiB (8192 × 8192 pixels), and twice that room
// free in memory, so that painting it leaves the rest of the program room as
// well. `requested` itself when it fits; empty when not even
// a sliver of it does, as when memory has run out.
QSize backedSize(QSize requested, qreal devicePixelRatio, const AllocationProbe& canAllocate);

// Asks the system for the bytes and gives them back at once, untouched.
bool canAllocateNow(std::uint64_t bytes);

// Keeps every window of the program within what its backing store can have.
// Installed on the application, it sees a window's new size before the
// toolkit sizes the window's image to it: a size too large for that image
// (the X server takes any size a program such as `xdotool windowsize` asks
// for) is not passed on, and the window is sent back to the largest size that
// fits. Should an image still fail, no widget is asked to paint into it, for
// a line edit painting its caret into no image crashes the toolkit; the
// window shows again once it has an image.
class BackingStoreGuard final : public QObject {
public:
    explicit BackingStoreGuard(QObject* parent = nullptr, AllocationProbe canAllocate = canAllocateNow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AllocationProbe canAllocate_;
};

}  // namespace kurvix
