// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "reading/key_points.h"
#include "reading/value_table.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kurvix {

// A curve on the canvas as a list names it: its number since the last blank,
// its kind's formula and the numbers of its fields.
QString curveName(const CurveFormula& curve, std::size_t number, char separator);

// 关键点…: the key points of one curve listed with their coordinates, and
// its intersections with a second curve chosen from those on the canvas;
// 复制 copies the list as tab-separated text.
class KeyPointsDialog final : public QDialog {
public:
    // Told of the points listed, to mark them on the canvas.
    using PointsShower = std::function<void(const CurveFormula& curve, const std::vector<KeyPoint>& points)>;

    KeyPointsDialog(QWidget* parent, PointsShower showPoints);

    // Lists the points of curves[curve] and offers the others for intersections.
    void read(const std::vector<CurveFormula>& curves, std::size_t curve, char separator);

    QComboBox& otherCurve() { return *otherCurve_; }
    QTableWidget& pointList() { return *list_; }
    QPushButton& copyButton() { return *copy_; }
    const std::vector<KeyPoint>& points() const { return points_; }
    void copy() const;

private:
    void listPoints();

    PointsShower showPoints_;
    QLabel* curveName_;
    QComboBox* otherCurve_;
    QTableWidget* list_;
    QPushButton* copy_;
    std::vector<CurveFormula> curves_;
    std::size_t curve_ = 0;
    char separator_ = '.';
    std::vector<KeyPoint> points_;
};

// 函数值表…: a curve, x from, to and step, the table listed in two columns
// x and y; copied as tab-separated text that a spreadsheet pastes as two
// columns, or saved as CSV, whole or not at all.
class ValueTableDialog final : public QDialog {
public:
    using ErrorShower = std::function<void(const QString& text)>;
    // Asks for the file to save to; empty when the user cancels.
    using FileChooser = std::function<QString(QWidget* parent)>;

    ValueTableDialog(QWidget* parent, ErrorShower showError);

    void offer(const std::vector<CurveFormula>& curves, std::size_t chosen, char separator);
    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

    QComboBox& curve() { return *curve_; }
    QLineEdit& from() { return *from_; }
    QLineEdit& to() { return *to_; }
    QLineEdit& step() { return *step_; }
    QTableWidget& table() { return *table_; }
    // Lists the table asked for, or shows why there is none.
    bool list();
    void copy() const;
    // Writes the CSV file whole; an error box naming it when it cannot.
    bool saveTo(const QString& path);
    void save();

private:
    ErrorShower showError_;
    FileChooser chooseFile_;
    QComboBox* curve_;
    QLineEdit* from_;
    QLineEdit* to_;
    QLineEdit* step_;
    QTableWidget* table_;
    std::vector<CurveFormula> curves_;
    std::vector<TableRow> rows_;
    char separator_ = '.';
};

// The reason, in Chinese, why a table is refused.
QString tableRefusalText(const TableRefusal& refusal);

}  // namespace kurvix
