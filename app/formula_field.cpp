// SPDX-License-Identifier: MIT
#include "app/formula_field.h"

#include <QEvent>
#include <QLineEdit>
#include <QObject>
#include <QString>
#include <QStringView>
#include <cstddef>

#include "drawing/coefficient_step.h"
#include "form/form_core.h"

namespace kurvix {

namespace {

// The core counts a caret in characters, the field in UTF-16 code units: a
// character beyond the Basic Multilingual Plane takes two.
std::size_t charactersBefore(const QString& text, int codeUnits)
{
    return static_cast<std::size_t>(QStringView(text).left(codeUnits).toUcs4().size());
}

int codeUnitsBefore(const QString& text, std::size_t characters)
{
    int units = 0;
    for (std::size_t counted = 0; counted < characters && units < text.size(); ++counted)
        units += text.at(units).isHighSurrogate() && units + 1 < text.size() ? 2 : 1;
    return units;
}

}  // namespace

QString formulaFieldTip(char decimalSeparator)
{
    // Under a comma separator "if(x < 0, -x, x^2)" reads "0, -x" as a number
    // cut short, so the examples show the separator the field is read with.
    const QString between = decimalSeparator == ',' ? QStringLiteral(";") : QStringLiteral(",");
    return QStringLiteral(
               "输入 x 的函数，a、b、c、d 是参数，取自下面的输入框。\n"
               "运算：+ - * / ^，|…| 是绝对值，乘号可省略（2x、3sin(x)）。\n"
               "常数：pi、e。函数：sin cos tan asin acos atan sqrt cbrt abs sgn\n"
               "floor ceil ln lg exp log(底数%1 x) if(条件%1 值%1 否则的值)。\n"
               "小数点是逗号时，参数之间用 ; 分隔。\n"
               "例：a|x + b| + c    if(x < 0%1 -x%1 x^2)")
        .arg(between);
}

namespace {

// Opening a drawing can change the separator the fields are read with, so the
// tip is written afresh each time it is about to show.
class FormulaFieldTip final : public QObject {
public:
    FormulaFieldTip(QLineEdit& edit, const FormCore& core) : QObject(&edit), core_(core)
    {
        edit.setToolTip(formulaFieldTip(core.decimalSeparator()));
        edit.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip)
            static_cast<QLineEdit*>(watched)->setToolTip(formulaFieldTip(core_.decimalSeparator()));
        return false;
    }

private:
    const FormCore& core_;
};

}  // namespace

void explainFormulaField(QLineEdit& edit, const FormCore& core)
{
    new FormulaFieldTip(edit, core);
}

std::optional<std::string> stepNumberAtCaret(Drawing& drawing, QLineEdit& edit, int units)
{
    const FormulaStep step =
        stepNumberInFormula(drawing, charactersBefore(edit.text(), edit.cursorPosition()), units);
    edit.setCursorPosition(codeUnitsBefore(edit.text(), step.caret));
    return step.error;
}

}  // namespace kurvix
