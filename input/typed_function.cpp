// SPDX-License-Identifier: MIT
#include "input/typed_function.h"

namespace kurvix {

bool TypedFunction::namesParameter(int index) const
{
    return index >= 0 && index < 4 && (namedParameters_ & (1u << index)) != 0;
}

std::optional<long double> TypedFunction::valueAt(long double, const Coefficients&) const
{
    return std::nullopt;
}

TypedFunction parseTypedFunction(std::string_view, char)
{
    throw CommandError("not yet");
}

template <typename Number>
void plotTypedFunction(const BasicPlotFrame<Number>&, const TypedFunction&, const Coefficients&)
{
}

template void plotTypedFunction(const PlotFrame&, const TypedFunction&, const Coefficients&);
template void plotTypedFunction(const UncheckedPlotFrame&, const TypedFunction&, const Coefficients&);

}  // namespace kurvix
