// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "drawing/drawing.h"
#include "input/control_layout.h"
#include "plot/picture.h"

namespace kurvix::testing {

// A window without a toolkit: its surface is the picture, and it notes the
// boxes it is asked to show.
class PictureHost final : public DrawingHost {
public:
    explicit PictureHost(TileAllocator& allocator = Picture::defaultAllocator()) : picture_(allocator)
    {
        picture_.setClientSize(kStartingClientSize);
    }

    Picture& surface() override { return picture_; }
    Picture& picture() override { return picture_; }
    void showMessage(std::string_view text) override { boxes.emplace_back(text); }
    void showError(std::string_view text) override { boxes.emplace_back(text); }
    void pause(int) override {}
    void closeWindow() override {}

    std::vector<std::string> boxes;

private:
    Picture picture_;
};

}  // namespace kurvix::testing
