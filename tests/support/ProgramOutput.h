// SPDX-License-Identifier: GPL-3.0-or-later
// Running a program of the build as a process of its own, in the test's environment and
// working directory, for what depends on how a process starts.
#pragma once

#include <string>
#include <vector>

// What a program writes to standard output, run with these arguments; empty when it fails.
// One that runs longer than half a minute is ended by SIGALRM, and so fails, instead of
// hanging the test.
std::string OutputOf(const std::string& program, const std::vector<std::string>& arguments = {});
