// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/OpenQuestion.h"

#include "vcl/Application.h"
#include "vcl/Form.h"
#include "vcl/internal/AnswerRoles.h"
#include "vcl/internal/QtBridge.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

// The box belongs to the main window, which may go first.
struct TOpenQuestion::Impl {
    QPointer<QMessageBox> Box;
};

TOpenQuestion::TOpenQuestion(const std::string& question, const std::vector<TAnswer>& answers,
                             std::size_t safe, std::size_t cancel,
                             std::function<void(std::size_t)> answered)
    : impl(std::make_unique<Impl>()) {
    QWidget* over =
        Application && Application->MainForm() ? Application->MainForm()->Window() : nullptr;
    auto* box = new QMessageBox(QMessageBox::Question, ToQString(Application->Title),
                                ToQString(question), QMessageBox::NoButton, over);
    impl->Box = box;
    box->setWindowModality(Qt::NonModal);
    std::vector<QPushButton*> buttons;
    for (const TAnswer& answer : answers)
        buttons.push_back(box->addButton(ToQString(answer.Caption), ToRole(answer.Role)));
    box->setDefaultButton(buttons.at(safe));
    box->setEscapeButton(buttons.at(cancel));
    // The box closes itself when answered; the handler may destroy this question.
    QObject::connect(box, &QMessageBox::finished, box,
                     [box, buttons, cancel, answered = std::move(answered)] {
                         std::size_t chosen = cancel;
                         for (std::size_t k = 0; k < buttons.size(); ++k)
                             if (box->clickedButton() == buttons[k]) chosen = k;
                         const auto handler = answered;
                         Application->Dispatch([handler, chosen] { handler(chosen); });
                     });
    box->show();
}

// The box may be in its own signal, the answer's: it goes once that has returned.
TOpenQuestion::~TOpenQuestion() {
    if (!impl->Box) return;
    impl->Box->disconnect();
    impl->Box->hide();
    impl->Box->deleteLater();
}
