// SPDX-License-Identifier: MIT
// A drawing means the same everywhere: random sessions with hostile field
// texts, saved and opened on a fresh drawing, give the same picture, unit
// length and panel; a session recorded under one locale replays to the same
// pixels under another.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "drawing/drawing.h"
#include "drawing/drawing_file.h"
#include "input/control_layout.h"
#include "picture_host.h"
#include "scoped_variable.h"
#include "trace_harness.h"

namespace kurvix::testing {
namespace {

using enum ControlId;

constexpr std::int32_t kLargestSide = 500;

struct Moment {
    std::vector<Argb> pixels;
    std::vector<std::pair<std::string, bool>> controls;
    std::int32_t unitLength;
    bool operator==(const Moment&) const = default;
};

Moment momentOf(Drawing& drawing, PictureHost& host)
{
    Moment moment{{}, {}, drawing.core().unitLength()};
    for (std::int32_t y = 0; y < kLargestSide; ++y)
        for (std::int32_t x = 0; x < kLargestSide; ++x)
            moment.pixels.push_back(host.picture().pixel(x, y));
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const auto id = static_cast<ControlId>(i);
        moment.controls.emplace_back(drawing.core().panel().text(id), drawing.core().panel().visible(id));
    }
    return moment;
}

// Texts a paste can put into a field: control characters, line ends, NUL,
// the other locale's separator, escapes written out, and the longest texts.
std::vector<std::string> hostileTexts()
{
    std::string widest;
    for (std::size_t i = 0; i < kLongestFieldText / 2; ++i)
        widest += "\xF0\x9F\x98\x80";
    return {"0.5\r",
            "1\n2",
            "0.5\n",
            std::string("1\0", 2),
            "\x1B[2J",
            "1,5",
            "-0,25",
            "a\\b\"c",
            "\\x0d",
            "\t3",
            "",
            "abc",
            "1e400",
            "1" + std::string(kLongestFieldText - 1, ' '),
            std::string(kLongestFieldText, '\r'),
            widest};
}

class HostileSession {
public:
    explicit HostileSession(std::uint64_t seed) : random_(seed) {}

    void play(Drawing& drawing, PictureHost& host)
    {
        static constexpr std::array<const char*, 15> kClicks = {"N3",   "N5",   "N4",   "N7",      "N8",      "sin1",
                                                                "N13",  "N17",  "N19",  "N21",     "Button1", "Button1",
                                                                "Button1", "Button2", "Button3"};
        const std::size_t commands = 5 + pick(20);
        for (std::size_t i = 0; i < commands; ++i) {
            switch (pick(6)) {
            case 0:
                host.picture().setClientSize({static_cast<std::int32_t>(pick(kLargestSide)),
                                              static_cast<std::int32_t>(pick(kLargestSide))});
                break;
            case 1: drawing.setDecimalSeparator(pick(2) == 0 ? '.' : ','); break;
            default: break;
            }
            for (const ControlId field : kTypedFields)
                if (pick(3) == 0)
                    drawing.core().panel().setText(field, text());
            drawing.core().click(kClicks[pick(kClicks.size())]);
        }
        drawing.core().panel().setText(kTypedFields[pick(kTypedFields.size())], text());
    }

private:
    std::string text()
    {
        static const std::vector<std::string> hostile = hostileTexts();
        // Typed functions with the other locale's separators, full-width forms
        // and bars; as a coefficient they are no number.
        static const std::vector<std::string> typed = {"（|x| − 1）²", "if(x<0; -x; a*x)", "a|x + b| + c",
                                                       "log(2, x) + 0,5", "1/x"};
        if (pick(4) == 0)
            return typed[pick(typed.size())];
        if (pick(2) == 0)
            return hostile[pick(hostile.size())];
        return std::to_string(static_cast<int>(pick(9)) - 4) + (pick(2) == 0 ? "," : ".") + std::to_string(pick(10));
    }
    std::size_t pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_); }

    std::mt19937_64 random_;
};

