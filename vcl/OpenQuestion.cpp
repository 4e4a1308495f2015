// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/OpenQuestion.h"

#include "vcl/Application.h"
#include "vcl/Form.h"
#include "vcl/internal/QtBridge.h"
#include "vcl/internal/QuestionButtons.h"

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
    const std::vector<QPushButton*> buttons = AddAnswers(*box, answers, safe, cancel);
    // The box closes itself when answered; the handler may destroy this question.
    QObject::connect(box, &QMessageBox::finished, box,
                     [box, buttons, cancel, answered = std::move(answered)] {
                         const std::size_t chosen = ChosenAnswer(*box, buttons, cancel);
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
