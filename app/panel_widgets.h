// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <array>

#include "input/controls.h"

class QLineEdit;
class QWidget;

namespace kurvix {

class Drawing;
class FormCore;
class WindowServices;

// A font with Chinese glyphs, whichever of the common ones is installed.
QFont interfaceFont(int pixelSize);

// The input panel's widgets, made from the controls' table on the client
// area. They only mirror the panel's state: the user's typing, clicks and
// stepping keys go to the core, and the texts and visibility the commands
// set come back through mirror().
class PanelWidgets final {
public:
    PanelWidgets(Drawing& drawing, QWidget& clientArea, WindowServices& window);

    QWidget& control(ControlId id) { return *controls_[static_cast<std::size_t>(id)]; }
    void mirror(ControlId id);

private:
    void build(QWidget& clientArea);
    void orderTabs();
    void connectEdit(ControlId id, QLineEdit& edit);
    void stepField(ControlId id, int units);
    void showPanel(bool shown);

    Drawing& drawing_;
    FormCore& core_;
    QWidget& clientArea_;
    WindowServices& window_;
    std::array<QWidget*, kControlCount> controls_{};
};

}  // namespace kurvix
