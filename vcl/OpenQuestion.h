// SPDX-License-Identifier: GPL-3.0-or-later
// A question to the player that does not stop the program: the desktop's standard message
// box over the main window, not modal, so that the window, its menus and its connections go
// on while it waits for the answer.
#pragma once

#include "vcl/Answer.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TOpenQuestion {
public:
    // Shows the question over the application's main window at once. Once the player chooses
    // an answer, the box closes and `answered` gets its index through the dispatch; Escape and
    // the box's close button choose `cancel`. The answer `safe` is the default button.
    TOpenQuestion(const std::string& question, const std::vector<TAnswer>& answers,
                  std::size_t safe, std::size_t cancel, std::function<void(std::size_t)> answered);
    // A question destroyed before its answer closes unanswered: `answered` is never called.
    ~TOpenQuestion();
    TOpenQuestion(const TOpenQuestion&) = delete;
    TOpenQuestion& operator=(const TOpenQuestion&) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};
