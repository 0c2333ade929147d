// SPDX-License-Identifier: MIT
// The command line of both programs, run as a user runs them: --help and
// --version answer on standard output with status 0 (the window's even without
// a display), anything else gets one line on standard error and status 2.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "form/command_line.h"
#include "program_run.h"

namespace {

using kurvix::testing::ProgramRun;

// Runs a program with nothing on standard input, every X and Wayland display
// taken away and no Qt platform chosen, so the window finds no display unless
// the arguments name a platform.
ProgramRun runWithoutDisplay(const char* program, const std::string& arguments)
{
    return kurvix::testing::runProgram(program, arguments, "", {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"});
}

struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        return info.param.name;
    }
};

struct Answer {
    const char* name;
    const char* program;
    const char* arguments;
    const char* outStart;
};

void PrintTo(const Answer& answer, std::ostream* out) { *out << answer.arguments; }

class HelpAndVersion : public ::testing::TestWithParam<Answer> {};

TEST_P(HelpAndVersion, AnswerOnStandardOutput)
{
    const Answer& answer = GetParam();
    const ProgramRun run = runWithoutDisplay(answer.program, answer.arguments);
    EXPECT_EQ(run.exitStatus, 0) << run.errors;
    EXPECT_TRUE(run.out.starts_with(answer.outStart)) << run.out;
    EXPECT_EQ(run.errors, "");
}

const std::string kTraceVersion = "kurvix-trace " KURVIX_VERSION "\n";
const std::string kWindowVersion = "kurvix " KURVIX_VERSION "\n";

INSTANTIATE_TEST_SUITE_P(Trace, HelpAndVersion, ::testing::Values(
    Answer{"LongHelp", KURVIX_TRACE_PATH, "--help", "Usage: kurvix-trace < SCRIPT\n"},
    Answer{"ShortHelp", KURVIX_TRACE_PATH, "-h", "Usage: kurvix-trace < SCRIPT\n"},
    Answer{"Version", KURVIX_TRACE_PATH, "--version", kTraceVersion.c_str()}),
    CaseName());

#ifdef KURVIX_WINDOW_PATH
INSTANTIATE_TEST_SUITE_P(Window, HelpAndVersion, ::testing::Values(
    Answer{"HelpWithoutDisplay", KURVIX_WINDOW_PATH, "--help", "Usage: kurvix [QT-OPTION]... [--] [FILE]\n"},
    Answer{"VersionWithoutDisplay", KURVIX_WINDOW_PATH, "--version", kWindowVersion.c_str()},
    // After one of Qt's options: still answered before Qt looks for a display.
    Answer{"VersionAfterQtOption", KURVIX_WINDOW_PATH, "-style Fusion --version", kWindowVersion.c_str()}),
    CaseName());
#endif

TEST(HelpAndVersion, VersionIsExactlyOneLine)
{
    EXPECT_EQ(runWithoutDisplay(KURVIX_TRACE_PATH, "--version").out, kTraceVersion);
#ifdef KURVIX_WINDOW_PATH
    EXPECT_EQ(runWithoutDisplay(KURVIX_WINDOW_PATH, "--version").out, kWindowVersion);
#endif
}

struct Rejection {
    const char* name;
    const char* program;
    const char* arguments;
    const char* errorLine;
};

void PrintTo(const Rejection& rejection, std::ostream* out) { *out << rejection.arguments; }

class UnknownArguments : public ::testing::TestWithParam<Rejection> {};

TEST_P(UnknownArguments, OneLineOnStandardErrorAndStatus2)
{
    const Rejection& rejection = GetParam();
    const ProgramRun run = runWithoutDisplay(rejection.program, rejection.arguments);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.out, "");
    // Qt may warn about its runtime folder first; the program's own line is last.
    EXPECT_TRUE(run.errors.ends_with(rejection.errorLine)) << run.errors;
}

INSTANTIATE_TEST_SUITE_P(Trace, UnknownArguments, ::testing::Values(
    Rejection{"UnknownOption", KURVIX_TRACE_PATH, "--bogus", "kurvix-trace: unknown option '--bogus' (try 'kurvix-trace --help')\n"},
    Rejection{"ScriptAsArgument", KURVIX_TRACE_PATH, "script.txt",
              "kurvix-trace: unexpected argument 'script.txt' (try 'kurvix-trace --help')\n"},
    // After "--" nothing is an option, not even --help.
    Rejection{"HelpAfterEndOfOptions", KURVIX_TRACE_PATH, "-- --help",
              "kurvix-trace: unexpected argument '--help' (try 'kurvix-trace --help')\n"}),
    CaseName());

#ifdef KURVIX_WINDOW_PATH
// Qt's own options are taken out first, so only what Qt does not know is left.
INSTANTIATE_TEST_SUITE_P(Window, UnknownArguments, ::testing::Values(
    Rejection{"UnknownOptionAfterQtOptions", KURVIX_WINDOW_PATH, "-platform offscreen -style Fusion --bogus",
              "kurvix: unknown option '--bogus' (try 'kurvix --help')\n"},
    // One drawing to open is taken, no second.
    Rejection{"SecondFileArgument", KURVIX_WINDOW_PATH, "-platform offscreen a.kurvix picture.png",
              "kurvix: unexpected argument 'picture.png' (try 'kurvix --help')\n"},
    Rejection{"SecondFileAfterEndOfOptions", KURVIX_WINDOW_PATH, "-platform offscreen -- -a.kurvix -b",
              "kurvix: unexpected argument '-b' (try 'kurvix --help')\n"}),
    CaseName());
#endif

// The drawing the window opens at start: its first argument unless that is
// an option, and whatever follows "--", however it starts.
TEST(DrawingToOpen, IsTheFirstArgumentThatIsNoOption)
{
    const struct {
        std::vector<const char*> arguments;
        std::optional<std::string_view> drawing;
    } cases[] = {
        {{}, std::nullopt},
        {{"a.kurvix"}, "a.kurvix"},
        {{"-x", "a.kurvix"}, std::nullopt},
        {{"--"}, std::nullopt},
        {{"--", "-a.kurvix"}, "-a.kurvix"},
        {{"--", "--help"}, "--help"},
        {{"--", "--", "b"}, "--"},  // only the first "--" ends the options
        {{"a.kurvix", "--"}, "a.kurvix"},
    };
    for (const auto& c : cases) {
        std::vector<const char*> argv{"kurvix"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        const kurvix::ProgramDescription program{"kurvix", "", true};
        EXPECT_EQ(kurvix::drawingToOpen(program, static_cast<int>(argv.size()), argv.data()), c.drawing)
            << ::testing::PrintToString(c.arguments);
    }
}

#ifdef KURVIX_WINDOW_PATH
// Without a display it can open, the window says so in one line naming the
// display and ends with status 1; nothing of the toolkit's messages shows.
TEST(NoDisplay, OneLineNamingItAndStatus1)
{
    const struct {
        const char* environment;
        const char* arguments;
        const char* errors;
    } cases[] = {{"", "", "kurvix: cannot open a display: DISPLAY is not set\n"},
                 {"DISPLAY=:4242", "", "kurvix: cannot open display ':4242'\n"},
                 {"", "-display :4243", "kurvix: cannot open display ':4243'\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.environment) + c.arguments);
        const ProgramRun run =
            runWithoutDisplay("/usr/bin/env", std::string(c.environment) + " " + KURVIX_WINDOW_PATH + " " + c.arguments);
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.errors, c.errors);
    }
}
#endif

}  // namespace
