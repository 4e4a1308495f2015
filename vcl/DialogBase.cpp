// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/DialogBase.h"

#include "vcl/Form.h"
#include "vcl/internal/QtBridge.h"

#include <QDialog>
#include <QLabel>

namespace {

// Wraps a QDialog that is a child of the owner's window, and passes each call on to it. The label
// of the words is not kept in a member: AddWords gives it this object name, and Words looks it up
// among the dialog's children. Another QLabel with the same name in the dialog could be found in
// its place.
constexpr const char* WordsName = "text";

} // namespace

TDialogBase::TDialogBase(TForm& owner, const std::string& caption)
    : dialog(new QDialog(owner.Window())) {
    dialog->setWindowTitle(ToQString(caption));
}

TDialogBase::~TDialogBase() = default;

void TDialogBase::Show() {
    dialog->open();
}

void TDialogBase::Close() {
    // Ends the dialog with the rejected result, as Escape does.
    dialog->reject();
}

bool TDialogBase::Visible() const {
    return dialog->isVisible();
}

std::string TDialogBase::Caption() const {
    return FromQString(dialog->windowTitle());
}

std::string TDialogBase::Text() const {
    const QLabel* words = Words();
    return words ? FromQString(words->text()) : std::string();
}

QLabel* TDialogBase::AddWords(const std::string& text, int width) {
    auto* words = new QLabel(ToQString(text), dialog);
    words->setObjectName(WordsName);
    words->setWordWrap(true);
    words->setFixedWidth(width);
    words->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return words;
}

QLabel* TDialogBase::Words() const {
    return dialog->findChild<QLabel*>(WordsName);
}
