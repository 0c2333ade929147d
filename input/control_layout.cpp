// SPDX-License-Identifier: MIT
#include "input/control_layout.h"

namespace kurvix {

void coverWithControls(Picture& picture, const Panel& panel)
{
    for (const ControlPlacement& placement : kControlPlacements)
        if (liesOnClientArea(placement.id))
            picture.addCover(placement.geometry, [&panel, id = placement.id] { return panel.visible(id); });
}

}  // namespace kurvix
