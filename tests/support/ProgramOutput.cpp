// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramOutput.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

// Forks, points the child's standard output at a pipe, runs the program there and reads until the
// pipe closes before waiting for the exit status.
std::string OutputOf(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::close(pipeEnds[0]);
        ::alarm(30);
        ::execv(program.c_str(), argv.data());
        // Reached only when execv fails. The status 127 makes the result empty, and _Exit skips
        // the exit handlers copied from the parent.
        std::_Exit(127);
    }
    ::close(pipeEnds[1]);
    std::string output;
    std::array<char, 4096> block;
    for (ssize_t got; (got = ::read(pipeEnds[0], block.data(), block.size())) > 0;)
        output.append(block.data(), static_cast<std::size_t>(got));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Output of a program that failed or was ended by a signal is dropped, so part of it is not
    // taken for the whole.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? output : std::string();
}
