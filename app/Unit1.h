// SPDX-License-Identifier: MIT
#pragma once

#include <QMainWindow>
#include <memory>

#include "app/canvas.h"
#include "app/client_area.h"
#include "app/context_menu.h"
#include "app/drawing_files.h"
#include "app/curve_reading.h"
#include "app/dynamic_graph_dialog.h"
#include "form/form_core.h"
#include "app/message_boxes.h"
#include "app/panel_widgets.h"
#include "app/picture_export.h"
#include "app/sleeper.h"
#include "app/utf8_text.h"
#include "app/view_menu.h"
#include "app/window_services.h"
#include "app/window_watch.h"
#include "drawing/drawing.h"

class QSessionManager;

namespace kurvix {

// The main window. Its client area below the menu is the canvas (ClientArea);
// the input panel and the show button lie on it (PanelWidgets). Every command
// is FormCore's: the window builds the menus from their tables, passes clicks
// on, and gives the core (as its DrawingHost) and its own parts (as their
// WindowServices) the boxes, the pause and closing.
class TForm1 final : public QMainWindow, public DrawingHost, public WindowServices {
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
    QWidget& control(ControlId id) { return panelWidgets_->control(id); }

    // The core's host.
    Surface& surface() override { return *canvas_; }
    Picture& picture() override { return canvas_->picture(); }
    void showMessage(std::string_view text) override { showMessage(fromUtf8(text)); }
    void showError(std::string_view text) override { showError(fromUtf8(text)); }
    void pause(int milliseconds) override;
    void closeWindow() override;
    void viewChanged() override;
    ViewMenu& viewMenu() { return *viewMenu_; }

    // The services of the window's parts.
    void showMessage(const QString& text) override;
    void tell(const QString& text) override;
    void showError(const QString& text) override;
    void ask(QMessageBox& box) override;
    bool pauseUnlessEscaped(int milliseconds) override;
    void takeDrawingsClientArea(PixelSize drawn) override;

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
    void showWhatIsDrawn();
    void throwIfClosing() const;
    void abandonCommand();
    void closeModalWindows();
    void endAfterDestroyed();

    Drawing drawing_;
    FormCore& core_;
    std::unique_ptr<BoxPresenter> boxes_;
    std::unique_ptr<Sleeper> sleeper_;
    Canvas* canvas_;
    ClientArea clientArea_;
    std::unique_ptr<PanelWidgets> panelWidgets_;
    PictureExport* pictureExport_;
    DrawingFiles* drawingFiles_;
    DynamicGraph* dynamicGraph_;
    CurveReading* curveReading_;
    ContextMenu contextMenu_;
    std::unique_ptr<ViewMenu> viewMenu_;  // made once the menu is
    bool shownBefore_ = false;
    bool closing_ = false;
    WindowWatch windowWatch_;
};

}  // namespace kurvix
