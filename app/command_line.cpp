/*
 * Decides what a program does with its arguments before its real work starts: print the help or
 * the version, refuse what it does not take, or name a drawing to open. A returned int is the exit
 * status to end with, and nullopt means carry on. answerHelpOrVersion has to come before
 * rejectArguments, which would refuse --help as an unknown option. rejectArguments refuses Qt's
 * options too, so it needs argv as QApplication leaves it, with those taken out. It shares
 * isDrawingArgument with drawingToOpen, so the argument one lets through is the one the other
 * returns.
 */
#include "app/command_line.h"

#include <algorithm>
#include <ostream>
#include <span>

namespace kurvix {

namespace {

// The text starts right after the opening parenthesis, since a raw string would print a line break
// there as a blank first line.
constexpr std::string_view kWindowHelp = R"(Usage: kurvix [QT-OPTION]... [FILE]
Opens Kurvix, a plotter of elementary functions with a Simplified Chinese
interface: choose a kind of curve in the 作图 menu, type its coefficients and
press "ok". FILE, a drawing saved by 保存作图… (.kurvix), is opened at start.

  -h, --help     print this help and exit
      --version  print the version and exit

Qt's usual options work as in any Qt program, for example -platform NAME,
-display DISPLAY, -style STYLE and -reverse.

Manual: man kurvix
)";

constexpr std::string_view kTraceHelp = R"(Usage: kurvix-trace < SCRIPT
Plays a session of Kurvix without a window: reads actions, one a line, from
standard input, runs them through the window's own commands and prints every
event on standard output.

Actions (blank lines and lines starting with # are skipped):
  size W H        set the client area to W x H pixels
  click NAME      click a menu item or button: N1-N20, B1, sin1, cos1, tan1,
                  Button1-Button3
  set NAME TEXT   set the text of Edit1-Edit4 to everything after NAME and
                  the blank that follows it
  state           print the unit length and the state of every control
  save FILE       write the client area's picture as a PNG file
  record          print the drawing's record as a drawing file, each line
                  after "record "
  undo, redo      take back the last command, or run it again

Events: pixel X Y COLOR, message TEXT, error TEXT, pause MS, close.

Options:
  -h, --help     print this help and exit
      --version  print the version and exit

Exit status: 0 at the end of the script or when the window closes, 2 at the
first bad line, 3 when the file of a save cannot be written.

Example, the parabola y = 0.3x^2 - 3x + 2:
  printf 'click N7\nset Edit1 0.3\nset Edit2 -3\nset Edit3 2\nclick Button1\n' | kurvix-trace

Manual: man kurvix-trace
)";

std::string_view programName(Program program)
{
    return program == Program::window ? "kurvix" : "kurvix-trace";
}

std::string_view helpText(Program program)
{
    return program == Program::window ? kWindowHelp : kTraceHelp;
}

// argv[1] on; none when a caller passes an empty argv.
std::span<const char* const> programArguments(int argc, const char* const* argv)
{
    if (argc <= 1)
        return {};
    // The count leaves out the program's name: an argc of 3 gives two arguments. The span points
    // into argv and copies nothing.
    return {argv + 1, static_cast<std::size_t>(argc - 1)};
}

// The window's first argument when it is no option: the drawing to open.
bool isDrawingArgument(Program program, std::span<const char* const> arguments)
{
    // The check for an empty list comes before front(), which needs an element. kurvix-trace reads
    // its script from standard input, so for it no argument is a drawing.
    return program == Program::window && !arguments.empty() && !std::string_view(arguments.front()).starts_with('-');
}

bool contains(std::span<const char* const> arguments, std::string_view wanted)
{
    // Comparing with a string_view compares the characters; two char pointers would compare
    // addresses.
    return std::any_of(arguments.begin(), arguments.end(),
                       [wanted](const char* argument) { return argument == wanted; });
}

}  // namespace

std::optional<int> answerHelpOrVersion(Program program, int argc, const char* const* argv, std::ostream& out)
{
    const std::span<const char* const> arguments = programArguments(argc, argv);
    // Looked for in the whole list and before --version, so "kurvix a.kurvix --version -h" prints
    // the help.
    if (contains(arguments, "--help") || contains(arguments, "-h")) {
        out << helpText(program);
        return 0;
    }
    if (contains(arguments, "--version")) {
        out << programName(program) << ' ' << KURVIX_VERSION << '\n';
        return 0;
    }
    return std::nullopt;
}

std::optional<int> rejectArguments(Program program, int argc, const char* const* argv, std::ostream& errors)
{
    std::span<const char* const> arguments = programArguments(argc, argv);
    if (isDrawingArgument(program, arguments))
        arguments = arguments.subspan(1);
    if (arguments.empty())
        return std::nullopt;
    // The first argument left is the one named: "kurvix a.kurvix b.kurvix -x" skips a.kurvix and
    // complains of b.kurvix.
    const std::string_view argument = arguments.front();
    const std::string_view name = programName(program);
    errors << name << (argument.starts_with('-') ? ": unknown option '" : ": unexpected argument '") << argument
           << "' (try '" << name << " --help')\n";
    return 2;
}

std::optional<std::string_view> drawingToOpen(int argc, const char* const* argv)
{
    const std::span<const char* const> arguments = programArguments(argc, argv);
    if (!isDrawingArgument(Program::window, arguments))
        return std::nullopt;
    // A view of argv's own text, valid as long as argv is.
    return arguments.front();
}

}  // namespace kurvix
