// SPDX-License-Identifier: GPL-3.0-or-later
// A disk that fails where a test says, through the save's step hook. Needs no test framework:
// the fuzzer and the benchmarks may use it too.
#pragma once

#include "vcl/FileWriter.h"

#include <string>

// Fails one step of a save (see FileStepHook) for one file with the error number; every other
// step goes on. An empty step or file stands for every step or every file.
TFileStepHook FailingStep(std::string step, std::string file, int error);
