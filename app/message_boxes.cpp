// SPDX-License-Identifier: MIT
#include "app/message_boxes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <limits>

namespace kurvix {

namespace {

// The label wraps only between words, so one long word (a field full of
// typed text in an error message) would stretch the box past the screen. A
// word wider than a third of the screen may break after any character; the
// breaks are zero-width and do not show.
QString breakableLongWords(const QString& text, const QFontMetrics& metrics)
{
    const int widestWord = QGuiApplication::primaryScreen()->availableGeometry().width() / 3;
    QString shown;
    shown.reserve(text.size());
    qsizetype wordStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !text.at(i).isSpace())
            continue;
        const QString word = text.mid(wordStart, i - wordStart);
        if (metrics.horizontalAdvance(word) <= widestWord) {
            shown += word;
        } else {
            for (const QChar character : word) {
                if (!character.isLowSurrogate() && !shown.isEmpty() && !shown.back().isSpace())
                    shown += QChar(0x200B);
                shown += character;
            }
        }
        if (i < text.size())
            shown += text.at(i);
        wordStart = i + 1;
    }
    return shown;
}

// The widest the box lets its text be: its own limit, half the screen's width
// but no more than 500 pixels.
int textWidthLimit(const QRect& screen) { return qMin(screen.width() / 2, 500); }

// A text too tall for the screen is shown whole, as the user typed it, in a
// scrollable area that leaves the box with room on the screen for its title
// and its OK button; shorter texts keep the box's own label.
void scrollTallText(QMessageBox& box, QPushButton& ok)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return;
    const int width = textWidthLimit(screen);
    const QMargins margins = box.layout()->contentsMargins();
    const int titleHeight = box.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int heightLimit = qMax(screen.height() - margins.top() - margins.bottom() - 2 * box.layout()->spacing() -
                                     ok.sizeHint().height() - 2 * titleHeight,
                                 3 * QFontMetrics(box.font()).lineSpacing());
    const QRect wrapped = QFontMetrics(box.font()).boundingRect(
        QRect(0, 0, width, std::numeric_limits<int>::max() / 2), Qt::TextWordWrap, label->text());
    if (wrapped.height() <= heightLimit)
        return;
    auto* viewer = new QPlainTextEdit(&box);
    viewer->setObjectName(QStringLiteral("scrolled_text"));
    viewer->setReadOnly(true);
    viewer->setFrameShape(QFrame::NoFrame);
    viewer->setBackgroundRole(QPalette::Window);
    viewer->viewport()->setBackgroundRole(QPalette::Window);
    // Lines break between words; a word too long for a line has the label's
    // zero-width breaks in it, without which laying it out takes minutes.
    viewer->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    viewer->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewer->setPlainText(label->text());
    viewer->setFixedSize(width + viewer->verticalScrollBar()->sizeHint().width(), heightLimit);
    delete box.layout()->replaceWidget(label, viewer);
    label->hide();
}

// QDialog places a box for the size it has before it shows, and QMessageBox
// fixes its size only as it shows and lays out: the box is centred on its
// screen again then, and whenever its size changes.
class CentredBox final : public QMessageBox {
protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        centre();
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QMessageBox::resizeEvent(event);
        centre();
    }

private:
    // move() places the frame, whose size includes the window system's border.
    void centre()
    {
        move(screen()->availableGeometry().center() - QRect(QPoint(), frameGeometry().size()).center());
    }
};

// Application-modal and without a parent, so the box is centred on the screen
// rather than on the window; the label wraps at half the screen's width at
// most.
std::unique_ptr<QMessageBox> makeBoxWithoutButtons(QMessageBox::Icon icon, const QString& text, const QFont& font)
{
    auto box = std::make_unique<CentredBox>();
    box->setWindowModality(Qt::ApplicationModal);
    box->setWindowTitle(applicationTitle(QCoreApplication::applicationFilePath()));
    box->setFont(font);
    box->setIcon(icon);
    box->setTextFormat(Qt::PlainText);
    box->setText(breakableLongWords(text, QFontMetrics(font)));
    return box;
}

// Its one "OK" button answers Enter and Esc.
std::unique_ptr<QMessageBox> makeBox(QMessageBox::Icon icon, const QString& text, const QFont& font)
{
    std::unique_ptr<QMessageBox> box = makeBoxWithoutButtons(icon, text, font);
    QPushButton* ok = box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box->setDefaultButton(ok);
    box->setEscapeButton(ok);
    scrollTallText(*box, *ok);
    return box;
}

}  // namespace

QString applicationTitle(const QString& programFilePath)
{
    const QString name = QFileInfo(programFilePath).fileName().section(QLatin1Char('.'), 0, 0);
    if (name.isEmpty())
        return name;
    const qsizetype firstLength = name.front().isHighSurrogate() && name.size() > 1 ? 2 : 1;
    return name.left(firstLength) + name.mid(firstLength).toLower();
}

void ModalBoxPresenter::present(QMessageBox& box) { box.exec(); }

std::unique_ptr<QMessageBox> makeInformationBox(const QString& text, const QFont& font)
{
    QString lines = text;
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return makeBox(QMessageBox::NoIcon, lines, font);
}

std::unique_ptr<QMessageBox> makeErrorBox(const QString& text, const QFont& font)
{
    return makeBox(QMessageBox::Critical, text, font);
}

std::unique_ptr<QMessageBox> makeQuestionBox(const QString& text, const QFont& font)
{
    return makeBoxWithoutButtons(QMessageBox::Question, text, font);
}

}  // namespace kurvix
