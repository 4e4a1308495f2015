// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace {

constexpr const char* Busy = "another save or load in this folder is under way";
constexpr int Attempts = 250;
constexpr auto Pause = std::chrono::milliseconds(2);

} // namespace

TFolderLock::TFolderLock(const std::string& path) {
    error = posix::OpenAt(AT_FDCWD, path, O_RDONLY | O_DIRECTORY | O_CLOEXEC, folder);
    if (error) return;
    // On the folder's own descriptor: no lock file in the folder, and the lock goes with the
    // process, however it ends.
    for (int attempt = 1;; ++attempt) {
        error = posix::Flock(folder, LOCK_EX | LOCK_NB);
        if (!error || error.Errno != EWOULDBLOCK) return;
        if (attempt == Attempts) {
            error.Reason = Busy;
            return;
        }
        std::this_thread::sleep_for(Pause);
    }
}
