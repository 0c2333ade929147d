// SPDX-License-Identifier: MIT
#include "expected_state.h"

#include <stdexcept>

namespace kurvix::testing {

// Builds the expected text by starting from a fixed list of controls and editing it in place. The
// setters find their entry through control() and return the object, so calls chain and a later
// change to the same control wins. The list's order is the order lines() prints, so moving an
// entry changes every expectation.
ExpectedState::ExpectedState()
    : controls_{
          {"Label1", true, ""},  {"Label2", true, "函数输入区     "},
          {"Label3", true, "a"}, {"Label4", true, "b"},
          {"Label5", true, "c"}, {"Label6", true, "d"},
          {"Edit1", true, ""},   {"Edit2", true, ""},
          {"Edit3", true, ""},   {"Edit4", true, ""},
          {"Button1", true, "ok"}, {"Button2", true, "隐藏"},
          {"Button3", true, "显示"}, {"Panel1", true, ""},
          {"Edit5", false, ""},
      }
{
}

ExpectedState& ExpectedState::unit(int unitLength)
{
    unitLength_ = unitLength;
    return *this;
}

ExpectedState& ExpectedState::text(std::string_view name, std::string_view text)
{
    control(name).text = text;
    return *this;
}

// Only the named entries change: hiding Panel1 leaves the other controls marked visible.
ExpectedState& ExpectedState::hide(std::initializer_list<std::string_view> names)
{
    for (std::string_view name : names)
        control(name).visible = false;
    return *this;
}

ExpectedState& ExpectedState::show(std::initializer_list<std::string_view> names)
{
    for (std::string_view name : names)
        control(name).visible = true;
    return *this;
}

std::vector<std::string> ExpectedState::lines() const
{
    // The unit line takes index 0, so Panel1, the fourteenth control, is at index 14.
    std::vector<std::string> lines = {"unit " + std::to_string(unitLength_)};
    for (const Control& c : controls_)
        lines.push_back("control " + c.name + (c.visible ? " visible \"" : " hidden \"") + c.text + "\"");
    return lines;
}

ExpectedState::Control& ExpectedState::control(std::string_view name)
{
    for (Control& c : controls_)
        if (c.name == name)
            return c;
    // A misspelt name throws instead of leaving the expectation silently unchanged.
    throw std::invalid_argument("no control named " + std::string(name));
}

std::vector<std::string> concatenated(std::vector<std::string> first, const std::vector<std::string>& then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

}  // namespace kurvix::testing
