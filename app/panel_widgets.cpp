// SPDX-License-Identifier: MIT
#include "app/panel_widgets.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/field_stepping.h"
#include "app/formula_field.h"
#include "app/keyboard_access.h"
#include "app/pixel_geometry.h"
#include "app/utf8_text.h"
#include "app/window_services.h"
#include "drawing/coefficient_step.h"
#include "drawing/drawing.h"
#include "drawing/drawing_action.h"

namespace kurvix {

namespace {

// Builds the input panel's labels, fields, buttons and frame from the kControls table and keeps
// them in step with the core's panel state. The constructor creates and wires the widgets first
// and links the Tab order afterwards, since linking needs the stops to exist. Typing, clicks and
// steps travel outwards through signal handlers to the core or the drawing; text and visibility
// come back through mirror(), one control at a time. Both directions find a widget in controls_,
// indexed by ControlId, whose slots are null until build() fills them.
QWidget* createWidget(WidgetKind kind, QWidget* parent)
{
    switch (kind) {
    case WidgetKind::Label: {
        auto* label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case WidgetKind::Field: {
        auto* edit = new QLineEdit(parent);
        // What a drawing can hold; more is refused with a word (connectEdit).
        edit->setMaxLength(static_cast<int>(kLongestFieldText));
        return edit;
    }
    case WidgetKind::Button:
        return new QPushButton(parent);
    case WidgetKind::Panel:
        break;
    }
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setBackgroundRole(QPalette::Button);
    panel->setAutoFillBackground(true);
    return panel;
}

// The controls that Tab visits, in its order.
std::vector<ControlId> tabOrder()
{
    // Pointers into kControls are sorted rather than copies. A position of zero or less keeps a
    // control out: positions 3, 0 and 1 leave two stops, visited as 1, then 3.
    std::vector<const ControlInfo*> stops;
    for (const ControlInfo& control : kControls)
        if (control.tabPosition > 0)
            stops.push_back(&control);
    // This sort is not stable, so controls sharing a position would come out in unspecified order.
    std::ranges::sort(stops, {}, &ControlInfo::tabPosition);
    std::vector<ControlId> order;
    for (const ControlInfo* control : stops)
        order.push_back(control->id);
    return order;
}

}  // namespace

QFont interfaceFont(int pixelSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("Droid Sans Fallback")});
    font.setStyleHint(QFont::SansSerif);
    // Pixels rather than points, so the text does not grow with the screen's DPI while the
    // controls keep their pixel geometry.
    font.setPixelSize(pixelSize);
    return font;
}

// The signal handlers capture this but are tied to the client area, so this object must live for
// as long as the client area's widgets can send signals.
PanelWidgets::PanelWidgets(Drawing& drawing, QWidget& clientArea, WindowServices& window)
    : drawing_(drawing), core_(drawing.core()), clientArea_(clientArea), window_(window)
{
    build(clientArea);
    orderTabs();
}

void PanelWidgets::build(QWidget& clientArea)
{
    // The order of the table matters. Panel1 must come before the controls placed on it, and
    // Button3 before Panel1, because mirroring Panel1 runs showPanel(), which dereferences
    // Button3's slot.
    for (const ControlInfo& info : kControls) {
        const ControlId id = info.id;
        const bool onClientArea = info.parent == ControlParent::ClientArea;
        QWidget* widget = createWidget(info.widget, onClientArea ? &clientArea : &control(ControlId::Panel1));
        widget->setObjectName(fromUtf8(info.name));
        widget->setGeometry(toQRect(info.geometry));
        if (onClientArea)  // not the drawing area: no picture menu there
            widget->setContextMenuPolicy(Qt::PreventContextMenu);
        // A control of the window's own font size keeps the font it inherits.
        if (info.fontPixels != kWindowFontPixels)
            widget->setFont(interfaceFont(info.fontPixels));
        // Stored before the wiring and mirror() below, which reach the widget through control(id)
        // and would dereference null.
        controls_[static_cast<std::size_t>(id)] = widget;
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            connectEdit(id, *edit);
            passUndoToWindowWhenFieldHasNone(*edit);
            stepOnArrowsAndWheel(*edit, [this, id](int units) { stepField(id, units); });
            if (id == kFormulaField)
                explainFormulaField(*edit, core_);
        }
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            QObject::connect(button, &QPushButton::clicked, &clientArea, [this, id] { core_.click(controlName(id)); });
            clickOnEnter(*button);
        }
        mirror(id);
    }
}

