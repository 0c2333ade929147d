// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

#include "input/panel.h"
#include "input/window_operations.h"

namespace kurvix {

// The unit length the window starts with, in pixels.
inline constexpr std::int32_t kStartingUnitLength = 20;

// Label2 shows this prompt while the panel is the one-field form for the unit
// length; the caption is the only record of that mode.
inline constexpr std::string_view kUnitLengthPrompt = "设置单位1长度(单位：像素)        ";

// The title Label2 gets back when the form is left: two blanks shorter than the
// one the window starts with.
inline constexpr std::string_view kRestoredInputAreaTitle = "函数输入区   ";

// The settings command: turns the panel into a form whose only field, Edit1,
// holds the unit length, and clears the selected kind.
void enterUnitLengthSetting(Panel& panel, std::int32_t unitLength);

bool inUnitLengthSetting(const Panel& panel);

// The last step of "ok" in settings mode: stores Edit1 as the unit length,
// restores the panel and redraws the empty coordinate system at the new scale
// by clicking N5 and N3 after a message. A text that is not a whole number
// throws ConversionError before anything has changed.
void applyUnitLength(Panel& panel, std::int32_t& unitLength, WindowOperations& window);

}  // namespace kurvix
