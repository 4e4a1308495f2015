// SPDX-License-Identifier: GPL-3.0-or-later
// Where the running program's file lies, so that what is installed beside or near it is
// found wherever the installed tree is moved.
#pragma once

#include <string>

// The folder of the running program's file, as the system's bytes (a path that is not UTF-8
// stays as it is). Where the system does not name the running program's file (Linux's
// /proc/self/exe), it is Qt's answer, which needs the application set up.
std::string ProgramFolder();
