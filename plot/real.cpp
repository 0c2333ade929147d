// SPDX-License-Identifier: MIT
#include "plot/real.h"

namespace kurvix {

namespace {

// Turns a fault found by the checked arithmetic into a thrown FloatError whose message follows the
// kind of fault, and rounds the x87's pi to a double.
const char* faultMessage(FloatFault fault)
{
    switch (fault) {
    case FloatFault::InvalidOperation:
        return "Invalid floating point operation";
    case FloatFault::DivisionByZero:
        return "Floating point division by zero";
    case FloatFault::Overflow:
        return "Floating point overflow";
    }
    // Reached only by a value that is none of the enumerators.
    return "Invalid floating point operation";
}

}  // namespace

FloatError::FloatError(FloatFault fault) : CommandError(faultMessage(fault)), fault_(fault) {}

void raiseFault(FloatFault fault) { throw FloatError(fault); }

double piAsDouble() { return storeAsDouble(Real(x87::piByArctan())); }

}  // namespace kurvix
