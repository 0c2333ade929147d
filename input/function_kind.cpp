// SPDX-License-Identifier: MIT
#include "input/function_kind.h"

#include <cstddef>

namespace kurvix {

const FunctionKindInfo& kindInfo(FunctionKind kind)
{
    // Row i holds the kind whose value is i, as the header's static_assert checks, so Typed (11)
    // finds the twelfth row.
    return kFunctionKinds[static_cast<std::size_t>(kind)];
}

void selectKind(Panel& panel, FunctionKind kind)
{
    const FunctionKindInfo& info = kindInfo(kind);
    panel.setSelectedKind(kind);
    // Hiding a field leaves its text in place, to show again with a later kind.
    panel.setVisible(ControlId::Label5, info.showsC);
    panel.setVisible(ControlId::Edit3, info.showsC);
    panel.setVisible(ControlId::Label6, info.showsD);
    panel.setVisible(ControlId::Edit4, info.showsD);
    panel.setVisible(kFormulaField, hasTypedFormula(info));
}

}  // namespace kurvix
