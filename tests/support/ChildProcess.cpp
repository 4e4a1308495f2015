// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChildProcess.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <stdexcept>

namespace {

// Forks a child that runs a body and sends the text it returns through a pipe, which the parent
// reads to its end before it collects the exit status. The constructor starts the child; Wait
// closes the pipe, so it is called once. BecomePlayer changes the ids of the whole process and
// therefore belongs inside such a body.
constexpr unsigned GuardSeconds = 30;

} // namespace

ChildProcess::ChildProcess(const std::function<std::string()>& body) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) throw std::runtime_error("no pipe for the child's report");
    child = ::fork();
    if (child < 0) throw std::runtime_error("no child process");
    if (child == 0) {
        ::close(pipeEnds[0]);
        ::alarm(GuardSeconds);
        std::string text;
        try {
            text = body();
        } catch (const std::exception& error) {
            // Left uncaught, the exception would unwind into the child's copy of the caller's
            // frames.
            text = std::string("threw: ") + error.what();
        }
        const char* at = text.data();
        // A pipe may take fewer bytes than offered: when 60 of 100 are taken, the next write sends
        // the remaining 40.
        for (std::size_t left = text.size(); left > 0;) {
            const ssize_t written = ::write(pipeEnds[1], at, left);
            if (written <= 0) break;
            at += written;
            left -= static_cast<std::size_t>(written);
        }
        // Past the test framework and the window system, which belong to the parent.
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    report = pipeEnds[0];
}

ChildEnd ChildProcess::Wait() {
    ChildEnd end;
    char buffer[512];
    // Read to the end before waitpid: a child whose report is larger than the pipe holds would
    // block in write and never exit.
    for (ssize_t got; (got = ::read(report, buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) break;
        end.Report.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(report);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status)) end.Signal = WTERMSIG(status);
    if (WIFEXITED(status)) end.Status = WEXITSTATUS(status);
    return end;
}

ChildEnd InChild(const std::function<std::string()>& body) {
    return ChildProcess(body).Wait();
}

std::string BecomePlayer() {
    if (::geteuid() != 0) return {};
    const uid_t user = PlayerUser();
    const gid_t group = PlayerGroup();
    // The user goes last, since giving up root also gives up the right to change the groups.
    if (::setgroups(0, nullptr) != 0 || ::setresgid(group, group, group) != 0 ||
        ::setresuid(user, user, user) != 0)
        return std::string("could not become the player: ") + std::strerror(errno);
    return {};
}
