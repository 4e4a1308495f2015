// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/ProgramFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <optional>
#include <unistd.h>

namespace {

// The target of a symbolic link, as bytes; nothing when it cannot be read.
std::optional<std::string> LinkTarget(const char* link) {
    std::string target(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink(link, target.data(), target.size());
        if (length < 0) return std::nullopt;
        if (static_cast<std::size_t>(length) < target.size()) {
            target.resize(static_cast<std::size_t>(length));
            return target;
        }
        target.resize(target.size() * 2);
    }
}

} // namespace

std::string ProgramFolder() {
    const std::optional<std::string> program = LinkTarget("/proc/self/exe");
    if (program && !program->empty() && program->front() == '/')
        return program->substr(0, std::max<std::size_t>(program->rfind('/'), 1));
    return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}
