// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ProgramFolder.h"

#include "files/SystemCalls.h"

#include <fcntl.h>

#include <algorithm>

// Cuts the target of the kernel's link to the running program at its last slash, once it is known
// to be absolute.
TFoundPath RunningProgramFolder() {
    const std::string link = "/proc/self/exe";
    std::string program;
    if (TFileError error = posix::ReadLinkAt(AT_FDCWD, link, program)) return {{}, error};
    if (program.empty() || program.front() != '/')
        return {{}, {TCall::ReadLinkAt, link, 0, "no absolute path"}};
    // For "/game" rfind gives 0, and the max keeps one character, "/".
    return {program.substr(0, std::max<std::size_t>(program.rfind('/'), 1)), {}};
}
