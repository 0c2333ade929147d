// SPDX-License-Identifier: MIT
#include "app/dynamic_graph_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <optional>
#include <variant>

#include "app/canvas.h"
#include "app/utf8_text.h"
#include "app/window_services.h"
#include "drawing/dynamic_graph.h"
#include "input/function_kind.h"

namespace kurvix {

namespace {

// Asks for the range of one coefficient and plays the resulting curves on the drawing.
// DynamicGraph::ask prepares the dialog for the selected function kind and runs it; the dialog's
// accept turns the typed texts into a list of values or refuses them and stays open.
// DynamicGraph::play then reads the values, field, pause and mode back from the same dialog
// object, so it needs one that has been accepted. The dialog is kept between graphs, and the
// offered coefficients and the separator are therefore set anew before each showing.
constexpr int kLongestPauseMilliseconds = 10'000;
constexpr int kStartingPauseMilliseconds = 500;

// Index 0 gives "a", index 3 gives "d".
QString coefficientName(std::size_t index) { return QString(QChar(u'a' + static_cast<char16_t>(index))); }

}  // namespace

DynamicGraphDialog::DynamicGraphDialog(QWidget* parent, WindowServices& window)
    : QDialog(parent),
      window_(window),
      coefficient_(new QComboBox(this)),
      from_(new QLineEdit(QStringLiteral("0.5"), this)),
      to_(new QLineEdit(QStringLiteral("3"), this)),
      stepOrCount_(new QComboBox(this)),
      stepOrCountText_(new QLineEdit(QStringLiteral("0.5"), this)),
      pause_(new QSpinBox(this)),
      family_(new QRadioButton(QStringLiteral("保留每条曲线（曲线族）"), this)),
      moving_(new QRadioButton(QStringLiteral("只显示当前曲线（动画）"), this))
{
    setWindowTitle(QStringLiteral("动态作图"));
    // The order matters: accept() takes index 1 to mean a number of curves and anything else a
    // step.
    stepOrCount_->addItems({QStringLiteral("步长"), QStringLiteral("曲线条数")});
    // The range comes before the value, because a QSpinBox starts with a maximum of 99 and would
    // cut 500 down to it.
    pause_->setRange(0, kLongestPauseMilliseconds);
    pause_->setSingleStep(100);
    pause_->setValue(kStartingPauseMilliseconds);
    pause_->setSuffix(QStringLiteral(" 毫秒"));
    // Radio buttons with the same parent exclude each other, so keepsEach() needs to look at
    // family_ alone.
    moving_->setChecked(true);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("系数"), coefficient_);
    form->addRow(QStringLiteral("从"), from_);
    form->addRow(QStringLiteral("到"), to_);
    // The combo box takes the place of the row's label, so its choice says what the text beside it
    // means.
    form->addRow(stepOrCount_, stepOrCountText_);
    form->addRow(QStringLiteral("每条曲线后暂停"), pause_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("开始"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &DynamicGraphDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DynamicGraphDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(moving_);
    layout->addWidget(family_);
    layout->addWidget(buttons);
}

void DynamicGraphDialog::offerCoefficients(int fieldCount)
{
    // Read before clear(), which resets the index to -1. With two fields, a former choice of 1
    // stays, while 3 falls back to 0, as does the -1 of the first call.
    const int chosen = coefficient_->currentIndex();
    coefficient_->clear();
    for (int i = 0; i < fieldCount; ++i)
        coefficient_->addItem(coefficientName(static_cast<std::size_t>(i)));
    coefficient_->setCurrentIndex(chosen >= 0 && chosen < fieldCount ? chosen : 0);
}

ControlId DynamicGraphDialog::field() const
{
    // An empty combo box has index -1, which is raised to 0 so that it does not wrap to a huge
    // unsigned index.
    return kCoefficientFields.at(static_cast<std::size_t>(std::max(coefficient_->currentIndex(), 0)));
}

bool DynamicGraphDialog::keepsEach() const { return family_->isChecked(); }

void DynamicGraphDialog::accept()
{
    const DynamicGraphRange range{from_->text().toStdString(), to_->text().toStdString(),
                                  stepOrCountText_->text().toStdString(), stepOrCount_->currentIndex() == 1};
    const auto values = dynamicGraphValues(range, separator_);
    // The string alternative is the reason for a refusal. Returning without QDialog::accept()
    // keeps the dialog open with the typed texts, and values_ unchanged.
    if (const auto* refusal = std::get_if<std::string>(&values)) {
        window_.showError(fromUtf8(*refusal));
        return;
    }
    values_ = std::get<std::vector<std::string>>(values);
    QDialog::accept();
}

DynamicGraph::DynamicGraph(Canvas& canvas, Drawing& drawing, WindowServices& window)
    : QObject(&canvas),
      canvas_(canvas),
      drawing_(drawing),
      window_(window)
{
}

DynamicGraphDialog& DynamicGraph::dialog()
{
    // Parented to the window, which deletes it; the raw pointer here does not own it.
    if (!dialog_)
        dialog_ = new DynamicGraphDialog(canvas_.window(), window_);
    return *dialog_;
}

void DynamicGraph::ask()
{
    // The kind "ok" would plot now; the unit-length setting leaves none.
    const std::optional<FunctionKind> kind = drawing_.core().panel().selectedKind();
    if (!kind) {
        window_.showMessage(QStringLiteral("请先在“作图”菜单中选择函数类型，再作动态图。"));
        return;
    }
    DynamicGraphDialog& asked = dialog();
    // The selected kind may differ from last time, and with it the number of coefficients.
    asked.offerCoefficients(kindInfo(*kind).fieldCount);
    asked.setDecimalSeparator(drawing_.core().decimalSeparator());
    if (asked.exec() == QDialog::Accepted)
        play();
}

void DynamicGraph::play()
{
    DynamicGraphDialog& accepted = dialog();
    const int pause = accepted.pause().value();
    // CommandAbandoned leaves this block at once, skipping both the repaint and the box about
    // refused values.
    try {
        // Returns once the graph has ended, so the lambda may capture the local pause by
        // reference.
        const DynamicGraphOutcome outcome = playDynamicGraph(drawing_, accepted.field(), accepted.values(),
                                                             accepted.keepsEach(), [&] { return window_.pauseUnlessEscaped(pause); });
        canvas_.update();
        if (!outcome.refused.empty())
            window_.showError(fromUtf8(refusedValuesText(accepted.coefficient().currentText().toStdString(), outcome.refused)));
    } catch (const CommandAbandoned&) {
        // The window closed: the graph ends where it is.
    }
}

}  // namespace kurvix
