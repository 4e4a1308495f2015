// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/FileDialog.h"

#include "vcl/Application.h"
#include "vcl/Form.h"
#include "vcl/internal/QtBridge.h"

#include <QFile>
#include <QFileDialog>

TFileDialog::TFileDialog(TForm& owner, TFileDialogKind kind, const std::string& caption,
                         const std::string& filesName, const std::string& suffix)
    : dialog(new QFileDialog(owner.Window())) {
    dialog->setWindowTitle(ToQString(caption));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    const bool save = kind == TFileDialogKind::Save;
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setNameFilter(ToQString(filesName + " (*." + suffix + ")"));
    if (save) dialog->setDefaultSuffix(ToQString(suffix));
    QObject::connect(dialog, &QFileDialog::fileSelected, [this](const QString& file) {
        if (OnChosen)
            Application->Dispatch([this, path = QFile::encodeName(file).toStdString()] {
                OnChosen(path);
            });
    });
}

// The window deletes the dialog with its other children.
TFileDialog::~TFileDialog() = default;

void TFileDialog::Show(const std::string& folder, const std::string& fileName) {
    dialog->setDirectory(QFile::decodeName(QByteArray::fromStdString(folder)));
    dialog->selectFile(ToQString(fileName));
    dialog->open();
}

bool TFileDialog::Visible() const {
    return dialog->isVisible();
}
