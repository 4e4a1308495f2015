// SPDX-License-Identifier: GPL-3.0-or-later
// Running part of a test in a child process: one the test may kill, limit, or run as a player
// without the powers of root.
#pragma once

#include "ThePlayer.h"

#include <sys/types.h>

#include <functional>
#include <string>

// How a child process ended.
struct ChildEnd {
    // The signal that ended it, or 0 when it returned.
    int Signal = 0;
    // Its exit status when it returned: 0 unless something past the body ended it (a
    // sanitizer's report does so).
    int Status = 0;
    // What its body returned: empty when everything it checked held.
    std::string Report;
};

// A child process running a body. An exception the body throws becomes its report; a child
// that takes longer than half a minute is ended by SIGALRM, so that a call that blocks fails
// the test instead of hanging it.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<std::string()>& body);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Waits for it to end.
    ChildEnd Wait();

private:
    pid_t child = -1;
    int report = -1;
};

// Runs the body in a child process and waits for it.
ChildEnd InChild(const std::function<std::string()>& body);

// Drops the powers of root, in a child, to become the player: empty, or why it could not.
std::string BecomePlayer();
