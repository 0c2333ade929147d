// SPDX-License-Identifier: MIT
#include "drawing/drawing_file.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <system_error>

#include "form/form_core.h"
#include "files/whole_file.h"

namespace kurvix {

namespace {

std::string inQuotes(std::string_view text) { return "“" + std::string(text) + "”"; }

struct Refused {
    std::string reason;
};

// What follows the first blank, as kurvix-trace splits its lines.
std::pair<std::string_view, std::string_view> splitAtBlank(std::string_view text)
{
    const std::size_t blank = text.find(' ');
    return {text.substr(0, blank), blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1)};
}

std::int32_t clientSide(std::string_view text)
{
    std::int32_t value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        throw Refused{"size 要两个像素数：宽和高，" + inQuotes(text) + " 不是"};
    if (value > kLargestClientSide)
        throw Refused{"客户区的一边最多 " + std::to_string(kLargestClientSide) + " 像素，" + inQuotes(text) + " 太大"};
    return value;
}

DrawingAction sizeAction(std::string_view arguments)
{
    const auto [width, height] = splitAtBlank(arguments);
    if (arguments.find(' ') == std::string_view::npos)
        throw Refused{"size 要两个像素数：宽和高"};
    return DrawingAction::resize({clientSide(width), clientSide(height)});
}

DrawingAction setAction(std::string_view arguments)
{
    const auto [name, text] = splitAtBlank(arguments);
    const std::optional<ControlId> field = controlByName(name);
    if (!field || !isCoefficientField(*field))
        throw Refused{"没有名为" + inQuotes(name) + "的输入框"};
    return DrawingAction::set(*field, text);
}

DrawingAction clickAction(std::string_view name)
{
    if (name == "N6")
        throw Refused{"打开作图不会结束程序：作图里不能有 click N6（退出）"};
    if (name == "N20")
        throw Refused{"作图里不能有演示 click N20，只能有它的各个命令"};
    if (!FormCore::isClickable(name))
        throw Refused{"没有名为" + inQuotes(name) + "的菜单项或按钮"};
    if (!isDrawingCommand(name))
        throw Refused{inQuotes("click " + std::string(name)) + "不是作图的命令"};
    return DrawingAction::click(name);
}

DrawingAction actionOf(std::string_view line)
{
    const auto [action, rest] = splitAtBlank(line);
    if (action == "size")
        return sizeAction(rest);
    if (action == "set")
        return setAction(rest);
    if (action == "click")
        return clickAction(rest);
    if (action == "save")
        throw Refused{"打开作图不会写文件：作图里不能有 save"};
    throw Refused{"未知的动作" + inQuotes(action)};
}

void checkHeader(std::string_view line)
{
    const std::string expected = drawingHeader();
    if (line == expected)
        return;
    const std::string_view version = line.substr(std::min(line.size(), kDrawingHeaderStart.size()));
    if (line.starts_with(kDrawingHeaderStart) && !version.empty() &&
        std::ranges::all_of(version, [](char c) { return c >= '0' && c <= '9'; }))
        throw Refused{"不支持的版本 " + std::string(version) + "：本程序读版本 " + std::to_string(kDrawingVersion)};
    throw Refused{"不是 Kurvix 作图：第一行应为" + inQuotes(expected)};
}

bool isIgnored(std::string_view line)
{
    return line.find_first_not_of(' ') == std::string_view::npos || line.front() == '#';
}

long lineOfByte(std::string_view text, std::size_t offset)
{
    return 1 + static_cast<long>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

std::string tooLarge()
{
    return "文件超过作图的上限 1 MiB（" + std::to_string(kLargestDrawingFile) + " 字节）";
}

std::string tooManyCommands() { return "超过作图的上限 " + std::to_string(kMostDrawingCommands) + " 个命令"; }

}  // namespace

std::string drawingHeader() { return std::string(kDrawingHeaderStart) + std::to_string(kDrawingVersion); }

std::variant<std::string, DrawingRefusal> drawingText(const std::vector<DrawingAction>& actions)
{
    const auto commands =
        static_cast<std::size_t>(std::ranges::count(actions, DrawingAction::Kind::Click, &DrawingAction::kind));
    if (commands > kMostDrawingCommands)
        return DrawingRefusal{0, "作图有 " + std::to_string(commands) + " 个命令（click），" + tooManyCommands()};
    std::string text = drawingHeader() + "\n";
    for (const DrawingAction& action : actions) {
        const std::string line = action.line();
        if (line.find('\n') != std::string::npos)
            return DrawingRefusal{0, "输入框 " + std::string(controlName(action.field)) + " 的文字有换行，写不进作图的一行"};
        text += line + "\n";
    }
    if (text.size() > kLargestDrawingFile)
        return DrawingRefusal{0, "作图有 " + std::to_string(text.size()) + " 字节，" + tooLarge()};
    return text;
}

std::variant<std::vector<DrawingAction>, DrawingRefusal> readDrawing(std::string_view text)
{
    if (text.size() > kLargestDrawingFile)
        return DrawingRefusal{lineOfByte(text, kLargestDrawingFile), tooLarge()};
    if (const auto invalid = utf8::find_invalid(text.begin(), text.end()); invalid != text.end())
        return DrawingRefusal{lineOfByte(text, static_cast<std::size_t>(invalid - text.begin())), "不是 UTF-8 文本"};
    std::vector<DrawingAction> actions;
    std::size_t commands = 0;
    long number = 1;
    try {
        for (std::size_t start = 0; start < text.size(); ++number) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            const std::string_view line = text.substr(start, end - start);
            start = end + 1;
            if (line.ends_with('\r'))
                throw Refused{"行尾有回车符（CR）：作图的行只以换行符（LF）结束"};
            if (number == 1)
                checkHeader(line);
            else if (!isIgnored(line)) {
                actions.push_back(actionOf(line));
                if (actions.back().kind == DrawingAction::Kind::Click && ++commands > kMostDrawingCommands)
                    throw Refused{"第 " + std::to_string(commands) + " 个命令（click）" + tooManyCommands()};
            }
        }
        if (number == 1)
            checkHeader("");
    } catch (const Refused& refused) {
        return DrawingRefusal{number, refused.reason};
    }
    return actions;
}

std::variant<std::vector<DrawingAction>, DrawingRefusal> loadDrawing(const std::filesystem::path& path)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error)
        return DrawingRefusal{0, error.message()};
    // A pipe or a device could keep the window waiting for ever.
    if (!std::filesystem::is_regular_file(status))
        return DrawingRefusal{0, "不是普通文件"};
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return DrawingRefusal{0, std::strerror(errno ? errno : EIO)};
    std::string text(kLargestDrawingFile + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (file.bad())
        return DrawingRefusal{0, std::strerror(errno ? errno : EIO)};
    text.resize(static_cast<std::size_t>(file.gcount()));
    return readDrawing(text);
}

std::optional<std::string> saveDrawing(const std::filesystem::path& path, const std::vector<DrawingAction>& actions)
{
    std::variant<std::string, DrawingRefusal> text = drawingText(actions);
    if (const auto* refusal = std::get_if<DrawingRefusal>(&text))
        return refusal->reason;
    return writeWholeFile(path, std::get<std::string>(text));
}

}  // namespace kurvix
