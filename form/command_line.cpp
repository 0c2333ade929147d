// SPDX-License-Identifier: MIT
#include "form/command_line.h"

#include <algorithm>
#include <ostream>
#include <span>

namespace kurvix {

namespace {

// argv[1] on; none when a caller passes an empty argv.
std::span<const char* const> programArguments(int argc, const char* const* argv)
{
    if (argc <= 1)
        return {};
    return {argv + 1, static_cast<std::size_t>(argc - 1)};
}

bool isDrawingArgument(const ProgramDescription& program, std::span<const char* const> arguments)
{
    return program.opensADrawing && !arguments.empty() && !std::string_view(arguments.front()).starts_with('-');
}

bool contains(std::span<const char* const> arguments, std::string_view wanted)
{
    return std::any_of(arguments.begin(), arguments.end(),
                       [wanted](const char* argument) { return argument == wanted; });
}

}  // namespace

std::optional<int> answerHelpOrVersion(const ProgramDescription& program, int argc, const char* const* argv,
                                       std::ostream& out)
{
    const std::span<const char* const> arguments = programArguments(argc, argv);
    if (contains(arguments, "--help") || contains(arguments, "-h")) {
        out << program.help;
        return 0;
    }
    if (contains(arguments, "--version")) {
        out << program.name << ' ' << KURVIX_VERSION << '\n';
        return 0;
    }
    return std::nullopt;
}

std::optional<int> rejectArguments(const ProgramDescription& program, int argc, const char* const* argv,
                                   std::ostream& errors)
{
    std::span<const char* const> arguments = programArguments(argc, argv);
    if (isDrawingArgument(program, arguments))
        arguments = arguments.subspan(1);
    if (arguments.empty())
        return std::nullopt;
    const std::string_view argument = arguments.front();
    const std::string_view name = program.name;
    errors << name << (argument.starts_with('-') ? ": unknown option '" : ": unexpected argument '") << argument
           << "' (try '" << name << " --help')\n";
    return 2;
}

std::optional<std::string_view> drawingToOpen(const ProgramDescription& program, int argc, const char* const* argv)
{
    const std::span<const char* const> arguments = programArguments(argc, argv);
    if (!isDrawingArgument(program, arguments))
        return std::nullopt;
    return arguments.front();
}

}  // namespace kurvix
