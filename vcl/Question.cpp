// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/Question.h"

#include "vcl/Application.h"
#include "vcl/Form.h"
#include "vcl/internal/AnswerRoles.h"
#include "vcl/internal/QtBridge.h"

#include <QMessageBox>
#include <QPushButton>

std::size_t Ask(TForm& owner, const std::string& question, const std::vector<TAnswer>& answers,
                std::size_t safe, std::size_t cancel) {
    QMessageBox box(QMessageBox::Question, ToQString(Application->Title), ToQString(question),
                    QMessageBox::NoButton, owner.Window());
    std::vector<QPushButton*> buttons;
    for (const TAnswer& answer : answers)
        buttons.push_back(box.addButton(ToQString(answer.Caption), ToRole(answer.Role)));
    box.setDefaultButton(buttons.at(safe));
    box.setEscapeButton(buttons.at(cancel));
    box.exec();
    for (std::size_t k = 0; k < buttons.size(); ++k)
        if (box.clickedButton() == buttons[k]) return k;
    return cancel;
}
