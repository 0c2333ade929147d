// SPDX-License-Identifier: MIT
// The one reader of drawing actions both programs use: how it splits a
// stream into lines (CRLF, a byte-order mark, the line limit), what each line
// means or why it is refused, and that every field text is written in a form
// it reads back unchanged.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "drawing/drawing_action.h"

namespace kurvix::testing {
namespace {

using enum ControlId;

// What the lines of `input` come out as: the text of each line read, and
// "<too long>" for the one that ends the reading.
std::vector<std::string> linesOf(const std::string& input)
{
    // The reader takes its bytes from this stream, so the stream is declared first and outlives
    // it.
    std::istringstream stream(input);
    ActionLines lines(stream);
    std::vector<std::string> read;
    std::string line;
    // The condition assigns `next` before comparing it, so its missing initial value is never
    // read. Each call also refills `line`, which is only meaningful when the result is Line.
    for (ActionLines::Next next; (next = lines.next(line)) != ActionLines::Next::End;) {
        if (next == ActionLines::Next::TooLong) {
            read.push_back("<too long>");
            // An overlong line ends the reading for good: neither its rest nor the lines after it
            // may come out as actions. In the case "a byte too long", the `click N3` after the
            // long line must not appear.
            EXPECT_EQ(lines.next(line), ActionLines::Next::End);
            break;
        }
        // Stored as a copy, since the next call writes into the same string.
        read.push_back(line);
    }
    return read;
}

// Each case is a whole stream and the lines it must give. The limit counts a line's bytes without
// its CRLF or the leading byte-order mark, so the longest line still passes with either of them,
// while one more `y` is refused. The mark is taken off only at the start of the stream; the same
// three bytes at the start of a second line stay part of its text.
TEST(ActionLines, TakeOffLineEndsAndTheByteOrderMarkAndHoldTheLimit)
{
    // Exactly at the limit, so one byte more gives the shortest line that must be refused.
    const std::string longest(kLongestActionLine, 'x');
    const struct {
        const char* what;
        std::string input;
        std::vector<std::string> lines;
    } cases[] = {
        {"nothing", "", {}},
        {"LF", "a\n\nb\n", {"a", "", "b"}},
        {"a last line without its end", "a\nb", {"a", "b"}},
        {"CRLF", "a\r\nb\r\n", {"a", "b"}},
        {"one CR taken off, not two", "a\r\r\n", {"a\r"}},
        {"a CR inside a line", "a\rb\n", {"a\rb"}},
        {"a byte-order mark", "\xEF\xBB\xBF# Kurvix\r\nclick N3\r\n", {"# Kurvix", "click N3"}},
        {"a byte-order mark only on the first line", "a\n\xEF\xBB\xBF" "b\n", {"a", "\xEF\xBB\xBF" "b"}},
        {"the longest line", longest + "\r\n" + "\xEF\xBB\xBF", {longest, "\xEF\xBB\xBF"}},
        {"the longest line after a byte-order mark", "\xEF\xBB\xBF" + longest, {longest}},
        {"a byte too long", "a\n" + longest + "y\nclick N3\n", {"a", "<too long>"}},
        {"no line end at all", std::string(1 << 20, '\0'), {"<too long>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(linesOf(c.input), c.lines);
    }
}

TEST(ActionLines, NumberTheLinesFromOne)
{
    std::istringstream stream("# a\n\nclick N3\n");
    ActionLines lines(stream);
    std::string line;
    for (long number = 1; number <= 3; ++number) {
        // Asserted because the number below belongs to the line just read and is only checked once
        // there is one.
        ASSERT_EQ(lines.next(line), ActionLines::Next::Line);
        EXPECT_EQ(lines.number(), number);
    }
}

// Exactly one blank separates the field from its text, and all that follows is kept: `set Edit1`,
// two blanks and `0.3 ` give the text " 0.3 ", and nothing after the field gives an empty text.
// Only set-escaped decodes backslashes. The decoded text for Edit3 holds a NUL, so it is built
// with its explicit length of 7 bytes.
TEST(ActionLine, ReadsEachActionOfADrawing)
{
    const struct {
        std::string line;
        DrawingAction action;
    } cases[] = {
        {"click N3", DrawingAction::click("N3")},
        {"size 800 600", DrawingAction::resize({800, 600})},
        {"size 0 65535", DrawingAction::resize({0, 65535})},
        {"set Edit1  0.3 ", DrawingAction::set(Edit1, " 0.3 ")},
        {"set Edit4", DrawingAction::set(Edit4, "")},
        {"set Edit4 \t3", DrawingAction::set(Edit4, "\t3")},
        // Backslashes and quotes in a plain set are the text itself.
        {"set Edit2 a\\b\"c\\x0d", DrawingAction::set(Edit2, "a\\b\"c\\x0d")},
        {"set-escaped Edit2 0.5\\x0d", DrawingAction::set(Edit2, "0.5\r")},
        {"set-escaped Edit3 a\\\\b\\x0a\\x00\\x7f\\x1b", DrawingAction::set(Edit3, std::string("a\\b\n\0\x7F\x1B", 7))},
        {"set Edit1 " + std::string(kLongestFieldText, '1'), DrawingAction::set(Edit1, std::string(kLongestFieldText, '1'))},
        {"set Edit5 （|x| − 1）²", DrawingAction::set(Edit5, "（|x| − 1）²")},
        {"set-escaped Edit5 x\\\\y\\x0d", DrawingAction::set(Edit5, "x\\y\r")},
        {"decimal-separator ,", DrawingAction::decimalSeparator(',')},
        {"decimal-separator .", DrawingAction::decimalSeparator('.')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const ReadLine read = readActionLine(c.line);
        // Asserted, not merely expected: std::get on another alternative would throw and hide
        // which kind of result came back.
        ASSERT_TRUE(std::holds_alternative<DrawingAction>(read));
        EXPECT_EQ(std::get<DrawingAction>(read), c.action);
    }
}

// A step is the runner's: the window records what it did as set and click.
TEST(ActionLine, ReadsAStepOfAField)
{
    // The line gives the caret before the units, while StepAction holds the units before the
    // caret: `step Edit5 3 1` is one unit at caret 3, hence {Edit5, 1, 3}. The other fields take
    // units alone.
    for (const auto& [line, step] : std::vector<std::pair<std::string, StepAction>>{
             {"step Edit1 1", {Edit1, 1}}, {"step Edit4 -10", {Edit4, -10}}, {"step Edit2 0", {Edit2, 0}},
             {"step Edit5 3 1", {Edit5, 1, 3}}, {"step Edit5 0 -10", {Edit5, -10, 0}}}) {
        const ReadLine read = readActionLine(line);
        ASSERT_TRUE(std::holds_alternative<StepAction>(read)) << line;
        EXPECT_EQ(std::get<StepAction>(read), step) << line;
    }
}

TEST(ActionLine, LeavesCommentsBlankLinesAndOtherActionsToTheProgram)
{
    // A line of blanks alone is ignored, although a blank in front of an action is refused as
    // StartsWithBlank.
    for (const char* ignored : {"", "   ", "# a comment", "#click N3"})
        EXPECT_TRUE(std::holds_alternative<IgnoredLine>(readActionLine(ignored))) << ignored;
    // The first word becomes the name and the whole line is kept, so the program can read the
    // arguments itself. An unknown word such as `frobnicate` is no refusal here; it comes out in
    // the same way as `save`.
    for (const auto& [line, name] : std::vector<std::pair<std::string, std::string>>{
             {"save a.png", "save"}, {"state", "state"}, {"undo", "undo"}, {"frobnicate now", "frobnicate"}}) {
        const ReadLine read = readActionLine(line);
        ASSERT_TRUE(std::holds_alternative<OtherAction>(read)) << line;
        EXPECT_EQ(std::get<OtherAction>(read).name, name);
        EXPECT_EQ(std::get<OtherAction>(read).line, line);
    }
}

TEST(ActionLine, RefusesWithTheFaultAndItsDetail)
{
    // The window counts UTF-16 code units: 写 is one, 😀 two.
    std::string widest;
    // Each character is four bytes in UTF-8 but two UTF-16 code units, so half the limit in
    // characters fills the field exactly. This needs an even limit: with an odd one, `widest` plus
    // one digit would still fit and its case below would fail.
    for (std::size_t i = 0; i < kLongestFieldText / 2; ++i)
        widest += "\xF0\x9F\x98\x80";
    const struct {
        std::string line;
        LineRefusal refusal;
    } cases[] = {
        {std::string(kLongestActionLine + 1, '#'), {LineFault::TooLong, ""}},
        {"set Edit1 \xE9t\xE9", {LineFault::NotUtf8, ""}},
        {"set Edit1 0.5\x1B", {LineFault::ControlCharacter, "\\x1b"}},
        {std::string("# \0", 3), {LineFault::ControlCharacter, "\\x00"}},
        {"set Edit1 1\r2", {LineFault::ControlCharacter, "\\x0d"}},
        {"# \xE5\x86", {LineFault::NotUtf8, ""}},
        {" click N3", {LineFault::StartsWithBlank, ""}},
        {"size 10", {LineFault::SizeNeedsTwoSides, ""}},
        {"size", {LineFault::SizeNeedsTwoSides, ""}},
        {"size -1 5", {LineFault::SizeNotANumber, "-1"}},
        {"size 12 abc", {LineFault::SizeNotANumber, "abc"}},
        {"size 10 2147483648", {LineFault::SizeNotANumber, "2147483648"}},
        {"size 100 65536", {LineFault::SizeTooLarge, "65536"}},
        {"set Label1 x", {LineFault::NoSuchField, "Label1"}},
        {"set-escaped Button1 x", {LineFault::NoSuchField, "Button1"}},
        {"click N99", {LineFault::NoSuchItem, "N99"}},
        {"click", {LineFault::NoSuchItem, ""}},
        {"set-escaped Edit1 a\\q", {LineFault::BadEscape, "\\q"}},
        {"set-escaped Edit1 \\x41", {LineFault::BadEscape, "\\x41"}},
        {"set-escaped Edit1 \\x0D", {LineFault::BadEscape, "\\x0D"}},
        {"set-escaped Edit1 1\\x0", {LineFault::BadEscape, "\\x0"}},
        {"set-escaped Edit1 1\\", {LineFault::BadEscape, "\\"}},
        {"set Edit1 " + std::string(kLongestFieldText + 1, ' '), {LineFault::TextTooLong, ""}},
        {"set Edit1 " + widest + "1", {LineFault::TextTooLong, ""}},
        {"set Edit5 " + std::string(kLongestFieldText + 1, 'x'), {LineFault::TextTooLong, ""}},
        {"decimal-separator", {LineFault::BadDecimalSeparator, ""}},
        {"decimal-separator ,,", {LineFault::BadDecimalSeparator, ",,"}},
        {"decimal-separator 5", {LineFault::BadDecimalSeparator, "5"}},
        {"decimal-separator  ", {LineFault::BadDecimalSeparator, " "}},
        {"step", {LineFault::StepNeedsUnits, ""}},
        {"step Edit1", {LineFault::StepNeedsUnits, ""}},
        {"step Label1 1", {LineFault::NoSuchField, "Label1"}},
        {"step Edit1 x", {LineFault::StepUnitsNotANumber, "x"}},
        {"step Edit1 1.5", {LineFault::StepUnitsNotANumber, "1.5"}},
        {"step Edit1 +1", {LineFault::StepUnitsNotANumber, "+1"}},
        {"step Edit1 2147483648", {LineFault::StepUnitsNotANumber, "2147483648"}},
        {"step Edit5 1", {LineFault::StepNeedsCaret, ""}},
        {"step Edit5 x 1", {LineFault::StepCaretNotANumber, "x"}},
        {"step Edit5 -1 1", {LineFault::StepCaretNotANumber, "-1"}},
        {"step Edit5 3 x", {LineFault::StepUnitsNotANumber, "x"}},
    };
    for (const auto& c : cases) {
        // Cut to 60 bytes, as some of these lines are as long as the limits they test.
        SCOPED_TRACE(c.line.substr(0, 60));
        const ReadLine read = readActionLine(c.line);
        ASSERT_TRUE(std::holds_alternative<LineRefusal>(read));
        // Compares fault and detail together. For sizes, 65536 is a number that is too large, but
        // 2147483648, one past the 32-bit maximum, is already no number.
        EXPECT_EQ(std::get<LineRefusal>(read), c.refusal);
    }
    // The counterpart of the refused `widest` plus one digit: without the digit the text fits,
    // though it has twice as many bytes as the limit has code units.
    EXPECT_TRUE(std::holds_alternative<DrawingAction>(readActionLine("set Edit1 " + widest)));
}

// Every text a field can hold is written so that it reads back the same, and
// a text without control characters keeps its plain form.
TEST(ActionLine, WritesEveryFieldTextSoThatItReadsBack)
{
    std::string everyControl;
    // Includes the tab, which the writer leaves as it is, and NUL, which appending a single char
    // keeps.
    for (int byte = 0; byte < 0x20; ++byte)
        everyControl += static_cast<char>(byte);
    // DEL, then the four characters `\x0a` spelled out and two backslashes: text that looks like
    // an escape must come back as text, not as a line feed.
    everyControl += "\x7F\\x0a\\\\";
    // The second member is the exact line expected, or null where only the round trip counts. In
    // "1\0002" the octal escape ends after three digits, leaving 1, NUL and 2; its line ends in
    // `\x002`, which must read back as `\x00` followed by the digit 2.
    const std::pair<std::string, const char*> cases[] = {
        {"0.5\r", "set-escaped Edit1 0.5\\x0d"},
        {"0.5\n", "set-escaped Edit1 0.5\\x0a"},
        {std::string("1\0002", 3), "set-escaped Edit1 1\\x002"},
        {"a\\b\"c", "set Edit1 a\\b\"c"},
        {" 1,5 ", "set Edit1  1,5 "},
        {"写 \\x0d", "set Edit1 写 \\x0d"},
        {"\\\t", "set Edit1 \\\t"},
        {"\t\r", "set-escaped Edit1 \t\\x0d"},
        {everyControl, nullptr},
        {std::string(kLongestFieldText, '\r'), nullptr},
    };
    for (const auto& [text, line] : cases) {
        SCOPED_TRACE(printableText(text.substr(0, 60)));
        const DrawingAction action = DrawingAction::set(Edit1, text);
        if (line) {
            EXPECT_EQ(action.line(), line);
        }
        // A field full of carriage returns grows to four characters for each one, and the line
        // must still stay within the line limit to be read here.
        const ReadLine read = readActionLine(action.line());
        ASSERT_TRUE(std::holds_alternative<DrawingAction>(read));
        EXPECT_EQ(std::get<DrawingAction>(read), action);
    }
}

TEST(ActionLine, ShowsControlBytesEscapedInMessages)
{
    // The literal is split before `b`, a hex digit that would otherwise extend `\x7F`; the length
    // of 10 keeps the NUL and counts 写 as three bytes. The backslash is not doubled, so this form
    // is for messages and not for reading back.
    EXPECT_EQ(printableText(std::string("a\r\0\x1B\x7F" "b\\写", 10)), "a\\x0d\\x00\\x1b\\x7fb\\写");
}

}  // namespace
}  // namespace kurvix::testing
