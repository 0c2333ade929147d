// SPDX-License-Identifier: MIT
// Writes the changing-sizes drawing of COMMANDS commands to standard output,
// for the tests that run the programs on it.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "adversarial_drawings.h"

int main(int argc, char** argv)
{
    using namespace kurvix::testing;
    const std::string_view kind = argc > 1 ? argv[1] : "";
    if (kind != "changing-sizes" || argc < 3) {
        std::fputs("usage: adversarial_drawing_writer changing-sizes COMMANDS\n", stderr);
        return 1;
    }
    const std::string text = changingSizesDrawing(std::atoi(argv[2]));
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() ? 0 : 1;
}
