// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/TableDialog.h"

#include "vcl/Application.h"
#include "vcl/internal/QtBridge.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The words wrap at the table's width; the table shows this many rows before it scrolls.
constexpr int Width = 520;
constexpr int RowsShown = 12;

} // namespace

TTableDialog::TTableDialog(TForm& owner, const std::string& caption,
                           const std::vector<std::string>& headers, const std::string& action,
                           const std::string& question)
    : TDialogBase(owner, caption), table(new QTableWidget(dialog)), question(question) {
    QLabel* words = AddWords("", Width);

    QStringList labels;
    for (const std::string& header : headers) labels << ToQString(header);
    table->setColumnCount(static_cast<int>(headers.size()));
    table->setHorizontalHeaderLabels(labels);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFixedWidth(Width);
    // Header, rows and both edges of the frame: a header of 25 pixels, rows of 30 and a frame of 1
    // give 25 + 12 * 30 + 2 = 387. The vertical header still sets the height of a row while
    // hidden.
    table->setFixedHeight(table->horizontalHeader()->sizeHint().height() +
                          RowsShown * table->verticalHeader()->defaultSectionSize() +
                          2 * table->frameWidth());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, dialog);
    // With the reset role a press emits neither accepted nor rejected, so the dialog stays open
    // and only the connection to Ask acts.
    actionButton = buttons->addButton(ToQString(action), QDialogButtonBox::ResetRole);
    // Enter closes the dialog; the action is never taken by a key meant for OK.
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    // A push button in a dialog is auto-default unless told otherwise, and would take Enter over
    // on getting the focus.
    actionButton->setAutoDefault(false);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(actionButton, &QPushButton::clicked, dialog, [this] { Ask(); });

    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(words);
    layout->addWidget(table);
    layout->addWidget(buttons);
    // The dialog keeps to its layout's size hint, so it follows a longer text from SetText and
    // cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TTableDialog::SetText(const std::string& text) {
    Words()->setText(ToQString(text));
}

void TTableDialog::SetRows(const std::vector<std::vector<std::string>>& rows) {
    table->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column) {
            // The columns stay as the constructor set them: with three, a row of "a" and "b" gets
            // an empty third cell, and a fourth text would be left out. The table owns its items
            // and deletes one that is replaced.
            const std::vector<std::string>& cells = rows[static_cast<std::size_t>(row)];
            const std::size_t at = static_cast<std::size_t>(column);
            table->setItem(row, column,
                           new QTableWidgetItem(at < cells.size() ? ToQString(cells[at]) : ""));
        }
    actionButton->setEnabled(!rows.empty());
}

int TTableDialog::RowCount() const {
    return table->rowCount();
}

std::string TTableDialog::Cell(int row, int column) const {
    const QTableWidgetItem* item = table->item(row, column);
    // There is no item outside the table's rows and columns; that reads as an empty text.
    return item ? FromQString(item->text()) : std::string();
}

void TTableDialog::Ask() {
    auto* box = new QMessageBox(QMessageBox::Question, dialog->windowTitle(), ToQString(question),
                                QMessageBox::NoButton, dialog);
    // The box has to outlive this call, as open returns at once, so it is deleted on closing
    // instead.
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* confirm = box->addButton(actionButton->text(), QMessageBox::DestructiveRole);
    QPushButton* cancel = box->addButton(QMessageBox::Cancel);
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    // OnAction is looked up when the box finishes, so a handler set while the question stands
    // still counts; an empty one is skipped.
    QObject::connect(box, &QMessageBox::finished, dialog, [this, box, confirm] {
        if (box->clickedButton() == confirm && OnAction) Application->Dispatch(OnAction);
    });
    box->open();
}
