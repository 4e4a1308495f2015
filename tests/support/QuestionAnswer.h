// SPDX-License-Identifier: GPL-3.0-or-later
// A player's answer to the question boxes the program asks while it lives: given through the
// real box, the application's active modal widget, with a click on one of its buttons or a
// key pressed in it, as the player gives it.
#pragma once

#include <QTimer>
#include <functional>
#include <string>
#include <vector>

class QMessageBox;

class QuestionAnswer {
public:
    // Answers with a click on the button of this caption.
    explicit QuestionAnswer(std::string caption);
    // Answers with a key pressed where the box has its keyboard focus (Escape, Return).
    explicit QuestionAnswer(Qt::Key key);
    QuestionAnswer(const QuestionAnswer&) = delete;
    QuestionAnswer& operator=(const QuestionAnswer&) = delete;

    // How many boxes were answered.
    int Asked = 0;
    // What the last box showed: its title, its text, its buttons' captions (in alphabetical
    // order: the desktop orders them by what they do), the default button and the one Escape
    // chooses; whether it was modal, and over which window.
    std::string Title, Text;
    std::vector<std::string> Buttons;
    std::string DefaultButton, EscapeButton;
    bool Modal = false;
    const QWidget* Over = nullptr;
    // Runs while the box is open, before the answer.
    std::function<void()> WhileOpen;

private:
    void AnswerOpenBox();
    void Answer(QMessageBox& box);

    std::string caption;
    Qt::Key key = Qt::Key_unknown;
    QTimer watch;
};

// The question shown over the window without stopping it (one of the other player's requests
// over the network), if one is.
QMessageBox* OpenQuestion();
// Answers it with a click on the button of this caption, as the player does.
void AnswerOpenQuestion(QMessageBox& box, const std::string& caption);
// Waits for such a question to show, answers it so and waits for it to close; false when
// none showed, or it stayed, within `patienceMs`.
bool AnswerTheOpenQuestion(const std::string& caption, int patienceMs);
