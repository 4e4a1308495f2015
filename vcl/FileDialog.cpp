// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/FileDialog.h"

#include "vcl/Dispatcher.h"
#include "vcl/Form.h"
#include "vcl/internal/QtBridge.h"

#include <QFile>
#include <QFileDialog>

TFileDialog::TFileDialog(TForm& owner, TFileDialogKind kind, std::string caption,
                         std::string filesName, std::string suffix)
    : owner(owner), kind(kind), caption(std::move(caption)), filesName(std::move(filesName)),
      suffix(std::move(suffix)) {}

TFileDialog::~TFileDialog() {
    delete dialog;
}

// A dialog shown before would offer what was chosen in it then: each is made new.
void TFileDialog::Show(const std::string& folder, const std::string& fileName) {
    // Deleting null does nothing, so the first Show needs no special case.
    delete dialog;
    dialog = new QFileDialog(owner.Window(), ToQString(caption),
                             QFile::decodeName(QByteArray::fromStdString(folder)));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    const bool save = kind == TFileDialogKind::Save;
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // With "Game records" and "glimmora" the filter reads "Game records (*.glimmora)".
    dialog->setNameFilter(ToQString(filesName + " (*." + suffix + ")"));
    if (save) {
        dialog->setDefaultSuffix(ToQString(suffix));
        dialog->selectFile(ToQString(fileName));
    }
    // The connection ends with the dialog, which the destructor deletes, so the captured this is
    // still valid whenever the signal comes. The path is turned back into bytes here and the
    // handler gets its own copy, so nothing refers to the signal's argument later. With no
    // OnChosen set, the choice is dropped.
    QObject::connect(dialog, &QFileDialog::fileSelected, [this](const QString& file) {
        if (OnChosen)
            Dispatcher->Dispatch(
                [this, path = QFile::encodeName(file).toStdString()] { OnChosen(path); });
    });
    dialog->open();
}
