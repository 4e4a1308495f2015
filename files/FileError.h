// SPDX-License-Identifier: GPL-3.0-or-later
// The one error of the file library: the step that failed (the system call that failed, or that
// found what the library refuses), the file, the system's error number and the reason.
#pragma once

#include <cerrno>
#include <string>

// The calls the library makes to the system, each through the seam of files/SystemCalls.h.
enum class TCall {
    OpenAt,
    Read,
    Write,
    Fsync,
    Close,
    Fstat,
    FstatAt,
    RenameAt,
    LinkAt,
    UnlinkAt,
    ReadLinkAt,
    Fchown,
    Fchmod,
    Flock,
    MkdirAt,
    Chdir,
    FdOpenDir,
    ReadDir,
    GetEnv,
};

// The call's name as the system's manual gives it: "openat", "fsync".
const char* CallName(TCall call);

struct TFileError {
    TCall Step = TCall::OpenAt;
    // The file, as the caller named it.
    std::string File;
    // The system's error number; 0 for a refusal of the library's own.
    int Errno = 0;
    // As a person reads it: the system's text for Errno ("No space left on device"), or the
    // library's own words ("not a regular file"). Empty when nothing failed.
    std::string Reason;

    explicit operator bool() const { return !Reason.empty(); }
    // Nothing is at the name (or a link there leads nowhere).
    bool Missing() const { return Errno == ENOENT; }
    // The file is larger than the reader takes.
    bool TooLarge() const { return Errno == EFBIG; }
    // The same error, naming the file as the caller's caller knows it.
    TFileError For(std::string name) const;
};

// The system's text for an error number, such as "No space left on device".
std::string ErrorText(int error);

// The error of a call that the system refused with this number.
TFileError SystemError(TCall step, std::string file, int error);

// A path the library looked up, or why it could not.
struct TFoundPath {
    std::string Path;
    TFileError Error;
};
