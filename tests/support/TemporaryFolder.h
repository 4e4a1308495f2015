// SPDX-License-Identifier: GPL-3.0-or-later
// A folder of its own for one test on the real file system, removed afterwards, also when the
// test took its permissions away.
#pragma once

#include <string>

class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path; }
    // The path of a name in the folder.
    std::string At(const std::string& name) const;
    // Writes a file of the folder with these bytes.
    void Put(const std::string& name, const std::string& bytes) const;

private:
    std::string path;
};
