// kurvix-trace: plays a scripted session of Kurvix without a window and prints
// every pixel, box and pause the program produces.

#include <iostream>

#include "tools/scenario_runner.h"

int main()
{
    std::ios::sync_with_stdio(false);
    const int status = kurvix::runScenario(std::cin, std::cout, std::cerr);
    std::cout.flush();
    return status;
}
