// SPDX-License-Identifier: MIT
#pragma once

// What the window tests share: a fresh window for each test function, whose
// boxes and pauses are noted (and, if a test asks, acted on) instead of
// waiting for a person, and the steps a user takes in it.

#include <QImage>
#include <QMessageBox>
#include <QObject>
#include <QRect>
#include <QRgb>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Unit1.h"
#include "input/control_layout.h"
#include "input/panel.h"

Q_DECLARE_METATYPE(kurvix::ControlId)

namespace kurvix::testing {

inline constexpr QRgb kRed = qRgb(0xFF, 0x00, 0x00);
inline constexpr QRgb kYellow = qRgb(0xFF, 0xFF, 0x00);
inline constexpr QRgb kNavy = qRgb(0x00, 0x00, 0x80);

struct ShownBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QStringList buttons;
    bool okAnswersEnterAndEsc;
};

// Notes every box, in `shows` as kurvix-trace prints it too, and, if asked,
// runs it for real while `whileOpen` acts on it.
class RecordingPresenter final : public BoxPresenter {
public:
    RecordingPresenter(std::vector<ShownBox>& shown, std::vector<std::string>& shows,
                       std::function<void(QMessageBox&)>& whileOpen);
    void present(QMessageBox& box) override;

private:
    std::vector<ShownBox>& shown_;
    std::vector<std::string>& shows_;
    std::function<void(QMessageBox&)>& whileOpen_;
};

// Notes every pause in `shows` and, if asked, calls `whilePaused` instead of
// sleeping; otherwise it sleeps as the program does.
class RecordingSleeper final : public Sleeper {
public:
    RecordingSleeper(std::vector<std::string>& shows, std::function<void()>& whilePaused);
    void sleepFor(std::chrono::milliseconds duration) override;
    bool sleepUnlessEscaped(std::chrono::milliseconds duration) override;
    void wake() override { sleeper_.wake(); }

private:
    std::vector<std::string>& shows_;
    std::function<void()>& whilePaused_;
    EventLoopSleeper sleeper_;
};

// Where the layout puts a control, relative to its parent: the client area
// for the panel and the show button, the panel for the others.
QRect placementOf(ControlId id);
// The client area the window starts with.
QRect startingClientArea();

// The base of the window test classes: their init() calls openWindow() and
// their cleanup() closeWindow().
class WindowFixture : public QObject {
    Q_OBJECT

protected:
    // A new window at its starting place and size, nothing noted yet.
    void openWindow();
    void closeWindow() { form_.reset(); }

    template <typename Widget = QWidget>
    Widget* control(ControlId id)
    {
        return qobject_cast<Widget*>(&form_->control(id));
    }
    void trigger(const char* menuItem);
    void press(ControlId button);
    void type(ControlId edit, const QString& text);

    QRgb pictureAt(int x, int y) const { return form_->canvas().picture().pixel(x, y); }
    // What a repaint of the canvas shows.
    QRgb shownAt(int x, int y) const { return form_->canvas().grab().toImage().pixel(x, y); }
    QRgb background() const { return form_->canvas().palette().color(QPalette::Button).rgb(); }
    int redDotsInPicture() const;

    std::unique_ptr<TForm1> form_;
    std::vector<ShownBox> boxes_;
    std::vector<std::string> shows_;  // boxes and pauses in order, as kurvix-trace prints them
    std::function<void(QMessageBox&)> whileBoxOpen_;
    std::function<void()> whilePaused_;
};

}  // namespace kurvix::testing
