// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace {

constexpr int Attempts = 250;
constexpr auto Pause = std::chrono::milliseconds(2);

} // namespace

TFolderLock::TFolderLock(const std::string& path)
    : folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (!folder.IsOpen()) {
        failure = ErrorText(errno);
        return;
    }
    // On the folder's own descriptor: no lock file in the folder, and the lock goes with the
    // process, however it ends.
    for (int attempt = 1;; ++attempt) {
        if (::flock(folder.Get(), LOCK_EX | LOCK_NB) == 0) return;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) {
            failure = ErrorText(errno);
            return;
        }
        if (attempt == Attempts) {
            failure = "another save or load in this folder is under way";
            return;
        }
        std::this_thread::sleep_for(Pause);
    }
}
