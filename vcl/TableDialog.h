// SPDX-License-Identifier: GPL-3.0-or-later
// A dialog over a window that shows a table of texts below a few words, with an OK button and
// a button for an action that asks before it is taken. Like TDialog it is modal to its window
// but does not block: Show returns at once, and so does the action's question.
#pragma once

#include <functional>
#include <string>
#include <vector>

class QDialog;
class QMessageBox;
class QPushButton;
class QTableWidget;
class TForm;

class TTableDialog {
public:
    // The table's columns have these headers. The action's button reads `action`; pressed, it
    // asks `question` in the desktop's question box, with a button of the same caption and
    // Cancel, the default, which Escape chooses too.
    TTableDialog(TForm& owner, const std::string& caption, const std::vector<std::string>& headers,
                 const std::string& action, const std::string& question);
    ~TTableDialog();
    TTableDialog(const TTableDialog&) = delete;
    TTableDialog& operator=(const TTableDialog&) = delete;

    // The words above the table; paragraphs are separated by a blank line.
    void SetText(const std::string& text);
    std::string Text() const;
    // The table's rows, each of a text for every column; the action is taken only while
    // there is a row.
    void SetRows(const std::vector<std::vector<std::string>>& rows);
    int RowCount() const;
    std::string Cell(int row, int column) const;

    // Opens the dialog over its window; OK, Escape and the close box close it.
    void Show();
    void Close();
    bool Visible() const;
    std::string Caption() const;

    // Runs, through the application's dispatch, when the player confirms the action.
    std::function<void()> OnAction;

    QDialog* Widget() const { return dialog; }
    QPushButton* ActionButton() const { return actionButton; }

private:
    // Asks whether to take the action.
    void Ask();

    QDialog* dialog;
    QTableWidget* table;
    QPushButton* actionButton;
    std::string question;
};
