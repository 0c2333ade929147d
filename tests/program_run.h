// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kurvix::testing {

// What a program printed and how it ended.
struct ProgramRun {
    int exitStatus = -1;
    std::string out;
    std::string errors;
};

// Runs `program` with `arguments` (words split as the platform's shell splits
// them), `input` on its standard input and the environment variables
// `unset` taken away, and waits for it to end.
ProgramRun runProgram(const std::string& program, const std::string& arguments, std::string_view input,
                      std::initializer_list<const char*> unset = {});

// A new empty file in the temporary folder, its name starting with `stem`.
std::filesystem::path temporaryFile(std::string_view stem);

}  // namespace kurvix::testing
