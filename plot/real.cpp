#include "plot/real.h"

#if !defined(__x86_64__) && !defined(__i386__)
#error "Kurvix needs the x87 FPU: its curves are defined by that unit's results"
#endif

namespace kurvix {

namespace {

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
    return "Invalid floating point operation";
}

// fsin and fcos reduce only arguments below 2^63; beyond, they leave the
// operand as it is and flag it, and such arguments count as giving 0.
constexpr long double kTrigArgumentLimit = 0x1p63L;

long double x87Sin(long double x)
{
    asm("fsin" : "+t"(x));
    return x;
}

long double x87Cos(long double x)
{
    asm("fcos" : "+t"(x));
    return x;
}

long double x87Ln(long double x)
{
    long double result;
    asm("fldln2\n\t"
        "fxch %%st(1)\n\t"
        "fyl2x"
        : "=t"(result)
        : "0"(x)
        : "st(1)");
    return result;
}

// e^x = 2^n * 2^f with y = x*log2(e), n = y rounded to nearest and f = y - n.
long double x87Exp(long double x)
{
    long double result;
    asm("fldl2e\n\t"
        "fmulp\n\t"            // y
        "fld %%st(0)\n\t"
        "frndint\n\t"          // n, y
        "fxch %%st(1)\n\t"
        "fsub %%st(1), %%st\n\t"  // f = y - n, n
        "f2xm1\n\t"
        "fld1\n\t"
        "faddp\n\t"            // 2^f, n
        "fscale\n\t"           // 2^f * 2^n, n
        "fstp %%st(1)"
        : "=t"(result)
        : "0"(x)
        : "st(1)", "st(2)");
    return result;
}

long double x87PiByArctan()
{
    long double quarterPi;
    asm("fld1\n\t"
        "fld1\n\t"
        "fpatan"
        : "=t"(quarterPi)
        :
        : "st(1)");
    return 4.0L * quarterPi;
}

void requireFitsInt64(long double integral)
{
    if (!(integral >= -0x1p63L && integral < 0x1p63L))
        raiseFault(FloatFault::InvalidOperation);
}

}  // namespace

FloatError::FloatError(FloatFault fault) : CommandError(faultMessage(fault)), fault_(fault) {}

void raiseFault(FloatFault fault) { throw FloatError(fault); }

Real sqrt(Real x)
{
    if (x.value() < 0.0L)
        raiseFault(FloatFault::InvalidOperation);
    return Real(std::sqrt(x.value()));
}

Real ln(Real x)
{
    if (x.value() < 0.0L)
        raiseFault(FloatFault::InvalidOperation);
    if (x.value() == 0.0L)
        raiseFault(FloatFault::DivisionByZero);
    return Real(x87Ln(x.value()));
}

Real exp(Real x)
{
    const long double result = x87Exp(x.value());
    if (std::isinf(result))
        raiseFault(FloatFault::Overflow);
    return Real(result);
}

Real sin(Real x)
{
    if (std::fabs(x.value()) >= kTrigArgumentLimit)
        return Real(0.0L);
    return Real(x87Sin(x.value()));
}

Real cos(Real x)
{
    if (std::fabs(x.value()) >= kTrigArgumentLimit)
        return Real(0.0L);
    return Real(x87Cos(x.value()));
}

double piAsDouble() { return storeAsDouble(Real(x87PiByArctan())); }

double storeAsDouble(Real x)
{
    const double stored = static_cast<double>(x.value());
    if (std::isinf(stored))
        raiseFault(FloatFault::Overflow);
    return stored;
}

std::int64_t roundToInt64(Real x)
{
    const long double integral = std::nearbyint(x.value());
    requireFitsInt64(integral);
    return static_cast<std::int64_t>(integral);
}

std::int64_t truncToInt64(Real x)
{
    const long double integral = std::trunc(x.value());
    requireFitsInt64(integral);
    return static_cast<std::int64_t>(integral);
}

}  // namespace kurvix
