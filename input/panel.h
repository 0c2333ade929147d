// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "input/controls.h"

namespace kurvix {

struct ControlState {
    std::string text;
    bool visible = true;
};

// The state of the controls, toolkit-free. A window mirrors it by listening to
// changes; the scenario runner prints it.
class Panel {
public:
    using ChangeListener = std::function<void(ControlId)>;

    Panel();

    const std::string& text(ControlId id) const { return at(id).text; }
    bool visible(ControlId id) const { return at(id).visible; }

    void setText(ControlId id, std::string_view text);
    void setVisible(ControlId id, bool visible);

    void setChangeListener(ChangeListener listener) { listener_ = std::move(listener); }

private:
    const ControlState& at(ControlId id) const { return controls_[static_cast<std::size_t>(id)]; }
    ControlState& at(ControlId id) { return controls_[static_cast<std::size_t>(id)]; }
    void changed(ControlId id) const;

    std::array<ControlState, kControlCount> controls_;
    ChangeListener listener_;
};

}  // namespace kurvix
