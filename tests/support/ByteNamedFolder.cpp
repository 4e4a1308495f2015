// SPDX-License-Identifier: GPL-3.0-or-later
#include "ByteNamedFolder.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

// Makes a folder on construction and removes it with its contents on destruction, all through byte
// paths.
ByteNamedFolder::ByteNamedFolder(const std::string& parent, const std::string& stem)
    : path(parent + '/' + stem + '\xff') {
    // False also when the folder is already there, so a second use of the same parent and stem
    // throws.
    if (!std::filesystem::create_directory(path))
        throw std::runtime_error("cannot make the test folder");
}

ByteNamedFolder::~ByteNamedFolder() {
    std::error_code ignored;
    // With an error code, a failed removal cannot throw out of the destructor.
    std::filesystem::remove_all(path, ignored);
}

void ByteNamedFolder::Write(const std::string& name, const std::string& content) const {
    std::ofstream file(path + '/' + name, std::ios::binary);
    file << content;
    if (!file.good()) throw std::runtime_error("cannot write test file");
}
