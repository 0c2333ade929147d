// SPDX-License-Identifier: MIT
#include "drawing/drawing_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "drawing/drawing_action.h"
#include "files/whole_file.h"

namespace kurvix {

namespace {

// Turns a list of drawing actions into the text of a drawing file and back, with a reason in
// Chinese whenever either direction refuses. Saving builds and checks the whole text in
// drawingText before anything is written; loading reads a bounded number of bytes and hands them
// to readDrawing, which takes the header first and then one line at a time through actionOf. Both
// directions read their lines with readActionLine and hold to the same limits on commands and
// bytes, so the writer stops at what the reader would refuse on those counts.
std::string inQuotes(std::string_view text) { return "“" + printableText(text) + "”"; }

// Thrown by the helpers that judge a line, which do not know its number; readDrawing catches it
// and adds the number, so it does not leave this file.
struct Refused {
    std::string reason;
};

// Why a line is no action, in the window's words.
std::string reasonOf(const LineRefusal& refusal)
{
    const std::string& detail = refusal.detail;
    switch (refusal.fault) {
    case LineFault::TooLong: return "一行超过 " + std::to_string(kLongestActionLine) + " 字节";
    case LineFault::NotUtf8: return "不是 UTF-8 文本";
    case LineFault::ControlCharacter:
        // This detail arrives already escaped, so it goes in without inQuotes.
        return "行里有控制字符 " + detail + "：输入框里的控制字符在作图里写成 set-escaped 的转义";
    case LineFault::StartsWithBlank: return "一行应以动作开头，不能以空格开头";
    case LineFault::UnknownAction: return "未知的动作" + inQuotes(detail);
    case LineFault::SizeNeedsTwoSides: return "size 要两个像素数：宽和高";
    case LineFault::SizeNotANumber: return "size 要两个像素数：宽和高，" + inQuotes(detail) + " 不是";
    case LineFault::SizeTooLarge:
        return "客户区的一边最多 " + std::to_string(kLargestClientSide) + " 像素，" + inQuotes(detail) + " 太大";
    case LineFault::NoSuchField: return "没有名为" + inQuotes(detail) + "的输入框";
    case LineFault::NoSuchItem: return "没有名为" + inQuotes(detail) + "的菜单项或按钮";
    case LineFault::BadEscape:
        return inQuotes(detail) + "不是转义：反斜杠后应为另一个反斜杠，或 x 和控制字符的两位小写十六进制数";
    case LineFault::TextTooLong: return fieldTextTooLongReason();
    case LineFault::BadDecimalSeparator: return "decimal-separator 要一个标点符号作小数点，" + inQuotes(detail) + " 不是";
    case LineFault::StepNeedsUnits: return "step 要一个输入框和一个单位数";
    case LineFault::StepUnitsNotANumber: return "step 的单位数要是整数，" + inQuotes(detail) + " 不是";
    case LineFault::StepNeedsCaret: return "step Edit5 要一个光标位置和一个单位数";
    case LineFault::StepCaretNotANumber: return "step 的光标位置要是不小于 0 的整数，" + inQuotes(detail) + " 不是";
    case LineFault::BadViewSwitch:
        return "view 要一项（colours、legend、numbers、grid 或 join）和 on 或 off，" + inQuotes(detail) + " 不是";
    }
    // Every fault listed in the enumeration returns above; this only gives a value outside it a
    // result.
    return "未知的动作";
}

// What a drawing may not hold of what kurvix-trace plays.
void checkDrawingClick(std::string_view name)
{
    // N6 and N20 are tested before isDrawingCommand, which knows neither, so that they get a
    // reason of their own instead of the general one.
    if (name == "N6")
        throw Refused{"打开作图不会结束程序：作图里不能有 click N6（退出）"};
    if (name == "N20")
        throw Refused{"作图里不能有演示 click N20，只能有它的各个命令"};
    if (!isDrawingCommand(name))
        throw Refused{inQuotes("click " + std::string(name)) + "不是作图的命令"};
}

// The line's action, or nothing for a comment, a blank line or a view line,
// which goes to `view`.
std::optional<DrawingAction> actionOf(std::string_view line, std::optional<ViewOptions>& view)
{
    const ReadLine read = readActionLine(line);
    if (const auto* viewAction = std::get_if<ViewAction>(&read)) {
        // Created only at the first view line, so that an empty optional still means the file
        // names no view; later view lines set their items in the same options.
        if (!view)
            view.emplace();
        view->set(viewAction->item, viewAction->on);
        return std::nullopt;
    }
    if (const auto* refusal = std::get_if<LineRefusal>(&read))
        throw Refused{reasonOf(*refusal)};
    if (const auto* other = std::get_if<OtherAction>(&read)) {
        if (other->name == "save")
            throw Refused{"打开作图不会写文件：作图里不能有 save"};
        throw Refused{"未知的动作" + inQuotes(other->name)};
    }
    if (std::holds_alternative<StepAction>(read))
        throw Refused{"作图里不能有 step：作图记下的是它设置的文字和 click Button1"};
    if (std::holds_alternative<IgnoredLine>(read))
        return std::nullopt;
    // DrawingAction is the one alternative left. A new alternative in ReadLine needs its own
    // branch above, or std::get throws std::bad_variant_access, which readDrawing does not catch.
    const auto& action = std::get<DrawingAction>(read);
    if (action.kind == DrawingAction::Kind::Click)
        checkDrawingClick(action.text);
    return action;
}

// Tells a header of another version from a text that is no drawing. With version 1 read here, a
// header ending in 2 is an unsupported version, while one ending in 2b, or in no version at all,
// is not a drawing.
void checkHeader(std::string_view line)
{
    const std::string expected = drawingHeader();
    if (line == expected)
        return;
    // The cut comes before the start is compared, so the line may be shorter than the start;
    // substr throws for a position beyond the end, and min keeps it within.
    const std::string_view version = line.substr(std::min(line.size(), kDrawingHeaderStart.size()));
    if (line.starts_with(kDrawingHeaderStart) && !version.empty() &&
        std::ranges::all_of(version, [](char c) { return c >= '0' && c <= '9'; }))
        throw Refused{"不支持的版本 " + std::string(version) + "：本程序读版本 " + std::to_string(kDrawingVersion)};
    throw Refused{"不是 Kurvix 作图：第一行应为" + inQuotes(expected)};
}

long lineOfByte(std::string_view text, std::size_t offset)
{
    return 1 + static_cast<long>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

// The byte count follows kLargestDrawingFile but "1 MiB" is written out, so changing the limit
// means changing this text too.
std::string tooLarge()
{
    return "文件超过作图的上限 1 MiB（" + std::to_string(kLargestDrawingFile) + " 字节）";
}

std::string tooManyCommands() { return "超过作图的上限 " + std::to_string(kMostDrawingCommands) + " 个命令"; }

}  // namespace

std::string fieldTextTooLongReason() { return "输入框的文字最多 " + std::to_string(kLongestFieldText) + " 个字符"; }

std::string drawingHeader() { return std::string(kDrawingHeaderStart) + std::to_string(kDrawingVersion); }

std::vector<std::string> viewLines(const ViewOptions& view)
{
    std::vector<std::string> lines;
    for (const ViewItemInfo& item : kViewItems)
        lines.push_back(ViewAction{item.item, view[item.item]}.line());
    return lines;
}

std::variant<std::string, DrawingRefusal> drawingText(const std::vector<DrawingAction>& actions,
                                                      const std::optional<ViewOptions>& view)
{
    const auto commands =
        static_cast<std::size_t>(std::ranges::count(actions, DrawingAction::Kind::Click, &DrawingAction::kind));
    if (commands > kMostDrawingCommands)
        return DrawingRefusal{0, "作图有 " + std::to_string(commands) + " 个命令（click），" + tooManyCommands()};
    std::string text = drawingHeader() + "\n";
    if (view)
        for (const std::string& line : viewLines(*view))
            text += line + "\n";
    for (const DrawingAction& action : actions) {
        const std::string line = action.line();
        // Whatever could not be read back stays out of the file.
        const ReadLine read = readActionLine(line);
        // A field's text is named by its field and not quoted, as its line can run to thousands of
        // bytes.
        if (const auto* refusal = std::get_if<LineRefusal>(&read))
            return DrawingRefusal{0, (action.kind == DrawingAction::Kind::Set
                                          ? "输入框 " + std::string(controlName(action.field)) + " 的文字"
                                          : inQuotes(line)) +
                                         "：" + reasonOf(*refusal)};
        text += line + "\n";
    }
    // Measured last, with the header and view lines included. A text of exactly the limit passes,
    // as it does in readDrawing.
    if (text.size() > kLargestDrawingFile)
        return DrawingRefusal{0, "作图有 " + std::to_string(text.size()) + " 字节，" + tooLarge()};
    return text;
}

// All or nothing: the first refused line ends the reading, and the actions gathered before it are
// dropped.
std::variant<std::vector<DrawingAction>, DrawingRefusal> readDrawing(std::string_view text,
                                                                     std::optional<ViewOptions>* view)
{
    std::optional<ViewOptions> namedView;
    // The line named is the one holding the first byte over the limit. loadDrawing passes at most
    // one byte more than the limit, which is enough to end up here.
    if (text.size() > kLargestDrawingFile)
        return DrawingRefusal{lineOfByte(text, kLargestDrawingFile), tooLarge()};
    std::istringstream input{std::string(text)};
    ActionLines lines(input);
    std::vector<DrawingAction> actions;
    std::size_t commands = 0;
    std::string line;
    try {
        for (ActionLines::Next next; (next = lines.next(line)) != ActionLines::Next::End;) {
            if (next == ActionLines::Next::TooLong)
                throw Refused{reasonOf({LineFault::TooLong, {}})};
            if (lines.number() == 1) {
                checkHeader(line);
                continue;
            }
            std::optional<DrawingAction> action = actionOf(line, namedView);
            if (!action)
                continue;
            actions.push_back(std::move(*action));
            // The count goes up for clicks alone, sizes and texts being free. Click 10 000 passes
            // and click 10 001 is refused at its own line, before the rest is read.
            if (actions.back().kind == DrawingAction::Kind::Click && ++commands > kMostDrawingCommands)
                throw Refused{"第 " + std::to_string(commands) + " 个命令（click）" + tooManyCommands()};
        }
        if (lines.number() == 0)
            checkHeader("");
    } catch (const Refused& refused) {
        return DrawingRefusal{std::max(lines.number(), 1L), refused.reason};
    }
    // Reached only on success: a refused file leaves the caller's view as it was, while an
    // accepted one without view lines empties it.
    if (view)
        *view = namedView;
    return actions;
}

std::variant<std::vector<DrawingAction>, DrawingRefusal> loadDrawing(const std::filesystem::path& path,
                                                                     std::optional<ViewOptions>* view)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error)
        return DrawingRefusal{0, error.message()};
    // A pipe or a device could keep the window waiting for ever.
    if (!std::filesystem::is_regular_file(status))
        return DrawingRefusal{0, "不是普通文件"};
    // Cleared so that a value found after a failure is not left over from an earlier call. The
    // stream need not set errno, hence EIO when it is still 0.
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return DrawingRefusal{0, std::strerror(errno ? errno : EIO)};
    std::string text(kLargestDrawingFile + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets the fail and end-of-file bits, which is the normal case;
    // only bad() means that reading went wrong.
    if (file.bad())
        return DrawingRefusal{0, std::strerror(errno ? errno : EIO)};
    // Without this cut the NULs that filled the buffer would be read as part of the drawing.
    text.resize(static_cast<std::size_t>(file.gcount()));
    return readDrawing(text, view);
}

// A drawing that drawingText refuses returns before writeWholeFile is called, so the file at the
// path is not touched.
std::optional<std::string> saveDrawing(const std::filesystem::path& path, const std::vector<DrawingAction>& actions,
                                       const std::optional<ViewOptions>& view)
{
    std::variant<std::string, DrawingRefusal> text = drawingText(actions, view);
    if (const auto* refusal = std::get_if<DrawingRefusal>(&text))
        return refusal->reason;
    return writeWholeFile(path, std::get<std::string>(text));
}

}  // namespace kurvix