void PanelWidgets::orderTabs()
{
    const std::vector<ControlId> order = tabOrder();
    // Links neighbours: stops A, B, C give the pairs A-B and B-C. Writing the bound as i + 1 keeps
    // an empty list from wrapping the unsigned size.
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(&control(order[i]), &control(order[i + 1]));
}

// Only the user's typing goes back into the panel; texts the commands set
// arrive through mirror(). Enter in a field presses "ok".
void PanelWidgets::connectEdit(ControlId id, QLineEdit& edit)
{
    // textEdited stays silent on setText(), so a text set by mirror() is not echoed into the
    // panel.
    QObject::connect(&edit, &QLineEdit::textEdited, &clientArea_,
                     [this, id](const QString& text) { core_.panel().setText(id, text.toStdString()); });
    // Button1 is looked up when Enter is pressed, not now: build() may still be on its way to
    // creating it.
    QObject::connect(&edit, &QLineEdit::returnPressed, &clientArea_,
                     [this] { static_cast<QPushButton&>(control(ControlId::Button1)).click(); });
    QObject::connect(&edit, &QLineEdit::inputRejected, &clientArea_, [&edit] {
        QToolTip::showText(edit.mapToGlobal(QPoint(0, edit.height())),
                           QStringLiteral("输入框最多 %1 个字符，多出的没有放进来").arg(kLongestFieldText), &edit);
    });
}

void PanelWidgets::stepField(ControlId id, int units)
{
    // Declared first so that it notes the focus before the step and gives it back last, after any
    // error box has closed.
    const FocusKept focus;
    const std::optional<std::string> error =
        isCoefficientField(id) ? stepCoefficient(drawing_, id, units)
                               : stepNumberAtCaret(drawing_, static_cast<QLineEdit&>(control(id)), units);
    if (error)
        window_.showError(fromUtf8(*error));
    // A replaced curve is undone in the picture, not drawn over.
    clientArea_.update();
}

// Reads the panel's text and visibility afresh, so calling it again is harmless. A plain frame
// matches none of the casts and takes only the visibility.
void PanelWidgets::mirror(ControlId id)
{
    QWidget& widget = control(id);
    const QString text = fromUtf8(core_.panel().text(id));
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        label->setText(text);
        // The label keeps its place from the table but takes the size of its new text.
        label->adjustSize();
    } else if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        if (edit->text() != text)  // keeps the cursor where the user is typing
            edit->setText(text);
    } else if (auto* button = qobject_cast<QPushButton*>(&widget)) {
        button->setText(text);
    }
    if (id == ControlId::Panel1)
        showPanel(core_.panel().visible(id));
    else
        widget.setVisible(core_.panel().visible(id));
}

// The show button lies under the shown panel, where the keyboard must not
// reach it. The hide and show buttons lie at one spot, so the focus passes
// from the one that was pressed to the other.
void PanelWidgets::showPanel(bool shown)
{
    // Taken before the panel is hidden, because hiding a widget moves the focus off it and its
    // children.
    QWidget* const focus = QApplication::focusWidget();
    // Read straight from the array, not through control(), because the slot can still be null
    // while build() mirrors Panel1.
    QWidget* const hideButton = controls_[static_cast<std::size_t>(ControlId::Button2)];
    QWidget& showButton = control(ControlId::Button3);
    const bool onToggle = focus && (focus == hideButton || focus == &showButton);
    showButton.setFocusPolicy(shown ? Qt::NoFocus : Qt::StrongFocus);
    control(ControlId::Panel1).setVisible(shown);
    // Comes last: the target has to be showing and accept focus by now. Hiding the panel passes
    // the focus to Button3, whose policy was restored above.
    if (onToggle)
        (shown ? *hideButton : showButton).setFocus(Qt::OtherFocusReason);
}

}  // namespace kurvix