TEST(DrawingRoundTrip, AnySessionSavedOpensToTheSamePictureUnitAndPanel)
{
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        PictureHost host;
        Drawing drawing(host, seed % 2 == 0 ? '.' : ',', std::chrono::milliseconds(0));
        coverWithControls(host.picture(), drawing.core().panel());
        drawing.core().FormShow();
        HostileSession(seed).play(drawing, host);

        const auto text = drawingText(drawing.actions());
        ASSERT_TRUE(std::holds_alternative<std::string>(text)) << std::get<DrawingRefusal>(text).reason;
        const auto read = readDrawing(std::get<std::string>(text));
        ASSERT_TRUE(std::holds_alternative<std::vector<DrawingAction>>(read)) << std::get<DrawingRefusal>(read).reason;

        // Opened where the other separator is the locale's.
        PictureHost elsewhere;
        Drawing opened(elsewhere, seed % 2 == 0 ? ',' : '.');
        coverWithControls(elsewhere.picture(), opened.core().panel());
        opened.core().FormShow();
        const auto replaced = opened.replaceWith(std::get<std::vector<DrawingAction>>(read));
        ASSERT_TRUE(std::holds_alternative<PixelSize>(replaced));
        elsewhere.picture().setClientSize(std::get<PixelSize>(replaced));
        EXPECT_TRUE(momentOf(opened, elsewhere) == momentOf(drawing, host));
    }
}

// Windows takes the separator from its regional settings, not the environment.
#ifndef _WIN32
// A comma read as a separator under one locale and refused under the other:
// the recorded session draws what it drew where it was made.
TEST(DrawingRoundTrip, ReplaysToTheSamePixelsUnderEveryLocale)
{
    const std::string session = "click N3\nclick sin1\nset Edit1 1,5\nset Edit2 2\nset Edit3 0\nset Edit4 1\n"
                                "click Button1\nclick N4\nset Edit1 0.5\nset Edit2 -1,5\nclick Button1\n"
                                "set Edit3 0,5\nstate\nrecord\n";
    const char* const locales[] = {"C", "de_DE.UTF-8", "zh_CN.UTF-8"};
    for (const char* recordedUnder : locales)
        for (const char* replayedUnder : locales) {
            SCOPED_TRACE(std::string(recordedUnder) + " to " + replayedUnder);
            TraceRun original;
            {
                const ScopedVariable locale("LC_ALL", recordedUnder);
                original = runTrace(session);
            }
            std::string recorded;
            for (const std::string& line : original.eventsStartingWith("record "))
                recorded += line.substr(7) + "\n";
            const ScopedVariable locale("LC_ALL", replayedUnder);
            const TraceRun replayed = runTrace(recorded + "state\n");
            ASSERT_EQ(replayed.exitStatus, 0) << replayed.diagnostics;
            EXPECT_TRUE(replayed.eventsStartingWith("pixel ") == original.eventsStartingWith("pixel "));
            EXPECT_EQ(replayed.eventsStartingWith("error "), original.eventsStartingWith("error "));
            EXPECT_EQ(replayed.eventsStartingWith("control "), original.eventsStartingWith("control "));
        }
}

// The comma is the German separator and no Chinese one: a test of the
// round trip above is only one where the locales differ.
TEST(DrawingRoundTrip, TheLocalesDifferInTheirSeparator)
{
    const auto sineDrawn = [](const char* locale) {
        const ScopedVariable scoped("LC_ALL", locale);
        return runTrace("click sin1\nset Edit1 1,5\nset Edit2 2\nset Edit3 0\nset Edit4 1\nclick Button1\n")
            .eventsStartingWith("error ")
            .empty();
    };
    EXPECT_FALSE(sineDrawn("C"));
    EXPECT_TRUE(sineDrawn("de_DE.UTF-8"));
    EXPECT_FALSE(sineDrawn("zh_CN.UTF-8"));
}
#endif

}  // namespace
}  // namespace kurvix::testing
