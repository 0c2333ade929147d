// SPDX-License-Identifier: MIT
// Writes one of the adversarial drawings to standard output, for the tests
// and the measurements that run the programs on it:
//   changing-sizes COMMANDS      the client area growing, the axes each time
//   blankings COMMANDS           blanking again and again
//   largest-axes COMMANDS        the axes again and again at the largest sides
//   axes-then-ellipses AXES N    the axes on new tiles, then N vast ellipses
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "adversarial_drawings.h"

namespace {

std::string drawingOf(std::string_view kind, int argc, char** argv)
{
    using namespace kurvix::testing;
    const int count = argc > 2 ? std::atoi(argv[2]) : -1;
    if (count < 0)
        return {};
    if (kind == "changing-sizes")
        return changingSizesDrawing(count);
    if (kind == "blankings")
        return repeatedDrawing("", "click N5", count);
    if (kind == "largest-axes")
        return repeatedDrawing("size 65535 65535\n", "click N3", count);
    if (kind == "axes-then-ellipses" && argc > 3)
        return axesThenEllipsesDrawing(count, std::atoi(argv[3]));
    return {};
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string text = drawingOf(argc > 1 ? argv[1] : "", argc, argv);
    if (text.empty()) {
        std::fputs("usage: adversarial_drawing_writer changing-sizes|blankings|largest-axes COMMANDS\n"
                   "       adversarial_drawing_writer axes-then-ellipses AXES ELLIPSES\n",
                   stderr);
        return 1;
    }
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() ? 0 : 1;
}
