#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Adds a kind after the twelve, y = a, to a copy of the sources as a developer would:
# its enumerator and row in input/function_kind.h and its plotter in
# plot/polynomial_plotters.*, nothing else. Then builds kurvix-trace and the
# core tests from the copy and checks that the menu item selects the kind, "ok"
# draws it, and the benchmark's unchecked formula draws the same pixels.
#
#   tests/new_kind.sh SOURCE_TREE WORK_DIR BUILD_TREE
set -euo pipefail
source_tree=$1
work=$2
build_tree=$3
rm -rf "$work"
mkdir -p "$work"
copy=$work/source
mkdir "$copy"
# Not sources: git, the build trees, and the tree this test runs in, which
# may sit inside the sources under another name (Debian's obj-*) and holds the
# copy itself.
not_sources=(.git 'build*')
inside=$(realpath --relative-base="$source_tree" "$build_tree")
[[ $inside != /* && $inside != . ]] && not_sources+=("${inside%%/*}")
(cd "$source_tree" && tar "${not_sources[@]/#/--exclude=./}" -cf - .) | tar -xf - -C "$copy"

kinds=$copy/input/function_kind.h
sed -i '/^enum class FunctionKind {$/,/^};$/ s/^};$/    Constant,\n};/' "$kinds"
sed -i '/^inline constexpr std::array kFunctionKinds/,/^};$/ s/^};$/    FunctionKindInfo{FunctionKind::Constant, "constant", "N22", "N8", "常数函数", "y=a   ", false,\n                     false, 1, FixedFormula{plotConstant, plotConstant}, {"2", "", "", ""}},\n};/' "$kinds"
sed -i 's/^void plotCubic(.*);$/&\ntemplate <typename Number>\nvoid plotConstant(const BasicPlotFrame<Number>\& frame, const Coefficients\& k);/' \
  "$copy/plot/polynomial_plotters.h"
sed -i 's/^}  \/\/ namespace kurvix$//' "$copy/plot/polynomial_plotters.cpp"
cat >>"$copy/plot/polynomial_plotters.cpp" <<'PLOTTER'
template <typename Number>
void plotConstant(const BasicPlotFrame<Number>& frame, const Coefficients& k)
{
    frame.plotEachColumn([&](std::int32_t) {
        Number row = frame.cy;
        row -= frame.u() * k.a;
        return row;
    });
}

template void plotConstant(const PlotFrame&, const Coefficients&);
template void plotConstant(const UncheckedPlotFrame&, const Coefficients&);

}  // namespace kurvix
PLOTTER
changed=$(cd "$copy" && diff -rq "${not_sources[@]/#/--exclude=}" "$source_tree" . | sed -E 's/^Files [^ ]+ and \.\/([^ ]+) differ$/\1/' || true)
expected=$'input/function_kind.h\nplot/polynomial_plotters.cpp\nplot/polynomial_plotters.h'
if [[ $changed != "$expected" ]]; then
  echo "the new kind changed more than its row and its plotter:"
  echo "$changed"
  exit 1
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$copy" -B "$work/build" -G Ninja -DKURVIX_BUILD_WINDOW=OFF "${launcher[@]}" >"$work/configure.log"
cmake --build "$work/build" --target kurvix-trace kurvix_core_tests >"$work/build.log"

trace=$(printf 'click N22\nstate\nset Edit1 2\nclick Button1\n' | "$work/build/tools/kurvix-trace")
grep -qx 'control Label1 visible "y=a   "' <<<"$trace" || { echo "N22 does not select y = a"; exit 1; }
grep -qx 'control Edit3 hidden ""' <<<"$trace" || { echo "y = a shows the field c"; exit 1; }
grep -qx 'control Edit5 hidden ""' <<<"$trace" || { echo "y = a shows the typed function's field"; exit 1; }
# 601 columns at the row cy - u*a = 320 - 20*2.
points=$(grep -c '^pixel [0-9]* 280 red$' <<<"$trace")
[[ $points == 601 && $(grep -c '^pixel' <<<"$trace") == 601 ]] || { echo "y = 2 drew $points of 601 points"; exit 1; }
"$work/build/tests/kurvix_core_tests" --gtest_filter='*UncheckedFormulas*constant' --gtest_brief=1 |
  grep -q '1 test' || { echo "the benchmark has no case for y = a"; exit 1; }
echo "a new kind needed only its row and its plotter"
