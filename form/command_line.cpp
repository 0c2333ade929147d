// SPDX-License-Identifier: MIT
#include "form/command_line.h"

#include <algorithm>
#include <ostream>
#include <span>
#include <vector>

namespace kurvix {

namespace {

// Splits the command line into options and file names and answers the questions a program asks at
// its start. Each public function parses argv afresh through programArguments, so they share no
// state, and an empty result means the program goes on. rejectArguments knows no option at all, so
// answerHelpOrVersion has to be asked first, or --help would be reported as unknown.
struct Argument {
    std::string_view text;
    bool isOption;  // before "--" and starting with '-'
};

// argv[1] on, without the first "--", which ends the options: whatever
// follows it is a file name however it starts.
std::vector<Argument> programArguments(int argc, const char* const* argv)
{
    std::vector<Argument> arguments;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view text = argv[i];
        // Only the first "--" is dropped: "-- --" leaves one argument, "--", which is a file name.
        // Before it, a lone "-" counts as an option.
        if (text == "--" && !optionsEnded)
            optionsEnded = true;
        else
            arguments.push_back({text, !optionsEnded && text.starts_with('-')});
    }
    return arguments;
}

bool isDrawingArgument(const ProgramDescription& program, std::span<const Argument> arguments)
{
    // Only the first argument can be the drawing, so with "--help a" the name "a" does not count
    // as one.
    return program.opensADrawing && !arguments.empty() && !arguments.front().isOption;
}

bool hasOption(std::span<const Argument> arguments, std::string_view wanted)
{
    // Comparing the text alone would take a file named --help, given after "--", for the option.
    return std::ranges::any_of(arguments,
                               [wanted](const Argument& argument) { return argument.isOption && argument.text == wanted; });
}

}  // namespace

std::optional<int> answerHelpOrVersion(const ProgramDescription& program, int argc, const char* const* argv,
                                       std::ostream& out)
{
    const std::vector<Argument> arguments = programArguments(argc, argv);
    if (hasOption(arguments, "--help") || hasOption(arguments, "-h")) {
        out << program.help;
        return 0;
    }
    if (hasOption(arguments, "--version")) {
        out << program.name << ' ' << KURVIX_VERSION << '\n';
        return 0;
    }
    return std::nullopt;
}

std::optional<int> rejectArguments(const ProgramDescription& program, int argc, const char* const* argv,
                                   std::ostream& errors)
{
    const std::vector<Argument> all = programArguments(argc, argv);
    std::span<const Argument> arguments = all;
    // With the drawing skipped, "a b" leaves "b" to be reported; a program that opens no drawing
    // reports "a".
    if (isDrawingArgument(program, arguments))
        arguments = arguments.subspan(1);
    if (arguments.empty())
        return std::nullopt;
    const Argument& argument = arguments.front();
    const std::string_view name = program.name;
    errors << name << (argument.isOption ? ": unknown option '" : ": unexpected argument '") << argument.text
           << "' (try '" << name << " --help')\n";
    return 2;
}

std::optional<std::string_view> drawingToOpen(const ProgramDescription& program, int argc, const char* const* argv)
{
    const std::vector<Argument> arguments = programArguments(argc, argv);
    if (!isDrawingArgument(program, arguments))
        return std::nullopt;
    // The view points into argv, not into the local vector, so it stays valid after the return.
    return arguments.front().text;
}

}  // namespace kurvix
