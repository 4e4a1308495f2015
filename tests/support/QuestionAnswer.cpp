// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuestionAnswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Answers message boxes in two ways. A QuestionAnswer looks for the active modal box on a timer,
// records what it shows and then clicks or presses a key, which works while the calling code is
// held in the box's own loop. The free functions search the top-level widgets instead, and so also
// find a box that is not modal; AnswerTheOpenQuestion waits for one to show and then to close.
std::string CaptionOf(const QAbstractButton* button) {
    return button ? button->text().toStdString() : std::string();
}

} // namespace

// The key stays Key_unknown, by which Answer knows to click the caption.
QuestionAnswer::QuestionAnswer(std::string caption) : caption(std::move(caption)) {
    QObject::connect(&watch, &QTimer::timeout, [this] { AnswerOpenBox(); });
    watch.start(5);
}

QuestionAnswer::QuestionAnswer(Qt::Key key) : key(key) {
    QObject::connect(&watch, &QTimer::timeout, [this] { AnswerOpenBox(); });
    watch.start(5);
}

// The box's own event loop runs the watch while the box waits for its answer.
void QuestionAnswer::AnswerOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Other widgets and hidden boxes are passed over, and the watch ticks on.
    if (!box || !box->isVisible()) return;
    // Not again for this box while it is being answered.
    watch.stop();
    ++Asked;
    Title = box->windowTitle().toStdString();
    Text = box->text().toStdString();
    Buttons.clear();
    for (const QAbstractButton* button : box->buttons()) Buttons.push_back(CaptionOf(button));
    std::sort(Buttons.begin(), Buttons.end());
    // Empty when the box has no such button, as CaptionOf gives for null.
    DefaultButton = CaptionOf(box->defaultButton());
    EscapeButton = CaptionOf(box->escapeButton());
    Modal = box->isModal();
    Over = box->parentWidget();
    // The watch is stopped here, so an event loop run by the callback does not get this box
    // answered early.
    if (WhileOpen) WhileOpen();
    Answer(*box);
    // Keeps the interval of 5 ms, so one object can answer several boxes in a row.
    watch.start();
}

void QuestionAnswer::Answer(QMessageBox& box) {
    if (key != Qt::Key_unknown) {
        QWidget* focused = box.focusWidget();
        QTest::keyClick(focused ? focused : &box, key);
        return;
    }
    // The caption must equal the button's whole text, including an "&" that marks its shortcut.
    for (QAbstractButton* button : box.buttons())
        if (CaptionOf(button) == caption) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    // No such button: the test fails on what the box offered, and the box is left by Escape.
    ADD_FAILURE() << "the question \"" << Text << "\" has no button \"" << caption << "\"";
    QTest::keyClick(&box, Qt::Key_Escape);
}

QMessageBox* OpenQuestion() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) return box;
    return nullptr;
}

void AnswerOpenQuestion(QMessageBox& box, const std::string& caption) {
    for (QAbstractButton* button : box.buttons())
        if (CaptionOf(button) == caption) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    // Unlike Answer, this leaves the box open, so AnswerTheOpenQuestion goes on to wait for it to
    // close.
    ADD_FAILURE() << "the question \"" << box.text().toStdString() << "\" has no button \""
                  << caption << "\"";
}

bool AnswerTheOpenQuestion(const std::string& caption, int patienceMs) {
    // The patience applies to showing and to closing separately, so the call may take about twice
    // patienceMs.
    if (!QTest::qWaitFor([] { return OpenQuestion() != nullptr; }, patienceMs)) return false;
    AnswerOpenQuestion(*OpenQuestion(), caption);
    return QTest::qWaitFor([] { return OpenQuestion() == nullptr; }, patienceMs);
}
