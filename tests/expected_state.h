// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace kurvix::testing {

// The lines kurvix-trace's `state` prints: the unit length and every
// control, as the window starts (the typed function's field hidden), with
// the changes asked for.
class ExpectedState {
public:
    ExpectedState();
    ExpectedState& unit(int unitLength);
    ExpectedState& text(std::string_view control, std::string_view text);
    ExpectedState& hide(std::initializer_list<std::string_view> controls);
    ExpectedState& show(std::initializer_list<std::string_view> controls);
    std::vector<std::string> lines() const;

private:
    struct Control {
        std::string name;
        bool visible;
        std::string text;
    };
    Control& control(std::string_view name);

    int unitLength_ = 20;
    std::vector<Control> controls_;
};

// `first` followed by `then`.
std::vector<std::string> concatenated(std::vector<std::string> first, const std::vector<std::string>& then);

}  // namespace kurvix::testing
