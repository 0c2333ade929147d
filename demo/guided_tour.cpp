// SPDX-License-Identifier: MIT
#include "demo/guided_tour.h"

namespace kurvix {

namespace {

constexpr int kPauseMilliseconds = 1000;

struct TourAction {
    enum class Kind { Message, SetText, Click, Pause };
    Kind kind;
    std::string_view text;  // the message, the field's new text or the name clicked
    ControlId field = ControlId::Edit1;
};

constexpr TourAction message(std::string_view text) { return {TourAction::Kind::Message, text}; }
constexpr TourAction set(ControlId field, std::string_view text)
{
    return {TourAction::Kind::SetText, text, field};
}
constexpr TourAction click(std::string_view name) { return {TourAction::Kind::Click, name}; }
constexpr TourAction pause() { return {TourAction::Kind::Pause, {}}; }

using enum ControlId;

// The fields keep their texts from one step to the next: the parabola draws
// with the "-3" the straight line left in Edit2, and the exponential reuses
// every field of the logarithm.
constexpr TourAction kTour[] = {
    message("下面将要向您展示功能"),
    message("在运行时请不要运行其他程序"),

    message("下面建立坐标系"), click("N3"), pause(),

    message("下面画一次函数"), set(Edit1, "1"), set(Edit2, "-3"),
    click("N4"), click("Button1"), pause(),

    message("下面画二次函数"), set(Edit1, "0.3"), set(Edit3, "2"),
    click("N7"), click("Button1"), pause(),

    message("下面画三次函数"), set(Edit1, "0.4"), set(Edit2, "-0.1"), set(Edit3, "-0.2"),
    set(Edit4, "-1.5"), click("N13"), click("Button1"), pause(),

    message("下面画sin图像"), set(Edit1, "1"), set(Edit2, "1"), set(Edit3, "0.1666666667"),
    set(Edit4, "-1.5"), click("sin1"), click("Button1"), pause(),

    message("下面画双曲线"), set(Edit1, "-16"), set(Edit2, "25"),
    click("N8"), click("Button1"), pause(),

    // "ok" in the settings form applies the new unit, blanking the canvas.
    message("你是否觉得图像太多了？"), message("下面我们改变单位1长度"),
    click("N19"), set(Edit1, "10"), click("Button1"), pause(),

    message("下面画对数函数"), set(Edit1, "3"), set(Edit2, "3"), set(Edit3, "1"),
    click("N14"), click("Button1"), pause(),

    message("下面画指数函数"), click("N17"), click("Button1"), pause(),

    message("演示完毕，希望您有更多新发现"), message("下面一切恢复"),
    click("N19"), set(Edit1, "20"), click("Button1"),
};

void perform(const TourAction& action, TourStage& stage)
{
    switch (action.kind) {
    case TourAction::Kind::Message: stage.showMessage(action.text); break;
    case TourAction::Kind::SetText: stage.setText(action.field, action.text); break;
    case TourAction::Kind::Click: stage.invokeClick(action.text); break;
    case TourAction::Kind::Pause: stage.pause(kPauseMilliseconds); break;
    }
}

}  // namespace

void playGuidedTour(TourStage& stage)
{
    for (const TourAction& action : kTour)
        perform(action, stage);
    // The tour ends with every coefficient field empty.
    for (const ControlId field : kCoefficientFields)
        stage.setText(field, "");
}

}  // namespace kurvix
