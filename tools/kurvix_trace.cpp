// kurvix-trace: plays a scripted session of Kurvix without a window and prints
// every pixel, box and pause the program produces.

#include <iostream>

#include "app/command_line.h"
#include "plot/x87_instructions.h"
#include "tools/scenario_runner.h"

int main(int argc, char* argv[])
{
    if (!kurvix::x87::useExtendedPrecisionRoundingToNearest()) {
        std::cerr << "kurvix-trace: the x87 unit cannot be set to a 64-bit mantissa\n";
        return 1;
    }
    if (const auto status = kurvix::answerHelpOrVersion(kurvix::Program::trace, argc, argv, std::cout))
        return *status;
    if (const auto status = kurvix::rejectArguments(kurvix::Program::trace, argc, argv, std::cerr))
        return *status;
    std::ios::sync_with_stdio(false);
    const int status = kurvix::runScenario(std::cin, std::cout, std::cerr);
    std::cout.flush();
    return status;
}
