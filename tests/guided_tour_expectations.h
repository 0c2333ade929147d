// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "expected_state.h"

namespace kurvix::testing {

// Everything the whole guided tour shows, in order, as kurvix-trace prints it:
// its boxes, and a pause after each drawing but the last.
inline const std::vector<std::string> kTourShows = {
    "message 下面将要向您展示功能",
    "message 在运行时请不要运行其他程序",
    "message 下面建立坐标系",
    "pause 1000",
    "message 下面画一次函数",
    "pause 1000",
    "message 下面画二次函数",
    "pause 1000",
    "message 下面画三次函数",
    "pause 1000",
    "message 下面画sin图像",
    "pause 1000",
    "message 下面画双曲线",
    "pause 1000",
    "message 你是否觉得图像太多了？",
    "message 下面我们改变单位1长度",
    "message 下面清除画布",
    "pause 1000",
    "message 下面画对数函数",
    "pause 1000",
    "message 下面画指数函数",
    "pause 1000",
    "message 演示完毕，希望您有更多新发现",
    "message 下面一切恢复",
    "message 下面清除画布",
};

// The unit back at 20, the panel restored with every field empty, no kind.
inline ExpectedState stateAfterTheTour() { return ExpectedState().text("Label2", "函数输入区   "); }

// What the settings' apply and then the tour show, and the state they leave,
// when the unit length is set to 0 first: the tour up to the parabola's
// message, then the error that ends it at the parabola's first point.
inline std::vector<std::string> tourStoppedByAZeroUnit()
{
    const std::vector<std::string> tourShown(kTourShows.begin(), kTourShows.begin() + 7);
    return concatenated(concatenated({"message 下面清除画布"}, tourShown),
                        concatenated({"error Floating point division by zero."},
                                     ExpectedState()
                                         .unit(0)
                                         .text("Label1", "y=ax^2+bx+c   ")
                                         .text("Label2", "函数输入区   ")
                                         .text("Edit1", "0.3")
                                         .text("Edit2", "-3")
                                         .text("Edit3", "2")
                                         .hide({"Label6", "Edit4"})
                                         .lines()));
}

}  // namespace kurvix::testing
