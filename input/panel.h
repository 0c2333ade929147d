// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "input/controls.h"

namespace kurvix {

enum class FunctionKind;  // input/function_kind.h

struct ControlState {
    std::string text;
    bool visible = true;
};

// The state of the controls, toolkit-free, with the selected function kind,
// whose formula caption Label1 shows. A window mirrors it by listening to
// changes; the scenario runner prints it.
class Panel {
public:
    using ChangeListener = std::function<void(ControlId)>;

    // All the panel holds, to come back to later.
    struct Snapshot {
        std::array<ControlState, kControlCount> controls;
        std::optional<FunctionKind> selectedKind;
    };

    Panel();

    const std::string& text(ControlId id) const { return at(id).text; }
    bool visible(ControlId id) const { return at(id).visible; }
    // None at start and in the unit-length setting.
    std::optional<FunctionKind> selectedKind() const { return selectedKind_; }

    // Any control but Label1, which follows the selected kind.
    void setText(ControlId id, std::string_view text);
    void setVisible(ControlId id, bool visible);
    // Label1 then shows the kind's formula caption, or nothing.
    void setSelectedKind(std::optional<FunctionKind> kind);

    Snapshot snapshot() const { return {controls_, selectedKind_}; }
    // Back to a snapshot, changing only what differs, so that a window
    // mirrors no more than it must.
    void restore(const Snapshot& earlier);

    void setChangeListener(ChangeListener listener) { listener_ = std::move(listener); }

private:
    const ControlState& at(ControlId id) const { return controls_[static_cast<std::size_t>(id)]; }
    ControlState& at(ControlId id) { return controls_[static_cast<std::size_t>(id)]; }
    void changed(ControlId id) const;

    std::array<ControlState, kControlCount> controls_;
    std::optional<FunctionKind> selectedKind_;
    ChangeListener listener_;
};

}  // namespace kurvix
