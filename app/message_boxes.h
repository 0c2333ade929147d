// SPDX-License-Identifier: MIT
#pragma once

#include <QMessageBox>
#include <QString>
#include <memory>

namespace kurvix {

// The title of every box the program shows: the program file's name without
// its folder, cut at its first ".", everything after the first character in
// lower case.
QString applicationTitle(const QString& programFilePath);

// Shows a box that is ready to go and returns once it is closed. The window
// owns one, so tests can watch the boxes and close them without a person.
class BoxPresenter {
public:
    virtual ~BoxPresenter() = default;
    virtual void present(QMessageBox& box) = 0;
};

// Runs the box modally, as the user sees it.
class ModalBoxPresenter final : public BoxPresenter {
public:
    void present(QMessageBox& box) override;
};

// The information box: no icon, the text as given except that each line
// break of the program's texts (a lone CR) becomes a real line break.
std::unique_ptr<QMessageBox> makeInformationBox(const QString& text, const QFont& font);

// The box for an error that ended a command.
std::unique_ptr<QMessageBox> makeErrorBox(const QString& text, const QFont& font);

// A question, centred and titled as the other boxes, for the caller to give
// its buttons.
std::unique_ptr<QMessageBox> makeQuestionBox(const QString& text, const QFont& font);

}  // namespace kurvix
