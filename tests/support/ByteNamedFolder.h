// SPDX-License-Identifier: GPL-3.0-or-later
// A folder whose name holds a byte that is not UTF-8, made inside another folder. Qt cannot
// name what lies in it, so it is removed here, with all it holds, at the end of its life.
#pragma once

#include <string>

class ByteNamedFolder {
public:
    // Makes "<parent>/<stem>\xff" by the bytes of its path.
    ByteNamedFolder(const std::string& parent, const std::string& stem);
    ~ByteNamedFolder();
    ByteNamedFolder(const ByteNamedFolder&) = delete;
    ByteNamedFolder& operator=(const ByteNamedFolder&) = delete;

    const std::string& Path() const { return path; }
    // Writes a file of the folder.
    void Write(const std::string& name, const std::string& content) const;

private:
    std::string path;
};
