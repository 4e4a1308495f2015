// SPDX-License-Identifier: GPL-3.0-or-later
#include "TemporaryFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

// Makes a folder with a unique name on construction, writes files into it by name, and removes it
// with its contents on destruction.
TemporaryFolder::TemporaryFolder() {
    const char* temporary = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset, or the folder would be made in the root directory.
    path = std::string(temporary && *temporary ? temporary : "/tmp") + "/files-test-XXXXXX";
    // mkdtemp replaces the six X in place, so path then holds the real name.
    if (::mkdtemp(path.data()) == nullptr) throw std::runtime_error("no temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // Comes before the removal, since a plain user cannot empty a folder without rights to it.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path, ignored);
}

std::string TemporaryFolder::At(const std::string& name) const {
    return path + "/" + name;
}

void TemporaryFolder::Put(const std::string& name, const std::string& bytes) const {
    const int file = ::open(At(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // A short write counts as a failure too.
    const bool written = file >= 0 && ::write(file, bytes.data(), bytes.size()) ==
                                          static_cast<ssize_t>(bytes.size());
    if (file >= 0) ::close(file);
    if (!written) throw std::runtime_error("cannot write " + At(name));
}
