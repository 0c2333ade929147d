// SPDX-License-Identifier: MIT
// A typed function as the plot command runs it (the text parsed, the fields it
// names converted, the sweep) against the sine kind's command on the same
// window; a text of 1000 characters of the grammar's operations parsed and
// plotted; and the parser alone on the longest texts, hostile ones included.

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

#include "bench/benchmark_window.h"
#include "bench/benchmarks.h"
#include "bench/kind_cases.h"
#include "input/number_conversion.h"
#include "input/plot_command.h"
#include "input/typed_function.h"
#include "input/unit_length_setting.h"

namespace kurvix::bench {

namespace {

constexpr double kGoal = 2.0;

const KindCase& sineCase()
{
    return *std::find_if(kKindCases.begin(), kKindCases.end(),
                         [](const KindCase& kindCase) { return kindCase.kind == FunctionKind::Sine; });
}

// What "ok" does for a typed function: the text first, then the fields it names, then the sweep.
void plotTyped(const std::string& text, const KindCase& fields, Surface& surface)
{
    const TypedFunction function = parseTypedFunction(text, '.');
    Coefficients parameters;
    double* const values[] = {&parameters.a, &parameters.b, &parameters.c, &parameters.d};
    for (int k = 0; k < 4; ++k)
        if (function.namesParameter(k))
            *values[k] = parseFloatField(fields.sampleFields[static_cast<std::size_t>(k)], '.');
    plotTypedFunction(PlotFrame::centredOn(surface, kStartingUnitLength), function, parameters);
}

void typedSineOnCanvas(benchmark::State& state)
{
    const std::unique_ptr<TForm1> window = openWindow();
    for (auto _ : state)
        plotTyped("a*sin(b*x+c*pi)+d", sineCase(), window->canvas());
}

void sineKindOnCanvas(benchmark::State& state)
{
    const std::unique_ptr<TForm1> window = openWindow();
    enter(sineCase(), window->core().panel());
    for (auto _ : state)
        window->core().invokeClick("Button1");
}

// Every operation of the grammar, again and again, blanks filling the text to 1000 characters.
std::string longestExpression()
{
    const std::string operations =
        "a*sin(b*x+c*pi)-|x|/2+x^2-2x^3+sqrt(|x|)+cbrt(x)+ln(x^2+1)-lg(|x|+1)+log(2,x^2+1)+exp(-x^2)"
        "+abs(x)sgn(x)+floor(x)-ceil(x)+asin(x/16)+acos(x/16)+atan(x)+tan(x)+cos(x)+if(-1<x<=1,x,-x)+e";
    std::string text = operations;
    while (text.size() + 1 + operations.size() <= 1000)
        text += "+" + operations;
    text.resize(1000, ' ');
    return text;
}

void longestExpressionOnCanvas(benchmark::State& state)
{
    const std::unique_ptr<TForm1> window = openWindow();
    const std::string text = longestExpression();
    for (auto _ : state)
        plotTyped(text, sineCase(), window->canvas());
}

void parse(benchmark::State& state, const std::string& text)
{
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(parseTypedFunction(text, '.'));
        } catch (const CommandError& error) {
            benchmark::DoNotOptimize(error.message());
        }
    }
}

// Terms nested as deep as allowed, refused only at the last character.
std::string deepestNesting()
{
    const std::string deepest = std::string(100, '(') + "x" + std::string(100, ')');
    std::string text = deepest;
    while (text.size() + 1 + deepest.size() < 1000)
        text += "+" + deepest;
    text.resize(999, ' ');
    return text + ")";
}

std::string randomBytes()
{
    std::mt19937 random(30);
    std::string text(1000, '\0');
    for (char& c : text)
        c = static_cast<char>(std::uniform_int_distribution<int>(1, 126)(random));
    return text;
}

}  // namespace

std::vector<Comparison> registerTypedFunctionBenchmarks()
{
    benchmark::RegisterBenchmark("typed/sine/typed", typedSineOnCanvas)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("typed/sine/sine kind", sineKindOnCanvas)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("typed/1000 characters/plot", longestExpressionOnCanvas)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("typed/1000 characters/parse", parse, longestExpression())
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("typed/1000 characters/parse nested", parse, deepestNesting())
        ->Unit(benchmark::kMicrosecond);
    // Printable bytes that do get past the first character now and then.
    benchmark::RegisterBenchmark("typed/1000 characters/parse random bytes", parse, randomBytes())
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("typed/1000 characters/parse numbers", parse,
                                 [] {
                                     std::string numbers = "1";
                                     while (numbers.size() < 998)
                                         numbers += "+1";
                                     return numbers;
                                 }())
        ->Unit(benchmark::kMicrosecond);
    return {{"typed/sine", "typed/sine/typed", "typed/sine/sine kind", kGoal}};
}

}  // namespace kurvix::bench
