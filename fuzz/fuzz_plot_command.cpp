// SPDX-License-Identifier: MIT
// The plot command on any kind, field texts, unit length and client size ends
// normally or with one of the five messages (or, for a typed function, the
// refusal of its text), and its work is bounded by the surface, never by a
// typed number.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "input/function_kind.h"
#include "input/number_conversion.h"
#include "input/panel.h"
#include "input/plot_command.h"
#include "plot/conic_plotter.h"
#include "plot/real.h"

namespace {

using namespace kurvix;

class CountingSurface : public Surface {
public:
    CountingSurface(std::int32_t width, std::int32_t height) : width_(width), height_(height) {}
    std::int32_t clientWidth() const override { return width_; }
    std::int32_t clientHeight() const override { return height_; }
    // The conic sweeps its whole column range up to a fixed bound and beyond
    // it only the columns that reach the surface: at most two dots a column.
    void setPixel(std::int32_t, std::int32_t, Color color) override
    {
        if (color != Color::Red || ++pixels_ > 2 * (kWidestFullSweep + width_ + 3))
            std::abort();
    }

private:
    std::int32_t width_;
    std::int32_t height_;
    std::int64_t pixels_ = 0;
};

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    template <typename T>
    T take()
    {
        T value{};
        const std::size_t n = std::min(sizeof value, size_);
        std::memcpy(&value, data_, n);
        data_ += n;
        size_ -= n;
        return value;
    }
    std::string_view rest() const { return {reinterpret_cast<const char*>(data_), size_}; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

bool isExpectedMessage(const std::string& message, const Panel& panel)
{
    if (message == "Invalid floating point operation" || message == "Floating point division by zero" ||
        message == "Floating point overflow")
        return true;
    for (ControlId field : kCoefficientFields)
        if (message == "'" + panel.text(field) + "' is not a valid floating point value")
            return true;
    // A typed function's text the grammar refuses, named by its character.
    return message.starts_with("第 ") && message.find(" 个字符") != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    const auto kind = input.take<std::uint8_t>() % kFunctionKinds.size();
    const auto unitLength = input.take<std::int32_t>();
    const auto width = static_cast<std::int32_t>(input.take<std::uint16_t>() % 4096);
    const auto height = static_cast<std::int32_t>(input.take<std::uint16_t>() % 4096);

    Panel panel;
    selectKind(panel, static_cast<FunctionKind>(kind));
    std::string_view fields = input.rest();
    for (ControlId field : kTypedFields) {
        const std::size_t end = std::min(fields.find('\n'), fields.size());
        panel.setText(field, fields.substr(0, end));
        fields.remove_prefix(std::min(end + 1, fields.size()));
    }

    CountingSurface surface(width, height);
    try {
        plotSelectedKind(panel, surface, unitLength, '.');
    } catch (const CommandError& error) {
        if (!isExpectedMessage(error.message(), panel))
            std::abort();
    }
    return 0;
}
