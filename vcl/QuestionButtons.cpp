// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/internal/QuestionButtons.h"

#include "vcl/internal/QtBridge.h"

#include <QPushButton>

namespace {

// Translates between a list of answers and the buttons of a message box. AddAnswers makes the
// buttons in the order of the answers, and ChosenAnswer relies on that order to turn the clicked
// one back into an index.
QMessageBox::ButtonRole ToRole(TAnswerRole role) {
    switch (role) {
    case TAnswerRole::Accept:
        return QMessageBox::AcceptRole;
    case TAnswerRole::Destructive:
        return QMessageBox::DestructiveRole;
    case TAnswerRole::Reject:
        break;
    }
    return QMessageBox::RejectRole;
}

} // namespace

std::vector<QPushButton*> AddAnswers(QMessageBox& box, const std::vector<TAnswer>& answers,
                                     std::size_t safe, std::size_t cancel) {
    std::vector<QPushButton*> buttons;
    for (const TAnswer& answer : answers)
        buttons.push_back(box.addButton(ToQString(answer.Caption), ToRole(answer.Role)));
    // An index outside the answers, as with an empty list, throws std::out_of_range here.
    box.setDefaultButton(buttons.at(safe));
    box.setEscapeButton(buttons.at(cancel));
    return buttons;
}

std::size_t ChosenAnswer(const QMessageBox& box, const std::vector<QPushButton*>& buttons,
                         std::size_t cancel) {
    // Without a match, as when no button was clicked, the answer is cancel.
    for (std::size_t k = 0; k < buttons.size(); ++k)
        if (box.clickedButton() == buttons[k]) return k;
    return cancel;
}
