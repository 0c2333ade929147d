// SPDX-License-Identifier: MIT
#pragma once

// The command line of both programs: --help and --version, "--" ending the
// options, and a one-line error for anything else. Free of Qt, so the window can answer before it
// opens a display.

#include <iosfwd>
#include <optional>
#include <string_view>

namespace kurvix {

// The name the desktop knows Kurvix by: its desktop entry, icon and AppStream
// metadata are all called after it (set in CMakeLists.txt).
inline constexpr std::string_view kApplicationId = KURVIX_APPLICATION_ID;

// What the command line says about a program; each program keeps its own.
struct ProgramDescription {
    std::string_view name;  // as its --version and its errors name it
    std::string_view help;  // its --help, whole
    bool opensADrawing = false;  // takes one drawing file as its first argument
};

// When the arguments (argv[1] on) ask for the help or the version, prints it to
// `out` and returns the exit status 0; otherwise returns nullopt.
std::optional<int> answerHelpOrVersion(const ProgramDescription& program, int argc, const char* const* argv,
                                       std::ostream& out);

// The drawing file a program that opens one is asked to open at start: its
// first argument when that is no option, or the first after "--".
std::optional<std::string_view> drawingToOpen(const ProgramDescription& program, int argc, const char* const* argv);

// Arguments the program does not take: reports the first on `errors` in one
// line and returns the exit status 2; returns nullopt when there is none.
std::optional<int> rejectArguments(const ProgramDescription& program, int argc, const char* const* argv,
                                   std::ostream& errors);

}  // namespace kurvix
