// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/Question.h"

#include "vcl/Application.h"
#include "vcl/Form.h"
#include "vcl/internal/QtBridge.h"
#include "vcl/internal/QuestionButtons.h"

#include <QMessageBox>
#include <QPushButton>

// Builds the box on the stack and blocks in exec until it closes. The buttons die with the box, so
// the click is turned into an index before returning.
std::size_t Ask(TForm& owner, const std::string& question, const std::vector<TAnswer>& answers,
                std::size_t safe, std::size_t cancel) {
    QMessageBox box(QMessageBox::Question, ToQString(Application->Title), ToQString(question),
                    QMessageBox::NoButton, owner.Window());
    const std::vector<QPushButton*> buttons = AddAnswers(box, answers, safe, cancel);
    box.exec();
    return ChosenAnswer(box, buttons, cancel);
}
