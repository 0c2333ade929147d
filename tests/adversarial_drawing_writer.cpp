// SPDX-License-Identifier: MIT
// Writes one of the adversarial drawings to standard output, for the tests
// that run the programs on it: `changing-sizes COMMANDS` or
// `largest-blanking`.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "adversarial_drawings.h"

int main(int argc, char** argv)
{
    using namespace kurvix::testing;
    const std::string_view kind = argc > 1 ? argv[1] : "";
    std::string text;
    if (kind == "changing-sizes" && argc > 2)
        text = changingSizesDrawing(std::atoi(argv[2]));
    else if (kind == "largest-blanking")
        text = repeatedDrawing("size 65535 65535\n", "click N5", 2);
    else {
        std::fputs("usage: adversarial_drawing_writer changing-sizes COMMANDS | largest-blanking\n", stderr);
        return 1;
    }
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() ? 0 : 1;
}
