// SPDX-License-Identifier: MIT
#pragma once

#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>

#include "app/canvas.h"
#include "app/drawing_files.h"
#include "app/curve_reading.h"
#include "app/dynamic_graph_dialog.h"
#include "form/form_core.h"
#include "app/message_boxes.h"
#include "app/picture_export.h"
#include "app/sleeper.h"
#include "app/window_watch.h"
#include "drawing/drawing.h"

class QLineEdit;
class QScrollArea;
class QSessionManager;

namespace kurvix {

// The main window. Its client area below the menu is the canvas; the input
// panel and the show button lie on it. The canvas sits in a view that scrolls
// only when the window opens on a screen too small for it. Every command is
// FormCore's: the window only mirrors the panel's state, passes clicks on and
// provides the boxes, the pause and closing.
class TForm1 final : public QMainWindow, public DrawingHost {
public:
    explicit TForm1(std::unique_ptr<BoxPresenter> boxes = std::make_unique<ModalBoxPresenter>(),
                    std::unique_ptr<Sleeper> sleeper = std::make_unique<EventLoopSleeper>(),
                    QWidget* parent = nullptr);

    FormCore& core() { return core_; }
    Drawing& drawing() { return drawing_; }
    DrawingFiles& drawingFiles() { return *drawingFiles_; }
    DynamicGraph& dynamicGraph() { return *dynamicGraph_; }
    CurveReading& curveReading() { return *curveReading_; }
    Canvas& canvas() { return *canvas_; }
    PictureExport& pictureExport() { return *pictureExport_; }
    QWidget& control(ControlId id) { return *controls_[static_cast<std::size_t>(id)]; }

    Surface& surface() override { return *canvas_; }
    Picture& picture() override { return canvas_->picture(); }
    void showMessage(std::string_view text) override;
    void showError(std::string_view text) override;
    void pause(int milliseconds) override;
    // The pause between a dynamic graph's curves: Escape ends it, and with
    // it the graph (false); even 0 ms lets the window answer.
    bool pauseUnlessEscaped(int milliseconds);
    void closeWindow() override;

protected:
    void showEvent(QShowEvent* event) override;
    // Closing asks first when the drawing has unsaved work (DrawingFiles::
    // mayThrowAwayWork), and 取消 keeps the window. Once it closes, the command
    // under way, if any, ends at its next box or pause, and the boxes that
    // block the window close.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showDrawingInTitle();
    void answerSessionEnd(QSessionManager& manager);
    void buildMenu();
    void buildControls();
    void orderTabs();
    void connectEdit(ControlId id, QLineEdit& edit);
    void stepField(ControlId id, int units);
    void mirror(ControlId id);
    void showPanel(bool shown);
    void sizeClientArea();
    void keepOnScreen();
    void scrollStartingClientArea();
    void showWhatIsDrawn();
    void throwIfClosing() const;
    void abandonCommand();
    void closeModalWindows();
    void endAfterDestroyed();
    static QSize smallestDrawingClientSize();
    static QSize drawingClientSize(PixelSize drawn);
    QRect availableScreenArea() const;
    void takeDrawingsClientArea(PixelSize drawn);
    void scrollToCentre();
    void tell(const QString& text);

    Drawing drawing_;
    FormCore& core_;
    std::unique_ptr<BoxPresenter> boxes_;
    std::unique_ptr<Sleeper> sleeper_;
    Canvas* canvas_;
    QScrollArea* drawingView_;
    PictureExport* pictureExport_;
    DrawingFiles* drawingFiles_;
    DynamicGraph* dynamicGraph_;
    CurveReading* curveReading_;
    std::array<QWidget*, kControlCount> controls_{};
    bool shownBefore_ = false;
    bool onScreen_ = false;  // shown with its frame at least once
    std::optional<PixelSize> pendingDrawingSize_;  // a drawing's, opened before that
    bool closing_ = false;
    WindowWatch windowWatch_;
};

}  // namespace kurvix
