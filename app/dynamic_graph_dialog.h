// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QObject>
#include <QString>
#include <string>
#include <vector>

#include "drawing/drawing.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace kurvix {

class Canvas;
class WindowServices;

// What a dynamic graph plays: one coefficient of the selected kind from a
// value to another, by a step or over a number of curves, with a pause
// between curves, each curve kept (a family) or replaced by the next (a
// moving curve). Refuses, with a box saying why, what would draw no curve or
// too many.
class DynamicGraphDialog final : public QDialog {
public:
    DynamicGraphDialog(QWidget* parent, WindowServices& window);

    // Offers the first `fieldCount` coefficients, keeping the one chosen
    // last where it still is one.
    void offerCoefficients(int fieldCount);
    // The separator the numbers are read with besides the point, and the
    // values written with: the one "ok" reads the fields with.
    void setDecimalSeparator(char separator) { separator_ = separator; }

    QComboBox& coefficient() { return *coefficient_; }
    QLineEdit& from() { return *from_; }
    QLineEdit& to() { return *to_; }
    QComboBox& stepOrCount() { return *stepOrCount_; }
    QLineEdit& stepOrCountText() { return *stepOrCountText_; }
    QSpinBox& pause() { return *pause_; }
    QRadioButton& family() { return *family_; }
    QRadioButton& moving() { return *moving_; }

    // After the dialog is accepted: the values, the field and the choices.
    const std::vector<std::string>& values() const { return values_; }
    ControlId field() const;
    bool keepsEach() const;

    void accept() override;

private:
    WindowServices& window_;
    QComboBox* coefficient_;
    QLineEdit* from_;
    QLineEdit* to_;
    QComboBox* stepOrCount_;
    QLineEdit* stepOrCountText_;
    QSpinBox* pause_;
    QRadioButton* family_;
    QRadioButton* moving_;
    std::vector<std::string> values_;
    char separator_ = '.';
};

// 动态作图… in the canvas's context menu (kContextMenu): the dialog, then the graph played
// with the window answering throughout, Escape stopping it, and one box at
// the end naming the values the kind refused.
class DynamicGraph final : public QObject {
public:
    DynamicGraph(Canvas& canvas, Drawing& drawing, WindowServices& window);

    // Made when first asked for, as the window starts faster without it; it
    // then keeps the user's choices from one graph to the next.
    DynamicGraphDialog& dialog();

    // Asks for the graph and plays it.
    void ask();
    // Plays what the accepted dialog holds.
    void play();

private:
    Canvas& canvas_;
    Drawing& drawing_;
    WindowServices& window_;
    DynamicGraphDialog* dialog_ = nullptr;
};

}  // namespace kurvix
