#include "form/form_core.h"

#include <stdexcept>
#include <string>

#include "input/decimal_separator.h"
#include "input/function_kind.h"
#include "input/plot_command.h"
#include "input/unit_length_setting.h"
#include "plot/canvas_commands.h"
#include "plot/command_error.h"

namespace kurvix {

namespace {

struct ButtonEntry {
    std::string_view name;
    FormHandler handler;
};

constexpr std::array<ButtonEntry, 3> kButtons = {{
    {"Button1", &FormCore::Button1Click},
    {"Button2", &FormCore::Button2Click},
    {"Button3", &FormCore::Button3Click},
}};

// The handler behind a name, or nullopt for an unknown name; a submenu-only
// item maps to a null handler.
std::optional<FormHandler> handlerNamed(std::string_view name)
{
    for (const MenuEntry& entry : kMainMenu)
        if (entry.name == name)
            return entry.handler;
    for (const ButtonEntry& entry : kButtons)
        if (entry.name == name)
            return entry.handler;
    return std::nullopt;
}

// A kind's menu item, its caption taken from the kind's row.
consteval MenuEntry kindItem(std::string_view name, int level, FormHandler handler)
{
    return {name, kindOfMenuItem(name).menuCaption, level, handler};
}

std::string helpText()
{
    return "选择函数类型，输入参数即可\r"
           "注意运行时窗体不要被其他挡住\r"
           "若单位1过长，则可能会导致不可预料的错误\r" +
           std::string(kMakerAddress);
}

}  // namespace

const std::array<MenuEntry, 24> kMainMenu = {{
    {"N1", "系统", 0, nullptr},
    {"N20", "演示", 1, &FormCore::N20Click},
    {"N19", "设置", 1, &FormCore::N19Click},
    {"N6", "退出", 1, &FormCore::N6Click},
    {"N2", "作图", 0, nullptr},
    {"N3", "建立直角坐标系", 1, &FormCore::N3Click},
    {"N5", "清除画布变空白", 1, &FormCore::N5Click},
    kindItem("N4", 1, &FormCore::N4Click),
    kindItem("N7", 1, &FormCore::N7Click),
    kindItem("N13", 1, &FormCore::N13Click),
    kindItem("N8", 1, &FormCore::N8Click),
    {"N9", "优美的三角函数", 1, nullptr},
    kindItem("sin1", 2, &FormCore::sin1Click),
    kindItem("cos1", 2, &FormCore::cos1Click),
    kindItem("tan1", 2, &FormCore::tan1Click),
    {"B1", "牛叉的对数函数", 1, nullptr},
    kindItem("N14", 2, &FormCore::N14Click),
    kindItem("N15", 2, &FormCore::N15Click),
    {"N16", "疯狂的指数函数", 1, nullptr},
    kindItem("N17", 2, &FormCore::N17Click),
    kindItem("N18", 2, &FormCore::N18Click),
    {"N10", "帮助", 0, nullptr},
    {"N11", "帮助主题", 1, &FormCore::N11Click},
    {"N12", "关于", 1, &FormCore::N12Click},
}};

FormCore::FormCore(FormHost& host) : host_(host) {}

bool FormCore::isClickable(std::string_view name) { return handlerNamed(name).has_value(); }

void FormCore::invokeClick(std::string_view name)
{
    const std::optional<FormHandler> handler = handlerNamed(name);
    if (!handler)
        throw std::invalid_argument("no menu item or button named " + std::string(name));
    if (!*handler)
        return;
    struct Notice {
        CommandListener* listener;
        std::string_view name;
        ~Notice()
        {
            if (listener)
                listener->commandEnded(name);
        }
    };
    if (listener_)
        listener_->commandStarting(name);
    const Notice ended{listener_, name};
    (this->**handler)();
}

void FormCore::click(std::string_view name)
{
    try {
        invokeClick(name);
    } catch (const CommandError& error) {
        host_.showError(errorBoxText(error.message()));
    } catch (const CommandAbandoned&) {
    }
}

void FormCore::showMessage(std::string_view text) { host_.showMessage(text); }
void FormCore::setText(ControlId field, std::string_view text) { panel_.setText(field, text); }
void FormCore::pause(int milliseconds) { host_.pause(milliseconds); }

void FormCore::FormShow() { unitLength_ = kStartingUnitLength; }

void FormCore::Button1Click()
{
    plotSelectedKind(panel_, host_.surface(), unitLength_, localeDecimalSeparator());
    if (inUnitLengthSetting(panel_))
        applyUnitLength(panel_, unitLength_, *this);
}

void FormCore::Button2Click() { panel_.setVisible(ControlId::Panel1, false); }
void FormCore::Button3Click() { panel_.setVisible(ControlId::Panel1, true); }

void FormCore::N3Click() { drawAxes(host_.surface(), unitLength_); }
void FormCore::N5Click() { blankCanvas(host_.surface()); }
void FormCore::N6Click() { host_.closeWindow(); }

// The kind commands: each selects the kind that its menu item names in the
// kind table.
void FormCore::N4Click() { selectKind(panel_, kindOfMenuItem("N4").kind); }
void FormCore::N7Click() { selectKind(panel_, kindOfMenuItem("N7").kind); }
void FormCore::N8Click() { selectKind(panel_, kindOfMenuItem("N8").kind); }
void FormCore::sin1Click() { selectKind(panel_, kindOfMenuItem("sin1").kind); }
void FormCore::cos1Click() { selectKind(panel_, kindOfMenuItem("cos1").kind); }
void FormCore::tan1Click() { selectKind(panel_, kindOfMenuItem("tan1").kind); }
void FormCore::N13Click() { selectKind(panel_, kindOfMenuItem("N13").kind); }
void FormCore::N14Click() { selectKind(panel_, kindOfMenuItem("N14").kind); }
void FormCore::N15Click() { selectKind(panel_, kindOfMenuItem("N15").kind); }
void FormCore::N17Click() { selectKind(panel_, kindOfMenuItem("N17").kind); }
void FormCore::N18Click() { selectKind(panel_, kindOfMenuItem("N18").kind); }

void FormCore::N11Click() { host_.showMessage(helpText()); }
void FormCore::N12Click() { host_.showMessage("官网：" + std::string(kMakerAddress)); }

void FormCore::N19Click() { enterUnitLengthSetting(panel_, unitLength_); }
void FormCore::N20Click() { playGuidedTour(*this); }

}  // namespace kurvix
