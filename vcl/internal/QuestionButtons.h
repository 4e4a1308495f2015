// SPDX-License-Identifier: GPL-3.0-or-later
// The buttons of a question's message box, made from its answers, and the answer chosen.
#pragma once

#include "vcl/Answer.h"

#include <QMessageBox>

#include <cstddef>
#include <vector>

class QPushButton;

// Gives the box a button for each answer, in order, placed by its role; the answer `safe` is
// the default button and `cancel` the one Escape and the close button choose.
std::vector<QPushButton*> AddAnswers(QMessageBox& box, const std::vector<TAnswer>& answers,
                                     std::size_t safe, std::size_t cancel);
// The index of the answer whose button closed the box; `cancel` when none did.
std::size_t ChosenAnswer(const QMessageBox& box, const std::vector<QPushButton*>& buttons,
                         std::size_t cancel);
