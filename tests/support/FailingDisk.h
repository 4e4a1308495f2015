// SPDX-License-Identifier: GPL-3.0-or-later
// A disk that fails where a test says, through the file library's call hook (SetCallHook).
// Needs no test framework: the fuzzer and the benchmarks may use it too.
#pragma once

#include "files/SystemCalls.h"

#include <string>
#include <vector>

// Whether a call is the one a test means: of this kind, on a path that matches the pattern, a
// shell pattern in which "*" stands for any text ("/" too): ".abc.txt.*.new" is the staged
// cells of any save. A rename or a link matches by the path it starts from.
bool IsCall(const TCallSite& site, TCall call, const std::string& pattern);

// Whether a call creates a file: an open that makes one where there is none.
bool CreatesFile(const TCallSite& site);

// Whether a call changes what a folder holds: it creates, renames, links or removes a file, or
// makes a folder.
bool ChangesFolder(const TCallSite& site);

// One call that fails, as IsCall matches it, and its error number.
struct TCallFault {
    TCall Call;
    std::string Pattern;
    int Error;
};

// Fails every call that one of the faults matches with the first such fault's error number;
// every other call goes on.
TCallHook FailingCalls(std::vector<TCallFault> faults);

// Fails only the call of this number (the first call is 0) with the error number, and names
// it in `failed` ("fsync .abc.txt.1234567890abcdef.new"), which stays empty while fewer calls
// were made: a test that fails each call of a save in turn knows when it is past the last.
TCallHook FailingCallNumber(int number, int error, std::string& failed);

// Refuses every change to any folder with the error number, as a folder the player may not
// write does; everything else goes on.
TCallHook RefusingChanges(int error);
