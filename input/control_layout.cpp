// SPDX-License-Identifier: MIT
#include "input/control_layout.h"

namespace kurvix {

// Registers each control lying directly on the client area as a cover whose callback reads the
// panel by reference, so the panel must outlive it.
void coverWithControls(Picture& picture, const Panel& panel)
{
    for (const ControlInfo& control : kControls)
        if (control.parent == ControlParent::ClientArea)
            picture.addCover(control.geometry, [&panel, id = control.id] { return panel.visible(id); });
}

}  // namespace kurvix
