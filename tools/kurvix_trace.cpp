// SPDX-License-Identifier: MIT
// kurvix-trace: plays a scripted session of Kurvix without a window and prints
// every pixel, box and pause the program produces.

#include <iostream>

#include "tools/scenario_runner.h"
#include "tools/trace_help.h"

int main(int argc, char* argv[])
{
    if (const auto status = kurvix::answerHelpOrVersion(kurvix::kTraceProgram, argc, argv, std::cout))
        return *status;
    if (const auto status = kurvix::rejectArguments(kurvix::kTraceProgram, argc, argv, std::cerr))
        return *status;
    std::ios::sync_with_stdio(false);
    const int status = kurvix::runScenario(std::cin, std::cout, std::cerr);
    std::cout.flush();
    return status;
}
