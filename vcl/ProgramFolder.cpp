// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/ProgramFolder.h"

#include "files/ProgramFolder.h"

#include <QCoreApplication>
#include <QFile>

// Prefers the folder the system reports; on an error it takes Qt's, encoded back to file-name
// bytes.
std::string ProgramFolder() {
    if (const TFoundPath folder = RunningProgramFolder(); !folder.Error) return folder.Path;
    return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}
