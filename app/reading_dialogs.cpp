// SPDX-License-Identifier: MIT
#include "app/reading_dialogs.h"

#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>
#include <string>

#include "app/file_names.h"
#include "app/utf8_text.h"
#include "files/whole_file.h"
#include "reading/number_text.h"

namespace kurvix {

namespace {

// Two dialogs that read numbers off curves: one lists a curve's key points and its intersections
// with another curve, the other tabulates a curve over a range of x. Each is filled from outside,
// through read or offer, which copy the curves and the separator for numbers. The widgets' signals
// then run listPoints or list, which keep their results in points_ or rows_ beside the table on
// screen. Copying and saving work from those results, not from the table's cells. Points and error
// texts leave through the callbacks given to the constructors.
QTableWidget* makeList(QWidget* parent, const QStringList& headings)
{
    auto* list = new QTableWidget(0, static_cast<int>(headings.size()), parent);
    list->setHorizontalHeaderLabels(headings);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->verticalHeader()->setVisible(false);
    list->horizontalHeader()->setStretchLastSection(true);
    return list;
}

// The row must exist already, so callers set the row count first. The table owns the items and
// deletes the one a new item replaces.
void fillRow(QTableWidget& list, int row, const QStringList& cells)
{
    for (int column = 0; column < static_cast<int>(cells.size()); ++column)
        list.setItem(row, column, new QTableWidgetItem(cells[column]));
}

QString text(long double value, char separator) { return fromUtf8(readingText(value, separator)); }

void copyText(const std::string& text) { QGuiApplication::clipboard()->setText(fromUtf8(text)); }

// The chooser a ValueTableDialog starts with, until setFileChooser replaces it. Cancelling gives
// an empty string, which save() takes as nothing to do.
QString askForCsvFile(QWidget* parent)
{
    return QFileDialog::getSaveFileName(
        parent, QStringLiteral("保存函数值表"),
        dialogStartPath({}, QStandardPaths::DocumentsLocation, QStringLiteral("kurvix.csv")),
        QStringLiteral("CSV 文件 (*.csv)"));
}

}  // namespace

// `number` is shown as it is, so callers pass the index in their list plus one.
QString curveName(const CurveFormula& curve, std::size_t number, char separator)
{
    const FunctionKindInfo& info = kindInfo(curve.kind);
    const Coefficients& k = curve.coefficients;
    // Indexed by field below, so a kind may have at most these four fields.
    const long double values[] = {k.a, k.b, k.c, k.d};
    QStringList numbers;
    // Field 0 is named a, field 1 b and so on; a kind with two fields shows only a and b.
    for (int field = 0; field < info.fieldCount; ++field)
        numbers << QStringLiteral("%1 = %2").arg(QChar(static_cast<char16_t>(u'a' + field)), text(values[field], separator));
    // The last two texts go in with a single arg() call, so a percent sign in the caption is not
    // taken for a marker.
    return QStringLiteral("第 %1 条：%2（%3）")
        .arg(number)
        .arg(fromUtf8(info.caption).trimmed(), numbers.join(QStringLiteral("，")));
}

// The widgets have the dialog as their parent, which deletes them; the raw pointers own nothing.
// The list stays empty until read() is called.
KeyPointsDialog::KeyPointsDialog(QWidget* parent, PointsShower showPoints)
    : QDialog(parent),
      showPoints_(std::move(showPoints)),
      curveName_(new QLabel(this)),
      otherCurve_(new QComboBox(this)),
      list_(makeList(this, {QStringLiteral("关键点"), QStringLiteral("x"), QStringLiteral("y")})),
      copy_(new QPushButton(QStringLiteral("复制(&C)"), this))
{
    setObjectName(QStringLiteral("keyPointsDialog"));
    setWindowTitle(QStringLiteral("关键点"));
    otherCurve_->setObjectName(QStringLiteral("otherCurve"));
    list_->setObjectName(QStringLiteral("keyPoints"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("曲线："), curveName_);
    form->addRow(QStringLiteral("与之求交点："), otherCurve_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // A button with ActionRole leaves the dialog open; Close is the one that emits rejected.
    buttons->addButton(copy_, QDialogButtonBox::ActionRole);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    resize(520, 400);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(copy_, &QPushButton::clicked, this, &KeyPointsDialog::copy);
    // The index the signal carries is dropped, because listPoints reads the combo box itself.
    connect(otherCurve_, &QComboBox::currentIndexChanged, this, [this] { listPoints(); });
}

// `curve` must be a valid index into `curves`; it is used unchecked here and in listPoints.
void KeyPointsDialog::read(const std::vector<CurveFormula>& curves, std::size_t curve, char separator)
{
    curves_ = curves;
    curve_ = curve;
    separator_ = separator;
    curveName_->setText(curveName(curves_[curve_], curve_ + 1, separator_));
    // Clearing the box and adding its first item both change the current index. Unblocked, each
    // change would run listPoints on a half-filled box and call showPoints_ again; instead it runs
    // once, at the end.
    const QSignalBlocker quiet(otherCurve_);
    otherCurve_->clear();
    otherCurve_->addItem(QStringLiteral("（无）"));
    // Positions in the box differ from curve indexes, as it starts with "none" and skips the curve
    // being read. With three curves and curve_ 1, positions 1 and 2 stand for curves 0 and 2, so
    // each item carries its index as data.
    for (std::size_t n = 0; n < curves_.size(); ++n)
        if (n != curve_)
            otherCurve_->addItem(curveName(curves_[n], n + 1, separator_), static_cast<qulonglong>(n));
    listPoints();
}

// Rebuilds the whole list from curves_ and the box's choice, so intersections with a curve chosen
// earlier do not linger.
void KeyPointsDialog::listPoints()
{
    const CurveFormula& curve = curves_[curve_];
    points_ = keyPoints(curve);
    // Position 0 is "none" and has no index as its data.
    if (otherCurve_->currentIndex() > 0) {
        const auto other = static_cast<std::size_t>(otherCurve_->currentData().toULongLong());
        const std::vector<KeyPoint> crossings = intersections(curve, curves_[other]);
        points_.insert(points_.end(), crossings.begin(), crossings.end());
    }
    list_->setRowCount(static_cast<int>(points_.size()));
    for (std::size_t row = 0; row < points_.size(); ++row)
        fillRow(*list_, static_cast<int>(row),
                {fromUtf8(keyPointCaption(points_[row].kind)), text(points_[row].x, separator_),
                 text(points_[row].y, separator_)});
    // Called after every listing, also when the points are few or none, so the receiver can
    // replace what it had. An empty std::function would throw here.
    showPoints_(curve, points_);
}

void KeyPointsDialog::copy() const { copyText(keyPointsText(points_, separator_)); }

ValueTableDialog::ValueTableDialog(QWidget* parent, ErrorShower showError)
    : QDialog(parent),
      showError_(std::move(showError)),
      chooseFile_(askForCsvFile),
      curve_(new QComboBox(this)),
      from_(new QLineEdit(QStringLiteral("-5"), this)),
      to_(new QLineEdit(QStringLiteral("5"), this)),
      step_(new QLineEdit(QStringLiteral("1"), this)),
      table_(makeList(this, {QStringLiteral("x"), QStringLiteral("y")}))
{
    setObjectName(QStringLiteral("valueTableDialog"));
    setWindowTitle(QStringLiteral("函数值表"));
    curve_->setObjectName(QStringLiteral("tableCurve"));
    from_->setObjectName(QStringLiteral("tableFrom"));
    to_->setObjectName(QStringLiteral("tableTo"));
    step_->setObjectName(QStringLiteral("tableStep"));
    table_->setObjectName(QStringLiteral("valueTable"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("曲线："), curve_);
    form->addRow(QStringLiteral("x 从："), from_);
    form->addRow(QStringLiteral("到："), to_);
    form->addRow(QStringLiteral("步长："), step_);
    auto* listButton = new QPushButton(QStringLiteral("列表(&L)"), this);
    auto* copyButton = new QPushButton(QStringLiteral("复制(&C)"), this);
    auto* saveButton = new QPushButton(QStringLiteral("保存为 CSV…(&S)"), this);
    // Enter pressed in one of the range fields lists the table.
    listButton->setDefault(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(listButton, QDialogButtonBox::ActionRole);
    buttons->addButton(copyButton, QDialogButtonBox::ActionRole);
    buttons->addButton(saveButton, QDialogButtonBox::ActionRole);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(table_);
    layout->addWidget(buttons);
    resize(420, 520);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(listButton, &QPushButton::clicked, this, &ValueTableDialog::list);
    connect(copyButton, &QPushButton::clicked, this, &ValueTableDialog::copy);
    connect(saveButton, &QPushButton::clicked, this, &ValueTableDialog::save);
}

// Keeps the range fields as the user left them; only the curves, the choice and the rows are
// renewed.
void ValueTableDialog::offer(const std::vector<CurveFormula>& curves, std::size_t chosen, char separator)
{
    curves_ = curves;
    separator_ = separator;
    // No signal blocker is needed, as this dialog connects nothing to curve_.
    curve_->clear();
    for (std::size_t n = 0; n < curves_.size(); ++n)
        curve_->addItem(curveName(curves_[n], n + 1, separator_));
    curve_->setCurrentIndex(static_cast<int>(chosen));
    // The old rows belong to the earlier curves. Emptying them keeps copy() from giving them out
    // and makes save() list afresh.
    rows_.clear();
    table_->setRowCount(0);
}

// True only when a table was listed. On a refusal the rows and the table on screen stay as they
// were, because both are replaced only after valueTable has succeeded.
bool ValueTableDialog::list()
{
    // The index is -1 when no curve was offered.
    if (curve_->currentIndex() < 0)
        return false;
    // The fields go over as typed; valueTable judges them and answers with a refusal that names
    // the reason.
    const TableRange range{from_->text().toStdString(), to_->text().toStdString(), step_->text().toStdString()};
    const auto table = valueTable(curves_[static_cast<std::size_t>(curve_->currentIndex())], range, separator_);
    if (const auto* refusal = std::get_if<TableRefusal>(&table)) {
        showError_(tableRefusalText(*refusal));
        return false;
    }
    rows_ = std::get<std::vector<TableRow>>(table);
    table_->setRowCount(static_cast<int>(rows_.size()));
    // y is optional: a row without one still shows its x, with kNoValueText in the second column.
    for (std::size_t row = 0; row < rows_.size(); ++row)
        fillRow(*table_, static_cast<int>(row),
                {fromUtf8(rows_[row].x.text(separator_)),
                 rows_[row].y ? text(*rows_[row].y, separator_) : fromUtf8(kNoValueText)});
    return true;
}

void ValueTableDialog::copy() const { copyText(tableText(rows_, separator_, '\t', "\n")); }

// writeWholeFile returns a reason on failure and nothing on success, so the branch is the failure.
// Unlike copy(), the CSV text is made without separator_.
bool ValueTableDialog::saveTo(const QString& path)
{
    if (const std::optional<std::string> reason = writeWholeFile(fileSystemPath(path), tableCsv(rows_))) {
        // Both texts go in at once, so a path that contains "%2" is shown unchanged.
        showError_(QStringLiteral("无法保存 %1：%2").arg(path, fromUtf8(*reason)));
        return false;
    }
    return true;
}

void ValueTableDialog::save()
{
    // With no rows yet, the table is listed first. If that fails there is nothing to save, and a
    // refusal has already been shown by list().
    if (rows_.empty() && !list())
        return;
    // saveTo's result can be dropped, since it shows its own error.
    if (const QString path = chooseFile_(this); !path.isEmpty())
        saveTo(path);
}

QString tableRefusalText(const TableRefusal& refusal)
{
    // Shared by the three reasons that concern a number, which differ only in the field's name.
    // The user's text goes in last, so a typed "%2" is not replaced by a later arg().
    const auto plain = [&](const char* which) {
        return QStringLiteral("%1须是不带指数、至多 %2 位数字的小数，如 -1.5；“%3”不是。")
            .arg(QString::fromUtf8(which))
            .arg(kLongestTableNumber)
            .arg(fromUtf8(refusal.text));
    };
    switch (refusal.reason) {
    case TableRefusal::Reason::FromNotANumber: return plain("起点");
    case TableRefusal::Reason::ToNotANumber: return plain("终点");
    case TableRefusal::Reason::StepNotANumber: return plain("步长");
    case TableRefusal::Reason::ZeroStep: return QStringLiteral("步长不能为 0。");
    case TableRefusal::Reason::TooManyRows:
        // One arg() call fills both places, as it replaces each occurrence of the lowest marker.
        return QStringLiteral("从起点到终点按这个步长超过 %1 行；函数值表至多 %1 行。").arg(kMostTableRows);
    }
    // Reached only by a value outside the cases above.
    return {};
}

}  // namespace kurvix
