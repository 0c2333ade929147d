// SPDX-License-Identifier: MIT
#pragma once

#include <QKeySequence>
#include <QList>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "app/curve_reading.h"
#include "app/drawing_files.h"
#include "app/dynamic_graph_dialog.h"
#include "app/keyboard_access.h"
#include "app/picture_export.h"

// Describes the canvas's context menu as a constant table and builds live actions from it. Each
// row holds plain function pointers that receive the window's parts when called, so the table
// itself refers to no window. ContextMenu walks the table once in its constructor, gives the
// canvas one action per row, and keeps the command rows with their actions. A triggered action
// runs its row's command on the stored parts, while update() asks the rows again whether they can
// be given.
class QAction;
class QMenu;
class QWidget;

namespace kurvix {

// The window's parts whose commands the canvas's context menu gives.
struct ContextMenuParts {
    // These are references, so copying the struct copies no part: each object named here must
    // outlive the ContextMenu that holds the copy.
    PictureExport& pictureExport;
    DrawingFiles& drawingFiles;
    DynamicGraph& dynamicGraph;
    CurveReading& curveReading;
    // Read-only here: the undo and redo rows ask it whether they are available, while the change
    // itself goes through drawingFiles.
    const Drawing& drawing;
};

// Decides which fields of a row are read: Command uses name, caption, keys, command and available;
// Submenu uses name, caption and submenu; Separator uses none.
enum class ContextItem { Command, Submenu, Separator };

// One row of the canvas's context menu. A command's keys reach it from the
// whole window, and a field with the focus keeps its own.
struct ContextMenuEntry {
    // The default makes an empty ContextMenuEntry{} a separator row.
    ContextItem item = ContextItem::Separator;
    std::string_view name;     // the object name of the action or the submenu
    std::string_view caption;  // UTF-8
    // A function rather than a stored list, since a QList that owns memory cannot sit in a
    // constexpr table, and the platform's undo bindings are known only at run time.
    QList<QKeySequence> (*keys)() = nullptr;  // none when null
    // Required in a Command row: it is called on trigger without a null check.
    void (*command)(ContextMenuParts& parts) = nullptr;
    // Required in a Submenu row. It is called once, while the menu is built, and the canvas then
    // shows that same QMenu, so later changes to its contents appear without rebuilding.
    QMenu& (*submenu)(ContextMenuParts& parts) = nullptr;
    // Whether the command can be given now; always when null. An item that
    // cannot is shown faint.
    bool (*available)(const ContextMenuParts& parts) = nullptr;
};

// The canvas's context menu, in its order.
inline constexpr std::array kContextMenu{
    ContextMenuEntry{.item = ContextItem::Command,
                     .name = "copyPicture",
                     .caption = "复制图片",
                     .keys = [] { return QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)}; },
                     .command = [](ContextMenuParts& parts) { parts.pictureExport.copyToClipboard(); }},
    ContextMenuEntry{.item = ContextItem::Command,
                     .name = "savePicture",
                     .caption = "保存图片…",
                     .keys = [] { return QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_S)}; },
                     .command = [](ContextMenuParts& parts) { parts.pictureExport.saveAs(); }},
    ContextMenuEntry{.item = ContextItem::Command,
                     .name = "printPicture",
                     .caption = "打印…",
                     .keys = [] { return QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_P)}; },
                     .command = [](ContextMenuParts& parts) { parts.pictureExport.print(); }},
    ContextMenuEntry{},
    ContextMenuEntry{.item = ContextItem::Command,
                     .name = "openDrawing",
                     .caption = "打开作图…",
                     .keys = [] { return QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_O)}; },
                     .command = [](ContextMenuParts& parts) { parts.drawingFiles.openAs(); }},
    ContextMenuEntry{.item = ContextItem::Submenu,
                     .name = "recentDrawings",
                     .caption = "最近的作图",
                     .submenu = [](ContextMenuParts& parts) -> QMenu& { return parts.drawingFiles.recentMenu(); }},
    ContextMenuEntry{.item = ContextItem::Command,
                     .name = "saveDrawing",
                     .caption = "保存作图…",
                     .keys = [] { return QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}; },
                     .command = [](ContextMenuParts& parts) { parts.drawingFiles.saveAs(); }},
    ContextMenuEntry{},
    ContextMenuEntry{.item = ContextItem::Command,
                     .name = "undoDrawing",
                     .caption = "撤销",
                     .keys = [] { return QKeySequence::keyBindings(QKeySequence::Undo); },
                     .command = [](ContextMenuParts& parts) { parts.drawingFiles.undo(); },
                     .available = [](const ContextMenuParts& parts) { return parts.drawing.canUndo(); }},
    ContextMenuEntry{.item = ContextItem::Command,
                     .name = "redoDrawing",
                     .caption = "重做",
                     .keys = redoKeys,
                     .command = [](ContextMenuParts& parts) { parts.drawingFiles.redo(); },
                     .available = [](const ContextMenuParts& parts) { return parts.drawing.canRedo(); }},
    ContextMenuEntry{},
    ContextMenuEntry{.item = ContextItem::Command,
                     .name = "dynamicGraph",
                     .caption = "动态作图…",
                     .command = [](ContextMenuParts& parts) { parts.dynamicGraph.ask(); }},
    ContextMenuEntry{},
    ContextMenuEntry{.item = ContextItem::Command,
                     .name = "traceCurve",
                     .caption = "跟踪",
                     .command = [](ContextMenuParts& parts) { parts.curveReading.traceFromMenu(); }},
    ContextMenuEntry{.item = ContextItem::Command,
                     .name = "keyPoints",
                     .caption = "关键点…",
                     .command = [](ContextMenuParts& parts) { parts.curveReading.showKeyPoints(); }},
    ContextMenuEntry{.item = ContextItem::Command,
                     .name = "valueTable",
                     .caption = "函数值表…",
                     .command = [](ContextMenuParts& parts) { parts.curveReading.showTable(); }},
};

// The canvas's context menu and its keys, made from kContextMenu.
class ContextMenu final {
public:
    // The canvas becomes the parent of the command and separator actions, and it must outlive
    // every call to update(), which uses those actions through plain pointers.
    ContextMenu(QWidget& canvas, ContextMenuParts parts);

    // Each command enabled as it can be given now.
    void update();

private:
    // Keeps the address of entry, both in the trigger's lambda and in commands_, so pass only rows
    // of kContextMenu, never a temporary.
    void addCommand(QWidget& canvas, const ContextMenuEntry& entry);

    ContextMenuParts parts_;
    // The Command rows in table order, each with its action, which the canvas owns. The table's 16
    // rows give 11 pairs here, the other five being four separators and one submenu; of the 11,
    // only undo and redo have an available function for update() to ask.
    std::vector<std::pair<const ContextMenuEntry*, QAction*>> commands_;
};

}  // namespace kurvix
