// SPDX-License-Identifier: GPL-3.0-or-later
// Where the running program's file lies, as the system names it, so that what is installed
// beside or near it is found wherever the installed tree is moved.
#pragma once

#include "files/FileError.h"

// The folder of the running program's file, as the system's bytes (a path that is not UTF-8
// stays as it is), from Linux's /proc/self/exe; an error where the system does not name it.
TFoundPath RunningProgramFolder();
