// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/ControlDialog.h"

#include "vcl/internal/QtBridge.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Lays out controls made by the caller in one column of a dialog that sizes itself. The
// constructor puts the button box in the column as its last item, and controls added later go in
// just above it. Rows within a group go into the layout of the group's own widget, which must
// already be a QFormLayout, since the cast does not test it.
QFormLayout* RowsOf(TGroupBox& group) {
    return static_cast<QFormLayout*>(group.Widget()->layout());
}

} // namespace

TControlDialog::TControlDialog(TForm& owner) : TDialogBase(owner, ""), closeButton(nullptr) {
    auto* layout = new QVBoxLayout(dialog);
    // The dialog keeps to the layout's preferred size: it follows when controls or captions
    // change, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    closeButton = buttons->button(QDialogButtonBox::Close);
    // Enter never closes the dialog: it is for the groups' own buttons.
    closeButton->setAutoDefault(false);
    // A Close button has the reject role, so pressing it arrives as rejected and ends the dialog
    // the way Escape does.
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
}

QWidget* TControlDialog::Parent() const {
    return dialog;
}

void TControlDialog::Add(TControl& control) {
    auto* layout = static_cast<QVBoxLayout*>(dialog->layout());
    // Above the Close button.
    layout->insertWidget(layout->count() - 1, control.Widget());
}

void TControlDialog::AddField(TGroupBox& group, TLabel& label, TControl& control) {
    auto* shown = static_cast<QLabel*>(label.Widget());
    shown->setWordWrap(false);
    shown->setBuddy(control.Widget());
    RowsOf(group)->addRow(shown, control.Widget());
}

void TControlDialog::AddWords(TGroupBox& group, TLabel& words) {
    auto* shown = static_cast<QLabel*>(words.Widget());
    shown->setWordWrap(false);
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    RowsOf(group)->addRow(shown);
}

void TControlDialog::AddRow(TGroupBox& group, std::initializer_list<TControl*> controls) {
    auto* row = new QHBoxLayout;
    for (TControl* control : controls) row->addWidget(control->Widget());
    // The stretch takes the spare width, which keeps the controls together at the left.
    row->addStretch();
    RowsOf(group)->addRow(row);
}

void TControlDialog::SetDefault(TGroupBox& group, TButton& button) {
    QWidget* area = group.Widget();
    auto* pressed = static_cast<QPushButton*>(button.Widget());
    // The button is the connection's context, so the connection ends with it; the group must live
    // as long. The new focus is null when no widget has it, and the default then stays where it
    // was.
    QObject::connect(qApp, &QApplication::focusChanged, pressed,
                     [area, pressed](QWidget*, QWidget* now) {
                         if (now && area->isAncestorOf(now)) pressed->setDefault(true);
                     });
}

void TControlDialog::SetCaption(const std::string& caption) {
    dialog->setWindowTitle(ToQString(caption));
}

void TControlDialog::SetCloseCaption(const std::string& caption) {
    closeButton->setText(ToQString(caption));
}
