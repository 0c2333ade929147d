// SPDX-License-Identifier: MIT
#include "window_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>

namespace kurvix::testing {

// Turns the boxes and pauses of a window under test into entries of shared lists, and drives its
// widgets as a user would. openWindow() empties the lists and hooks, then builds the form with a
// presenter and a sleeper that hold references to those same fixture members, so a hook set later
// still acts at the next box or pause. Both append to the one list shows_, which keeps boxes and
// pauses in the order they came. The steps a test takes need a form that openWindow() has built.
RecordingPresenter::RecordingPresenter(std::vector<ShownBox>& shown, std::vector<std::string>& shows,
                                       std::function<void(QMessageBox&)>& whileOpen)
    : shown_(shown), shows_(shows), whileOpen_(whileOpen)
{
}

void RecordingPresenter::present(QMessageBox& box)
{
    QStringList buttons;
    for (const QAbstractButton* button : box.buttons())
        buttons << button->text();
    // value(0) gives null for a box without buttons, and the flag noted below is then false.
    const QAbstractButton* only = box.buttons().value(0);
    shown_.push_back({box.windowTitle(), box.text(), box.icon(), buttons,
                      only && box.defaultButton() == only && box.escapeButton() == only});
    shows_.push_back((box.icon() == QMessageBox::Critical ? "error " : "message ") + box.text().toStdString());
    if (whileOpen_) {
        // Queued before exec() blocks, the call runs inside the box's own event loop, once the box
        // is open.
        QTimer::singleShot(0, &box, [&box, this] { whileOpen_(box); });
        box.exec();
    }
}

RecordingSleeper::RecordingSleeper(std::vector<std::string>& shows, std::function<void()>& whilePaused)
    : shows_(shows), whilePaused_(whilePaused)
{
}

void RecordingSleeper::sleepFor(std::chrono::milliseconds duration)
{
    shows_.push_back("pause " + std::to_string(duration.count()));
    if (whilePaused_)
        whilePaused_();
    else
        sleeper_.sleepFor(duration);
}

bool RecordingSleeper::sleepUnlessEscaped(std::chrono::milliseconds duration)
{
    shows_.push_back("pause " + std::to_string(duration.count()));
    if (!whilePaused_)
        return sleeper_.sleepUnlessEscaped(duration);
    whilePaused_();
    // A hook stands for the whole wait, so the result is false whatever the hook did.
    return false;
}

QRect placementOf(ControlId id)
{
    const PixelRect& rect = controlInfo(id).geometry;
    return QRect(rect.left, rect.top, rect.width, rect.height);
}

QRect startingClientArea() { return QRect(0, 0, kStartingClientSize.width, kStartingClientSize.height); }

void WindowFixture::openWindow()
{
    // The user's settings (the recent drawings) go to a folder of the test's
    // own, kept from window to window.
    static const QTemporaryDir settings;
    // QSettings objects read this path when they are made, so it has to be set before the form is
    // built.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    boxes_.clear();
    shows_.clear();
    whileBoxOpen_ = nullptr;
    whilePaused_ = nullptr;
    form_ = std::make_unique<TForm1>(std::make_unique<RecordingPresenter>(boxes_, shows_, whileBoxOpen_),
                                     std::make_unique<RecordingSleeper>(shows_, whilePaused_));
    // The unit length is set as the window first shows, not before.
    QCOMPARE(form_->core().unitLength(), 0);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void WindowFixture::trigger(const char* menuItem)
{
    QAction* action = form_->findChild<QAction*>(QString::fromLatin1(menuItem));
    QVERIFY2(action, menuItem);
    action->trigger();
}

void WindowFixture::press(ControlId button) { QTest::mouseClick(control(button), Qt::LeftButton); }

void WindowFixture::type(ControlId edit, const QString& text)
{
    control<QLineEdit>(edit)->clear();
    QTest::keyClicks(control(edit), text);
}

int WindowFixture::redDotsInPicture() const
{
    const QImage picture = form_->canvas().snapshot();
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += picture.pixel(x, y) == kRed;
    return count;
}

}  // namespace kurvix::testing
