// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkingFolder.h"

#include <QFile>
#include <cstdio>
#include <ftw.h>
#include <stdexcept>

// Makes a temporary folder the current directory for as long as an object lives, then goes back
// and deletes it. Relative names that a test opens land in the folder, while Path, Read and Write
// go through the folder's own path. The current directory belongs to the whole process, so nested
// objects must end in reverse order.
QString PicturesFolder() {
    return QStringLiteral(GLIMMORA_PICTURES_DIR);
}

WorkingFolder::WorkingFolder(bool withPictures, const std::string& except)
    : previous(QDir::currentPath()) {
    if (!folder.isValid()) throw std::runtime_error("no temporary folder");
    if (withPictures) {
        const QDir pictures(PicturesFolder());
        for (const QString& name : pictures.entryList({"*.bmp"}, QDir::Files))
            if (name.toStdString() != except) QFile::copy(pictures.filePath(name), Path(name));
    }
    QDir::setCurrent(folder.path());
}

WorkingFolder::~WorkingFolder() {
    QDir::setCurrent(previous);
    // By the system's bytes, which Qt's removal cannot name where they are not UTF-8.
    ::nftw(
        folder.path().toLocal8Bit().constData(),
        [](const char* path, const struct stat*, int, FTW*) {
            // FTW_DEPTH hands over a folder after its contents, so it is empty when removed;
            // FTW_PHYS keeps the walk from following links.
            std::remove(path);
            return 0;
        },
        16, FTW_DEPTH | FTW_PHYS);
}

QString WorkingFolder::Path(const QString& name) const {
    return name.isEmpty() ? folder.path() : folder.filePath(name);
}

std::string WorkingFolder::Read(const QString& name) const {
    QFile file(Path(name));
    // A file that exists but cannot be opened reads as empty too.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

void WorkingFolder::Write(const QString& name, const std::string& content) const {
    QFile file(Path(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write test file");
    file.write(content.data(), static_cast<qint64>(content.size()));
}
