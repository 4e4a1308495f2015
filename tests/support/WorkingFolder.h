// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh temporary working directory for one test, holding the game's pictures.
#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <string>

class WorkingFolder {
public:
    // withPictures: copy the sixteen pictures in; except: leave this one out.
    explicit WorkingFolder(bool withPictures = true, const std::string& except = "");
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    QString Path(const QString& name = {}) const;
    // The whole content of a file of the folder; empty when it does not exist.
    std::string Read(const QString& name) const;
    void Write(const QString& name, const std::string& content) const;

private:
    QTemporaryDir folder;
    QString previous;
};

// The folder the build copies the pictures to.
QString PicturesFolder();
