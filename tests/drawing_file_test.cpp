// SPDX-License-Identifier: MIT
// The drawing file: written and read back, kurvix-trace replaying it, and
// every kind of file that must be refused, with its line and reason.

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "drawing/drawing_file.h"
#include "trace_harness.h"

namespace kurvix::testing {
namespace {

using enum ControlId;

// Checks both directions of the drawing file: drawingText and saveDrawing write actions,
// readDrawing and loadDrawing bring them back or return a refusal with a line and a reason. This
// shared lesson goes through text, the trace runner, Windows line ends and the disk, and must come
// back equal each time, so it holds texts that are easy to damage: blanks at both ends, an empty
// text, quotes, a lone backslash and a character outside ASCII. A table of refused texts covers
// the errors, and further tests sit exactly on the limits or just past them.
const std::vector<DrawingAction> kLesson = {
    DrawingAction::click("N3"),          DrawingAction::resize({800, 600}), DrawingAction::set(Edit1, " 0.3 "),
    DrawingAction::set(Edit2, "-3"),     DrawingAction::set(Edit3, ""),     DrawingAction::click("N7"),
    DrawingAction::click("Button1"),     DrawingAction::click("Button2"),   DrawingAction::set(Edit4, "写 \"x\" \\"),
};

// std::get throws if the lesson is refused, so a test using this fails at once instead of
// comparing an empty text.
std::string lessonText() { return std::get<std::string>(drawingText(kLesson)); }

TEST(DrawingFile, IsTheRunnersActionsAfterAHeader)
{
    // One blank separates the field from its text and the rest belongs to the text: " 0.3 " gives
    // two blanks after Edit1 and one before the line break, and the empty text leaves a blank at
    // the line's end.
    EXPECT_EQ(lessonText(), "# Kurvix drawing, version 1\nclick N3\nsize 800 600\nset Edit1  0.3 \nset Edit2 -3\n"
                            "set Edit3 \nclick N7\nclick Button1\nclick Button2\nset Edit4 写 \"x\" \\\n");
    EXPECT_EQ(std::get<std::vector<DrawingAction>>(readDrawing(lessonText())), kLesson);
}

TEST(DrawingFile, ReplaysInKurvixTrace)
{
    const TraceRun fromFile = runTraceProgram(lessonText() + "state\n");
    // Typed without the header and without the empty "set Edit3", so equal events also show that
    // neither line changes what the runner prints.
    const TraceRun typed = runTrace("click N3\nsize 800 600\nset Edit1  0.3 \nset Edit2 -3\nclick N7\nclick Button1\n"
                                    "click Button2\nset Edit4 写 \"x\" \\\nstate\n");
    ASSERT_EQ(fromFile.exitStatus, 0) << fromFile.diagnostics;
    // Without this check, two runs that drew nothing would compare equal and pass.
    EXPECT_FALSE(typed.eventsStartingWith("pixel ").empty());
    EXPECT_TRUE(fromFile.events == typed.events);
}

TEST(DrawingFile, AcceptsCommentsBlankLinesAndAFinalLineWithoutBreak)
{
    // The last line has neither a blank nor a line break after the field's name and must read as
    // an empty text.
    const auto read = readDrawing("# Kurvix drawing, version 1\n\n# the axes\n   \nclick N3\nset Edit1");
    EXPECT_EQ(std::get<std::vector<DrawingAction>>(read),
              (std::vector<DrawingAction>{DrawingAction::click("N3"), DrawingAction::set(Edit1, "")}));
}

struct RefusedCase {
    const char* name;
    std::string text;
    long line;
    const char* reason;  // a part of the reason
};

void PrintTo(const RefusedCase& refused, std::ostream* out) { *out << refused.name; }

class RefusedFile : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedFile, NamesTheLineAndTheReason)
{
    const auto read = readDrawing(GetParam().text);
    // Must stop the test here, since std::get below throws when the text was accepted.
    ASSERT_TRUE(std::holds_alternative<DrawingRefusal>(read));
    const DrawingRefusal& refusal = std::get<DrawingRefusal>(read);
    EXPECT_EQ(refusal.line, GetParam().line);
    EXPECT_NE(refusal.reason.find(GetParam().reason), std::string::npos) << refusal.reason;
}

const std::string kHeader = "# Kurvix drawing, version 1\n";

std::string axesClicks(std::size_t count)
{
    std::string lines;
    for (std::size_t i = 0; i < count; ++i)
        lines += "set Edit1 1\nclick N3\n";
    return lines;
}

// Some texts break two rules, and the expected reason fixes which one is reported: the "too large"
// text also has a second line far over the line limit, but must be refused for its size.
INSTANTIATE_TEST_SUITE_P(
    DrawingFile, RefusedFile,
    ::testing::Values(
        RefusedCase{"empty", "", 1, "第一行应为“# Kurvix drawing, version 1”"},
        RefusedCase{"a script without the header", "click N3\n", 1, "不是 Kurvix 作图"},
        RefusedCase{"a later version", "# Kurvix drawing, version 2\nclick N3\n", 1, "不支持的版本 2"},
        RefusedCase{"save", kHeader + "click N3\nsave /tmp/kurvix-hostile.png\n", 3, "不会写文件"},
        RefusedCase{"exit", kHeader + "click N6\n", 2, "不会结束程序"},
        RefusedCase{"the demonstration", kHeader + "\nclick N20\n", 3, "演示"},
        RefusedCase{"help", kHeader + "click N11\n", 2, "“click N11”不是作图的命令"},
        RefusedCase{"a submenu", kHeader + "click N2\n", 2, "不是作图的命令"},
        RefusedCase{"an unknown item", kHeader + "click N99\n", 2, "没有名为“N99”的菜单项或按钮"},
        RefusedCase{"state", kHeader + "state\n", 2, "未知的动作“state”"},
        RefusedCase{"undo", kHeader + "click N3\nundo\n", 3, "未知的动作“undo”"},
        RefusedCase{"a step", kHeader + "click N7\nstep Edit1 1\n", 3, "作图里不能有 step"},
        RefusedCase{"a label", kHeader + "set Label1 y=ax+b   \n", 2, "没有名为“Label1”的输入框"},
        RefusedCase{"a size without height", kHeader + "size 10\n", 2, "宽和高"},
        RefusedCase{"a negative size", kHeader + "size -1 5\n", 2, "“-1”"},
        RefusedCase{"a size beyond a window's", kHeader + "size 100 2000000000\n", 2, "太大"},
        RefusedCase{"a line too long", kHeader + "click N3\n" + std::string(kLongestActionLine + 1, ' ') + "\n", 3,
                    "一行超过 4096 字节"},
        RefusedCase{"a text too long", kHeader + "set Edit2 " + std::string(kLongestFieldText + 1, '1') + "\n", 2,
                    "最多 1000 个字符"},
        RefusedCase{"a bad escape", kHeader + "set-escaped Edit1 \\r\n", 2, "“\\r”不是转义"},
        RefusedCase{"a blank first", kHeader + " click N3\n", 2, "不能以空格开头"},
        RefusedCase{"a separator that is a digit", kHeader + "decimal-separator 7\n", 2, "“7” 不是"},
        RefusedCase{"a control byte shown escaped", kHeader + "click N3\x01\n", 2, "控制字符 \\x01"},
        RefusedCase{"Latin-1", kHeader + "set Edit1 \xE9t\xE9\n", 2, "UTF-8"},
        RefusedCase{"a cut UTF-8 sequence", kHeader + "click N3\nset Edit1 \xE5\x86\n", 3, "UTF-8"},
        RefusedCase{"too large", kHeader + std::string(kLargestDrawingFile, '#'), 2, "1 MiB"},
        RefusedCase{"too many commands", kHeader + axesClicks(kMostDrawingCommands + 1),
                    2 + 2 * static_cast<long>(kMostDrawingCommands) + 1, "第 10001 个命令（click）超过作图的上限 10000"}));

TEST(DrawingFile, TakesAFileOfExactlyTheLimits)
{
    std::string text = kHeader + "click N3\n";
    // Pads with comment lines, which add no commands. The 1 taken off leaves room for the line
    // break, so the last line ends exactly on the limit: with 5000 bytes left and a longest line
    // of 4096, the loop adds 4097 bytes, then 903.
    while (text.size() < kLargestDrawingFile)
        text += std::string(std::min(kLongestActionLine, kLargestDrawingFile - text.size() - 1), '#') + "\n";
    ASSERT_EQ(text.size(), kLargestDrawingFile);
    EXPECT_TRUE(std::holds_alternative<std::vector<DrawingAction>>(readDrawing(text)));
    const std::string mostCommands = kHeader + axesClicks(kMostDrawingCommands);
    EXPECT_TRUE(std::holds_alternative<std::vector<DrawingAction>>(readDrawing(mostCommands)));
}

// As Notepad saves it: a byte-order mark and CRLF line ends.
TEST(DrawingFile, ReadsAFileFromWindowsAsItsOwn)
{
    std::string windows = "\xEF\xBB\xBF";
    // If the reader left the carriage return in place, it would become part of each field's text
    // and the result would differ from the lesson.
    for (const char c : lessonText())
        windows += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(std::get<std::vector<DrawingAction>>(readDrawing(windows)), kLesson);
}

TEST(DrawingFile, WritesNoFileItCouldNotOpenAgain)
{
    // A carriage return or line feed inside a text would end or alter its line if written as it
    // is, so the writer has to encode it in a form that the reader turns back into the same bytes.
    const std::vector<DrawingAction> pasted = {DrawingAction::set(Edit1, "0.5\r"), DrawingAction::set(Edit2, "1\n2"),
                                               DrawingAction::click("N4")};
    EXPECT_EQ(std::get<std::vector<DrawingAction>>(readDrawing(std::get<std::string>(drawingText(pasted)))), pasted);
    const auto tooLongText = drawingText({DrawingAction::set(Edit2, std::string(kLongestFieldText + 1, '1'))});
    ASSERT_TRUE(std::holds_alternative<DrawingRefusal>(tooLongText));
    EXPECT_NE(std::get<DrawingRefusal>(tooLongText).reason.find("Edit2"), std::string::npos);
    // The raw texts come to only about a quarter of the file limit. The refusal is right only if
    // the size is measured on the written form, where each carriage return takes four bytes and
    // the action words push the total over.
    const auto huge = drawingText(std::vector(kLargestDrawingFile / (4 * kLongestFieldText),
                                              DrawingAction::set(Edit1, std::string(kLongestFieldText, '\r'))));
    ASSERT_TRUE(std::holds_alternative<DrawingRefusal>(huge));
    EXPECT_NE(std::get<DrawingRefusal>(huge).reason.find("1 MiB"), std::string::npos);
    const auto tooLong = drawingText(std::vector(kMostDrawingCommands + 1, DrawingAction::click("N3")));
    ASSERT_TRUE(std::holds_alternative<DrawingRefusal>(tooLong));
    EXPECT_NE(std::get<DrawingRefusal>(tooLong).reason.find("10001 个命令"), std::string::npos);
}

TEST(DrawingFile, SavesAndLoadsAndRefusesWhatIsNoFile)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kurvix-drawing-file-test";
    // Clears what an earlier run left behind when a failed ASSERT ended it before the cleanup on
    // the last line. A leftover pipe would also make mkfifo fail.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "lesson.kurvix";
    ASSERT_EQ(saveDrawing(path, kLesson), std::nullopt);
    EXPECT_EQ(std::get<std::vector<DrawingAction>>(loadDrawing(path)), kLesson);

    std::vector<std::pair<const char*, std::filesystem::path>> refusedPaths{{"missing", folder / "missing.kurvix"},
                                                                            {"folder", folder}};
#ifndef _WIN32
    // An ordinary blocking open of a pipe for reading waits for a writer, and there is none here,
    // so a loader that opened it that way would hang this test instead of failing it.
    const std::filesystem::path pipe = folder / "pipe.kurvix";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    refusedPaths.emplace_back("pipe", pipe);
#endif
    for (const auto& [what, refused] : refusedPaths) {
        SCOPED_TRACE(what);
        const auto loaded = loadDrawing(refused);
        ASSERT_TRUE(std::holds_alternative<DrawingRefusal>(loaded));
        EXPECT_EQ(std::get<DrawingRefusal>(loaded).line, 0);
        EXPECT_FALSE(std::get<DrawingRefusal>(loaded).reason.empty());
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kurvix::testing
