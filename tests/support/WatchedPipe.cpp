// SPDX-License-Identifier: GPL-3.0-or-later
#include "WatchedPipe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

WatchedPipe::WatchedPipe(std::string path, std::chrono::milliseconds timeout)
    : path(std::move(path)) {
    if (::mkfifo(this->path.c_str(), 0644) != 0)
        throw std::runtime_error("cannot make the pipe " + this->path);
    watch = std::thread([this, timeout] { Watch(timeout); });
}

WatchedPipe::~WatchedPipe() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    stop.notify_all();
    watch.join();
}

void WatchedPipe::Watch(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex);
    if (stop.wait_for(lock, timeout, [this] { return stopping; })) return;
    // Opening the writing end without waiting succeeds only while a reader has the pipe open
    // or waits to: that one then reads an end of file. Again and again, as a reader may come
    // back.
    do {
        const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0) {
            waited = true;
            ::close(writer);
        }
    } while (!stop.wait_for(lock, std::chrono::milliseconds(20), [this] { return stopping; }));
}
