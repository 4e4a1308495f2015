// SPDX-License-Identifier: GPL-3.0-or-later
// A named pipe at a path the program reads, watched so that a program that waits on it fails
// the test instead of hanging it: whoever still waits to open it for reading after a few
// seconds is let go (the pipe is opened for writing and closed again, so that the reader finds
// it empty), and the watch says it had to.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class WatchedPipe {
public:
    // Makes the pipe (mkfifo), and watches it from the timeout on.
    explicit WatchedPipe(std::string path,
                         std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // Ends the watch; the pipe stays.
    ~WatchedPipe();
    WatchedPipe(const WatchedPipe&) = delete;
    WatchedPipe& operator=(const WatchedPipe&) = delete;

    // Whether a reader waited on the pipe past the timeout.
    bool Waited() const { return waited; }

private:
    void Watch(std::chrono::milliseconds timeout);

    const std::string path;
    std::atomic<bool> waited = false;
    std::mutex mutex;
    std::condition_variable stop;
    bool stopping = false;
    std::thread watch;
};
