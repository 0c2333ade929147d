// SPDX-License-Identifier: MIT
#pragma once

#include <array>

#include "input/panel.h"
#include "plot/picture.h"
#include "plot/pixel_rect.h"

namespace kurvix {

// The client area the window starts with.
inline constexpr PixelSize kStartingClientSize{633, 640};

struct ControlPlacement {
    ControlId id;
    PixelRect geometry;  // relative to the parent; labels size themselves to their caption
};

// In creation order: the show button first, so that the panel, made after it,
// lies above it and hides it while visible. Both lie on the client area; the
// panel's children follow.
inline constexpr std::array<ControlPlacement, kControlCount> kControlPlacements = {{
    {ControlId::Button3, {480, 584, 57, 33}},
    {ControlId::Panel1, {0, 560, 561, 65}},
    {ControlId::Label1, {100, 8, 4, 20}},
    {ControlId::Label2, {16, 8, 75, 13}},
    {ControlId::Label3, {14, 32, 9, 20}},
    {ControlId::Label4, {112, 32, 9, 20}},
    {ControlId::Label5, {208, 32, 8, 20}},
    {ControlId::Label6, {296, 32, 9, 20}},
    {ControlId::Edit1, {40, 32, 65, 21}},
    {ControlId::Edit2, {128, 32, 73, 21}},
    {ControlId::Button1, {400, 24, 65, 33}},
    {ControlId::Edit3, {224, 32, 65, 21}},
    {ControlId::Button2, {480, 24, 65, 33}},
    {ControlId::Edit4, {312, 32, 65, 21}},
}};

// The controls lying on the client area rather than on the panel.
constexpr bool liesOnClientArea(ControlId id) { return id == ControlId::Button3 || id == ControlId::Panel1; }

// Makes the controls lying on the client area cover the picture while the
// panel's state shows them.
void coverWithControls(Picture& picture, const Panel& panel);

}  // namespace kurvix
