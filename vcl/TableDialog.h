// SPDX-License-Identifier: GPL-3.0-or-later
// A dialog over a window that shows a table of texts below a few words, with an OK button and
// a button for an action that asks before it is taken. Like the other dialogs it does not
// block: Show returns at once, and so does the action's question.
#pragma once

#include "vcl/DialogBase.h"

#include <functional>
#include <string>
#include <vector>

class QPushButton;
class QTableWidget;

class TTableDialog : public TDialogBase {
public:
    // The table's columns have these headers. The action's button reads `action`; pressed, it
    // asks `question` in the desktop's question box, with a button of the same caption and
    // Cancel, the default, which Escape chooses too.
    TTableDialog(TForm& owner, const std::string& caption, const std::vector<std::string>& headers,
                 const std::string& action, const std::string& question);

    // The words above the table; paragraphs are separated by a blank line.
    void SetText(const std::string& text);
    // The table's rows, each of a text for every column; the action is taken only while
    // there is a row.
    void SetRows(const std::vector<std::vector<std::string>>& rows);
    int RowCount() const;
    std::string Cell(int row, int column) const;

    // Runs, through the application's dispatch, when the player confirms the action.
    std::function<void()> OnAction;

    QPushButton* ActionButton() const { return actionButton; }

private:
    // Asks whether to take the action.
    void Ask();

    QTableWidget* table;
    QPushButton* actionButton;
    std::string question;
};
